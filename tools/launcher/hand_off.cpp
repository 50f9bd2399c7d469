/*
 * Turns the description of a signed-in user into one encrypted line of text. hand_off() writes the
 * object from suite_user() as compact JSON and passes it to encrypt(), which takes the key in the
 * form that new_key() makes. Nothing is kept between calls, so the caller stores the key and gives
 * the same one each time.
 */
#include "launcher/hand_off.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace launcher {

namespace {

constexpr int key_size = 32;
constexpr int block_size = 16;

unsigned char* bytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray random_bytes(int count) {
    QByteArray random(count, 0);
    // Ends the program when there is no randomness, so no key or vector is ever left as zeros.
    if (RAND_bytes(bytes(random), count) != 1)
        qFatal("The system gives no random numbers");
    return random;
}

} // namespace

QString new_key() {
    return QString::fromLatin1(random_bytes(key_size).toBase64());
}

QJsonObject suite_user(const QString& upn, const QDateTime& expires_on) {
    return {
        {"AliasUsuario", upn.section('@', 0, 0)},
        {"Email", upn},
        {"Empresa_Cod", "TRV"},
        {"Empresa_Nom", "Torvale Renovables"},
        {"Lng", "es_ES"},
        {"Modulos", QJsonArray()},
        {"ExpiresOn", expires_on.toString(Qt::ISODate)},
        {"ExtendedExpiresOn", expires_on.toString(Qt::ISODate)},
        {"UPN", upn},
    };
}

QString encrypt(const QByteArray& text, const QString& key_base64) {
    QByteArray key = QByteArray::fromBase64(key_base64.toLatin1());
    if (key.size() != key_size)
        return {};

    // Drawn anew for each call, so the same user encrypted twice gives different texts.
    QByteArray vector = random_bytes(block_size);
    QByteArray plain = text;
    // The padding adds 1 to 16 bytes, hence the extra block: 20 bytes of text become 32, of which
    // `body` counts 16 and `tail` 16.
    QByteArray cipher(plain.size() + block_size, 0);
    int body = 0;
    int tail = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(vector)) ||
        !EVP_EncryptUpdate(context.get(), bytes(cipher), &body, bytes(plain), int(plain.size())) ||
        !EVP_EncryptFinal_ex(context.get(), bytes(cipher) + body, &tail))
        return {};
    return QString::fromLatin1((vector + cipher.left(body + tail)).toBase64());
}

QString hand_off(const QJsonObject& user, const QString& key_base64) {
    return encrypt(QJsonDocument(user).toJson(QJsonDocument::Compact), key_base64);
}

} // namespace launcher
