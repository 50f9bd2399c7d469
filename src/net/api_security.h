#pragma once

#include "core/shared_enums.h"

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

using Http_Headers = std::vector<std::pair<QByteArray, QString>>;

namespace API_Security {

/// What every request says about the application and the device. The module decides the API version.
Http_Headers Get_Headers(bool add_token, Shared::modules module);

QByteArray Encode_Base64b(const QByteArray& bytes);
/// Takes the standard and the URL-safe alphabet, and skips white space. Nothing when the text is not Base64.
std::optional<QByteArray> Decode_Base64b(QByteArray text);

} // namespace API_Security
