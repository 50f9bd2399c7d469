#pragma once

// For the sources of this folder only: it brings in the whole of simdjson.

#include "core/json/value.h"

#include <simdjson.h>

#include <bit>

namespace Json {

using Element = simdjson::dom::element;
using Element_Type = simdjson::dom::element_type;

inline Element element_of(const Value& value) {
    return std::bit_cast<Element>(value);
}
inline Value value_of(Element element) {
    return std::bit_cast<Value>(element);
}

/// The text form of a string, number or boolean; a null text for anything else.
QString text_of(Element element);

} // namespace Json
