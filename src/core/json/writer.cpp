#include "core/json/writer.h"

#include "core/json/escape.h"
#include "core/rows/field_access.h"

#include <charconv>
#include <cmath>

namespace Json {
namespace {

struct Append_Value {
    QByteArray& out;

    void operator()(std::nullopt_t) const { out += "null"; }
    void operator()(bool flag) const { out += flag ? "true" : "false"; }
    void operator()(int number) const { out += QByteArray::number(number); }
    void operator()(qint64 number) const { out += QByteArray::number(number); }
    void operator()(const Date_Time& date) const { (*this)(date.to_string("yyyy-MM-dd'T'HH:mm:ss")); }
    void operator()(const QString& text) const { (*this)(text.toUtf8()); }

    void operator()(const QByteArray& text) const {
        out += '"';
        append_escaped(out, text);
        out += '"';
    }

    void operator()(std::floating_point auto number) const {
        if (!std::isfinite(number))
            return (*this)(std::nullopt);
        char digits[32];
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }
};

bool is_absent(const Value_Type& type, const void* value) {
    switch (type.kind) {
    case Value_Kind::text: return static_cast<const QString*>(value)->isNull();
    case Value_Kind::utf8: return static_cast<const QByteArray*>(value)->isNull();
    case Value_Kind::optional: return type.size(value) == 0;
    default: return false;
    }
}

void append_key(QByteArray& out, std::string_view key) {
    out += '"';
    append_escaped(out, key);
    out += "\":";
}

void append_record(QByteArray& out, Described record, Nulls nulls) {
    out += '{';
    const char* separator = "";
    for (const Row_Field& field : record.description.fields) {
        if (!field.in_json)
            continue;
        Computed_Value room;
        const void* value = field.value_in(record.object, room);
        if (nulls == Nulls::left_out && is_absent(*field.type, value))
            continue;
        out += std::exchange(separator, ",");
        append_key(out, field.json_key);
        append(out, *field.type, value, nulls);
    }
    out += '}';
}

void append_list(QByteArray& out, const Value_Type& type, const void* list, Nulls nulls) {
    out += '[';
    for (std::size_t i = 0; i < type.size(list); ++i) {
        if (i > 0)
            out += ',';
        append(out, *type.element, type.at(list, i), nulls);
    }
    out += ']';
}

} // namespace

void append(QByteArray& out, const Value_Type& type, const void* value, Nulls nulls) {
    if (type.kind == Value_Kind::record)
        append_record(out, {type.record(), value}, nulls);
    else if (type.kind == Value_Kind::list)
        append_list(out, type, value, nulls);
    else if (type.kind == Value_Kind::optional && type.size(value) > 0)
        append(out, *type.element, type.at(value, 0), nulls);
    else if (nulls == Nulls::empty_text && is_absent(type, value) && type.kind != Value_Kind::optional)
        out += "\"\"";
    else
        with_value(type, value, Append_Value{out});
}

QByteArray write(Described row, Nulls nulls) {
    QByteArray out;
    append_record(out, row, nulls);
    return out;
}

Object& Object::add(std::string_view key, const std::vector<Object>& objects) {
    QByteArrayList texts;
    for (const Object& object : objects)
        texts += object.text();
    return add_json(key, '[' + texts.join(',') + ']');
}

Object& Object::add_json(std::string_view key, const QByteArray& json) {
    if (nulls_ == Nulls::left_out && json == "null")
        return *this;
    if (!members_.isEmpty())
        members_ += ',';
    append_key(members_, key);
    members_ += json;
    return *this;
}

} // namespace Json
