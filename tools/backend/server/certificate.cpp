/*
 * Makes a P-256 key and a certificate signed with it, all in the constructor, and hands the
 * certificate out as PEM text.
 */
#include "backend/server/certificate.h"

#include <QRandomGenerator>

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr long one_day = 24 * 60 * 60;

// X509_add_ext stores a copy, so the extension made here must still be freed.
void add_extension(X509* x509, int id, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value);
    X509_add_ext(x509, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

Certificate::Certificate() : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), x509_(X509_new(), X509_free) {
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509()), QRandomGenerator::system()->generate64());
    // Valid from yesterday, so that a client whose clock is somewhat behind accepts it.
    X509_gmtime_adj(X509_getm_notBefore(x509()), -one_day);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 365 * one_day);
    X509_set_pubkey(x509(), key());

    X509_NAME* name = X509_get_subject_name(x509());
    const unsigned char common_name[] = "Torvale stand-in back end";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0);
    X509_set_issuer_name(x509(), name);
    add_extension(x509(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");

    // The signature covers every field set above, so it must come last.
    if (X509_sign(x509(), key(), EVP_sha256()) == 0)
        qFatal("Cannot make a certificate");
}

QByteArray Certificate::pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), x509());
    char* text = nullptr;
    // The text belongs to the BIO; the return copies it before that is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, size};
}
