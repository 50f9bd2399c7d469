#pragma once

// Reads JSON into rows, records, lists and single values: any type that a FIELD may have.
//
// Keys match exactly, then without regard to case. A member that the JSON lacks keeps its initial value. Strings,
// numbers and booleans convert into each other where they can. Null makes a text or an optional absent and a list
// empty, and is an error for a number, boolean or date. All of it may run on any thread.

#include "core/json/value.h"
#include "core/rows/description.h"

namespace Json {

/// Whether a member that the type lacks fails the read or is skipped.
enum class Reading { strict, lenient };

/// The form for callers that know the type only at run time: `target` points to an object of `type`.
void read_into(const Value& json, const Value_Type& type, void* target, Reading reading);

/// Throws Error.
template <class T>
T read(const Value& json, Reading reading = Reading::lenient) {
    T result{};
    read_into(json, value_type_of<T>, &result, reading);
    return result;
}

/// Throws Error.
template <class T>
T read(const QByteArray& text, Reading reading = Reading::lenient) {
    return read<T>(Document(text).root(), reading);
}

/// Nothing where `read` would throw.
template <class T>
std::optional<T> try_read(const QByteArray& text, Reading reading = Reading::lenient) {
    try {
        return read<T>(text, reading);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace Json

namespace JsonBooleanConverter {
/// True for "true", "yes", "y", "1" and "si", in any case and with any blanks around; it never fails.
bool ReadJson(const Json::Value& json);
} // namespace JsonBooleanConverter
