#pragma once

#include <QString>

#include <optional>

namespace Encrypter {

/// Decrypts Base64 text that holds an initialisation vector followed by AES-256-CBC cipher text with PKCS#7 padding.
/// Nothing when the text or the key is malformed, or they do not belong together.
std::optional<QByteArray> DecryptDataWithAes(const QString& encryptedData, const QString& keyBase64);

} // namespace Encrypter
