#include "db/sqlite/sql_value.h"

namespace {

// SQLite's JSON functions end a text at "\u0000", so a NUL goes as "\u0001" "0" and U+0001 itself as "\u0001" "1";
// the statement turns them back (see Statement).
void append_json_text(QByteArray& json, const QByteArray& text) {
    json += '"';
    for (const char c : text) {
        if (c == '\0' || c == '\1')
            json += c == '\0' ? "\\u00010" : "\\u00011";
        else if (c == '"' || c == '\\' || static_cast<uchar>(c) < ' ')
            json += "\\u00" + QByteArray(1, c).toHex();
        else
            json += c;
    }
    json += '"';
}

} // namespace

Sql_Value::Sql_Value(const QString& text) {
    if (!text.isNull())
        content_ = text.toUtf8();
}

Sql_Value::Sql_Value(const QByteArray& text) {
    if (!text.isNull())
        content_ = text;
}

Sql_Value::Sql_Value(const Date_Time& date) : Sql_Value(date.to_string("yyyy-MM-dd HH:mm:ss")) {}

// An absent element is left out: it could match nothing, and would make every NOT IN false.
void Sql_Value::append(const Sql_Value& element) {
    if (std::holds_alternative<std::monostate>(element.content_))
        return;
    QByteArray& json = std::get<List>(content_).json;
    if (json.size() > 1)
        json += ',';
    if (const auto* whole = std::get_if<qint64>(&element.content_))
        json += QByteArray::number(*whole);
    else if (const auto* real = std::get_if<double>(&element.content_))
        json += QByteArray::number(*real, 'g', 17);
    else
        append_json_text(json, std::get<QByteArray>(element.content_));
}

QString like_containing(const QString& text) {
    return '%' + QString(text).replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_") + '%';
}
