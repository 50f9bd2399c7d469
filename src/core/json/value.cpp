#include "core/json/element.h"
#include "core/text.h"

#include <QLocale>

namespace Json {

QString text_of(Element element) {
    switch (element.type()) {
    case Element_Type::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        return Data_Tools::From_Utf8(QByteArrayView(text.data(), qsizetype(text.size())));
    }
    case Element_Type::INT64: return QString::number(element.get_int64().value_unsafe());
    case Element_Type::UINT64: return QString::number(element.get_uint64().value_unsafe());
    case Element_Type::DOUBLE:
        return QString::number(element.get_double().value_unsafe(), 'f', QLocale::FloatingPointShortest);
    case Element_Type::BOOL: return element.get_bool().value_unsafe() ? "true" : "false";
    default: return {};
    }
}

bool Value::is_null() const {
    return element_of(*this).is_null();
}
bool Value::is_string() const {
    return element_of(*this).is_string();
}
bool Value::is_array() const {
    return element_of(*this).is_array();
}
bool Value::is_object() const {
    return element_of(*this).is_object();
}
QString Value::text() const {
    return text_of(element_of(*this));
}

int Value::size() const {
    const Element element = element_of(*this);
    if (element.is_array())
        return int(element.get_array().value_unsafe().size());
    return element.is_object() ? int(element.get_object().value_unsafe().size()) : 0;
}

std::vector<Value> Value::elements() const {
    std::vector<Value> values;
    if (simdjson::dom::array array; !element_of(*this).get(array))
        for (const Element element : array)
            values.push_back(value_of(element));
    return values;
}

std::vector<std::pair<QString, Value>> Value::members() const {
    std::vector<std::pair<QString, Value>> values;
    if (simdjson::dom::object object; !element_of(*this).get(object))
        for (const auto [key, element] : object)
            values.emplace_back(Data_Tools::From_Utf8(QByteArrayView(key.data(), qsizetype(key.size()))),
                                value_of(element));
    return values;
}

std::optional<Value> Value::member(std::string_view exact_key) const {
    Element found;
    if (element_of(*this).at_key(exact_key).get(found))
        return std::nullopt;
    return value_of(found);
}

struct Document::Parsed {
    simdjson::dom::document document;
};

Document::Document(const QByteArray& text) : parsed_(std::make_unique<Parsed>()) {
    constexpr QByteArrayView byte_order_mark = "\xEF\xBB\xBF";
    const QByteArrayView json = QByteArrayView(text).sliced(text.startsWith(byte_order_mark) ? 3 : 0);
    if (json.isEmpty())
        throw Error("No JSON in an empty text");

    simdjson::dom::parser parser;
    if (const auto error = parser.parse_into_document(parsed_->document, json.data(), size_t(json.size())).error())
        throw Error(simdjson::error_message(error));
}

Document::Document(Document&&) noexcept = default;
Document::~Document() = default;

Value Document::root() const {
    return value_of(parsed_->document.root());
}

} // namespace Json
