#include "core/json/reader.h"

#include "core/json/element.h"
#include "core/rows/field_access.h"

namespace Json {
namespace {

template <class T>
T converted(std::optional<T> value, const char* wanted) {
    if (!value)
        throw Error(std::string("the value is not ") + wanted);
    return *std::move(value);
}

std::optional<QString> as_text(Element json) {
    if (json.is_array() || json.is_object())
        return std::nullopt;
    return text_of(json);
}

std::optional<double> as_real(Element json) {
    if (double number = 0; !json.get(number))
        return number;
    bool ok = false;
    const double number = text_of(json).toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

template <class Whole>
std::optional<Whole> as_whole(Element json) {
    bool ok = true;
    std::int64_t number = 0;
    if (json.get(number))
        number = text_of(json).toLongLong(&ok);
    return ok && std::in_range<Whole>(number) ? std::optional(Whole(number)) : std::nullopt;
}

std::optional<bool> as_boolean(Element json) {
    if (bool flag = false; !json.get(flag))
        return flag;
    if (const auto number = as_real(json))
        return *number != 0;
    const QString text = text_of(json).trimmed().toLower();
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

/// Sets a single value from JSON of whatever type can be converted to it.
struct Assign {
    Element json;

    void operator()(QString& to) const { to = converted(as_text(json), "a text"); }
    void operator()(bool& to) const { to = converted(as_boolean(json), "a boolean"); }
    void operator()(int& to) const { to = converted(as_whole<int>(json), "a 32-bit integer"); }
    void operator()(qint64& to) const { to = converted(as_whole<qint64>(json), "an integer"); }
    void operator()(float& to) const { to = float(converted(as_real(json), "a number")); }
    void operator()(double& to) const { to = converted(as_real(json), "a number"); }
    void operator()(Date_Time& to) const { to = converted(Date_Time::parse_any(text_of(json)), "a date"); }

    void operator()(QByteArray& to) const {
        if (std::string_view text; !json.get(text))
            to = QByteArray(text.data(), qsizetype(text.size()));
        else
            to = converted(as_text(json), "a text").toUtf8();
    }
};

/// The server also writes "no number" and "no date" as an empty string.
bool is_absent(Element json, const Value_Type& wanted) {
    if (json.is_null())
        return true;
    const bool is_text = wanted.kind == Value_Kind::text || wanted.kind == Value_Kind::utf8;
    return !is_text && json.is_string() && json.get_string_length().value_unsafe() == 0;
}

bool same_but_for_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0;
}

const Row_Field* field_for_key(const Row_Description& description, std::string_view key) {
    const Row_Field* near_match = nullptr;
    for (const Row_Field& field : description.fields) {
        if (field.json_key == key)
            return &field;
        if (!near_match && (same_but_for_case(field.json_key, key) || same_but_for_case(field.name, key)))
            near_match = &field;
    }
    return near_match;
}

/// The objects of a list nearly always have the same keys in the same order, so the field that was found for each
/// position is remembered, and a key costs one comparison.
class Key_Order {
public:
    const Row_Field* field_at(std::size_t position, std::string_view key, const Row_Description& description) {
        if (position == seen_.size())
            seen_.emplace_back(key, field_for_key(description, key));
        else if (seen_[position].first != key)
            seen_[position] = {key, field_for_key(description, key)};
        return seen_[position].second;
    }

private:
    std::vector<std::pair<std::string_view, const Row_Field*>> seen_;
};

class Reader {
public:
    explicit Reader(Reading reading) : reading_(reading) {}

    void read(Element json, const Value_Type& type, void* target) {
        switch (type.kind) {
        case Value_Kind::record: return read_record(json, type.record(), target);
        case Value_Kind::list: return read_list(json, type, target);
        case Value_Kind::optional:
            if (is_absent(json, *type.element))
                return type.clear(target, 0);
            return read(json, *type.element, type.append(target));
        default: return set_value(type, target, Assign{json});
        }
    }

private:
    void read_list(Element json, const Value_Type& type, void* list) {
        if (json.is_null())
            return type.clear(list, 0);
        simdjson::dom::array array;
        if (json.get(array))
            throw Error("the value is not a list");

        type.clear(list, array.size());
        Reader element_reader(reading_);
        for (const Element element : array)
            element_reader.read(element, *type.element, type.append(list));
    }

    void read_record(Element json, const Row_Description& description, void* record) {
        simdjson::dom::object object;
        if (json.get(object))
            throw Error("the value is not an object");

        std::size_t position = 0;
        for (const auto [key, value] : object) {
            try {
                read_member(value, key_order_.field_at(position++, key, description), record);
            } catch (const Error& error) {
                throw Error(std::string(description.name) + '.' + std::string(key) + ": " + error.what());
            }
        }
    }

    void read_member(Element json, const Row_Field* field, void* record) const {
        if (!field && reading_ == Reading::strict)
            throw Error("no such member");
        if (!field || !field->in_json || field->computed())
            return;

        void* member = field->member_of(record);
        if (field->tolerant && field->type->kind == Value_Kind::boolean)
            *static_cast<bool*>(member) = JsonBooleanConverter::ReadJson(value_of(json));
        else if (field->tolerant && is_absent(json, *field->type))
            clear_value(*field, record);
        else if (field->from_json)
            *static_cast<QString*>(member) = field->from_json(value_of(json));
        else if (field->type->kind == Value_Kind::record && json.is_null())
            return; // a nested record that must be able to be absent is declared optional
        else
            Reader(reading_).read(json, *field->type, member);

        if (field->filter)
            *static_cast<QString*>(member) = field->filter(*static_cast<QString*>(member));
    }

    Reading reading_;
    Key_Order key_order_; // a reader meets records of one class only: members and elements get readers of their own
};

} // namespace

void read_into(const Value& json, const Value_Type& type, void* target, Reading reading) {
    Reader(reading).read(element_of(json), type, target);
}

} // namespace Json

bool JsonBooleanConverter::ReadJson(const Json::Value& json) {
    const QString text = json.text().trimmed().toLower();
    return text == "true" || text == "yes" || text == "y" || text == "1" || text == "si";
}
