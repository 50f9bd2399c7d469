#pragma once

#include "support/backend/test_backend.h"

#include <QImage>
#include <QStringList>

/// How the tasks read the stand-in's rows: a member that is not text reads as empty text, one that is not a boolean
/// as false, so that a value of another type never passes for the one expected.
namespace Rows {

inline QString text(const nlohmann::json& row, const char* member) {
    return row.contains(member) && row[member].is_string() ? row[member].get<QString>() : QString();
}

inline bool flag(const nlohmann::json& row, const char* member) {
    return row.contains(member) && row[member].is_boolean() && row[member].get<bool>();
}

/// Those of the table whose member holds one of the values.
inline std::vector<nlohmann::json> where(Test_Backend& backend, const QString& table, const char* member,
                                         const QStringList& values) {
    std::vector<nlohmann::json> rows;
    for (const nlohmann::json& row : backend.rows(table))
        if (values.contains(text(row, member)))
            rows.push_back(row);
    return rows;
}

/// Lost where there is none of what is counted, doubled where there is more than one.
inline void once(std::size_t copies, const QString& what, QStringList& lost, QStringList& doubled) {
    if (copies == 0)
        lost << what;
    if (copies > 1)
        doubled << QString("%1, there %2 times").arg(what).arg(copies);
}

/// Null where the server holds no file under the key, or one that is not a picture (of that format, where one is
/// named).
inline QImage stored_picture(Test_Backend& backend, const QString& uid, const char* format = nullptr) try {
    return QImage::fromData(backend.file(uid), format);
} catch (const std::runtime_error&) {
    return {};
}

/// As a mail's HTML must carry a text.
inline QString escaped(const QString& plain) {
    QString out;
    for (const QChar c : plain) {
        switch (c.unicode()) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'"': out += "&quot;"; break;
        case u'\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace Rows
