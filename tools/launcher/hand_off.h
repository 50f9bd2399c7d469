#pragma once

#include <QDateTime>
#include <QJsonObject>

namespace launcher {

/// A new AES-256 key, as Base64.
QString new_key();

/// The signed-in user as the launcher describes one.
QJsonObject suite_user(const QString& upn, const QDateTime& expires_on);

/// The intent's extra "user": Base64 of a random initialisation vector followed by the AES-256-CBC
/// of the text. Empty when the key is not 32 bytes of Base64.
QString encrypt(const QByteArray& text, const QString& key_base64);
QString hand_off(const QJsonObject& user, const QString& key_base64);

} // namespace launcher
