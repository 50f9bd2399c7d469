#pragma once

#include <QByteArray>
#include <QString>

namespace SAT_Documents {

/// The digest that the server checks: of the Base64 text, in lower-case hexadecimal.
QString md5_of(const QByteArray& base64);

} // namespace SAT_Documents
