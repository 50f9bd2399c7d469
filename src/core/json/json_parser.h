#pragma once

#include "core/json/reader.h"

/// The envelope in which the server wraps a list: {"items": [...]}. Absent only when the answer says null.
template <class T>
struct Wrapping_Items {
    RECORD_BEGIN(Wrapping_Items);
    PRESET_FIELD(std::optional<std::vector<T>>, items, std::vector<T>());
    RECORD_END();
};

/// The forgiving way to read an answer: unknown members are skipped, and a bare list counts as its envelope.
namespace JSON_Parser {

template <class T>
struct JSON_List_Parser {
    RECORD_BEGIN(JSON_List_Parser);
    FIELD(std::vector<T>, items);
    RECORD_END();
};

template <class T>
using JSON_List_Parser_QOD = JSON_List_Parser<T>;

bool read_record(const QByteArray& json, const Value_Type& type, void* record);

/// Nothing when the text cannot be read.
template <class T>
std::optional<T> From_Json(const QByteArray& json) {
    T record{};
    if (!read_record(json, value_type_of<T>, &record))
        return std::nullopt;
    return record;
}

} // namespace JSON_Parser
