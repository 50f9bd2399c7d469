#include "core/json/quoted_writer.h"

#include "core/json/escape.h"
#include "core/rows/field_access.h"

namespace {

/// A single value before it is quoted; null when it is absent.
struct Text_Form {
    QByteArray operator()(std::nullopt_t) const { return {}; }
    QByteArray operator()(const QByteArray& text) const { return text; }
    QByteArray operator()(const QString& text) const { return text.isEmpty() ? "" : text.toUtf8(); }
    QByteArray operator()(const Date_Time& date) const { return date.to_string("yyyy-MM-dd HH:mm:ss").toUtf8(); }
    QByteArray operator()(bool flag) const { return flag ? "True" : "False"; }
    QByteArray operator()(auto number) const { return QByteArray::number(number); }
};

QByteArray in_quotes(QByteArray text) {
    QByteArray out = "\"";
    Json::append_escaped(out, text.replace('\r', ' ').replace('\n', ' ').replace('"', '\''));
    return out + '"';
}

/// The key and its value, or nothing for a field that is left out.
QByteArray member_text(const Row_Field& field, const void* record) {
    Computed_Value room;
    const void* value = field.value_in(record, room);
    if (field.type->kind == Value_Kind::list)
        return Extension_Tools::quoted_json_list(*field.type, value, true, field.json_key);

    const QByteArray text = with_value(*field.type, value, Text_Form{});
    if (text.isNull() && plain_kind(field) != Value_Kind::date_time)
        return {};
    return '"' + QByteArrayView(field.json_key).toByteArray() + "\": " + in_quotes(text);
}

QByteArray record_text(const Row_Description& description, const void* record) {
    QByteArrayList members;
    bool last_is_written = false;
    for (const Row_Field& field : description.fields) {
        if (!field.in_json)
            continue;
        const QByteArray member = member_text(field, record);
        last_is_written = !member.isEmpty();
        if (last_is_written)
            members += member;
    }
    return "{ " + members.join(", ") + (last_is_written ? "  }" : " }");
}

} // namespace

QByteArray Extension_Tools::quoted_json(const Value_Type& type, const void* value) {
    if (type.kind == Value_Kind::record)
        return record_text(type.record(), value);
    if (type.kind == Value_Kind::list)
        return "{ " + quoted_json_list(type, value, true, "items") + " }";
    return in_quotes(with_value(type, value, Text_Form{}));
}

QByteArray Extension_Tools::quoted_json_list(const Value_Type& type, const void* list, bool named,
                                             std::string_view name) {
    QByteArray text = named ? '"' + QByteArrayView(name).toByteArray() + "\" : [ " : QByteArray("[ ");
    for (std::size_t i = 0; i < type.size(list); ++i)
        text += ' ' + quoted_json(*type.element, type.at(list, i)) + ',';
    text.chop(1);
    return text + " ]";
}
