#pragma once

#include <QByteArray>

namespace Json {

/// Appends UTF-8 text as it must stand between the quotes of a JSON string.
void append_escaped(QByteArray& out, QByteArrayView text);

} // namespace Json
