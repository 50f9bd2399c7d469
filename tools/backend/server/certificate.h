#pragma once

#include <QByteArray>

#include <openssl/types.h>

#include <memory>

/// A new self-signed certificate for the loopback address. Its key never leaves the process.
class Certificate {
public:
    Certificate();

    X509* x509() const { return x509_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    QByteArray pem() const;

private:
    std::shared_ptr<EVP_PKEY> key_;
    std::shared_ptr<X509> x509_;
};
