/*
 * Gives GoogleTest readable text for Qt strings, byte arrays and times, and tells a null string
 * from an empty one.
 */
#pragma once

#include "core/date_time.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

// How GoogleTest shows Qt's values.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

// Shows at most 400 bytes: an array of 401 prints its first 400 and then an ellipsis inside the
// quotes.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.left(400).toStdString() << (bytes.size() > 400 ? "...\"" : "\"");
}

inline void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

inline void PrintTo(const Date_Time& time, std::ostream* out) {
    *out << time.to_string("yyyy-MM-dd HH:mm:ss.fff").toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
