/*
 * Decodes a key and a text from Base64 and decrypts the text through OpenSSL's EVP calls. The
 * first block of the decoded text is the initialisation vector and the rest is cipher text.
 */
#include "net/start_up/encrypter.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int block_size = 16;
constexpr int key_size = 32;

/// Empty for what is not Base64.
QByteArray decode(const QString& base64) {
    const auto result =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

const unsigned char* bytes_of(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

std::optional<QByteArray> Encrypter::DecryptDataWithAes(const QString& encryptedData, const QString& keyBase64) {
    const QByteArray key = decode(keyBase64);
    const QByteArray data = decode(encryptedData);
    // Padding gives even an empty message one block, so vector and cipher text take at least 32
    // bytes. Input that is not Base64 arrives here empty and is refused as well.
    if (key.size() != key_size || data.size() < 2 * block_size)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // The update may write as much as its input plus one block: `data.size()` - 16 + 16, which is
    // just this size.
    QByteArray plain(data.size(), 0);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int body = 0;
    int tail = 0;
    const bool decrypted =
        cipher && EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytes_of(key), bytes_of(data)) == 1 &&
        EVP_DecryptUpdate(cipher.get(), out, &body, bytes_of(data) + block_size, int(data.size()) - block_size) == 1 &&
        EVP_DecryptFinal_ex(cipher.get(), out + body, &tail) == 1;
    if (!decrypted)
        return std::nullopt;
    // The padding is left out. A message of 20 bytes has 32 bytes of cipher text, of which the
    // update gives 16 and the final call 4.
    return plain.left(body + tail);
}
