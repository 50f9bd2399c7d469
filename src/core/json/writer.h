#pragma once

// Writes rows, records, lists and single values as compact JSON, with the keys in their declared order.
// The all-quoted dialect of the download requests is in quoted_writer.h.

#include "core/rows/description.h"

namespace Json {

/// What becomes of absent values: texts that are null, optionals that are empty.
enum class Nulls {
    written,
    left_out,   ///< from an object
    empty_text, ///< a null text is written "", anything else absent as null
};

void append(QByteArray& out, const Value_Type& type, const void* value, Nulls nulls);

template <class T>
QByteArray write(const T& value, Nulls nulls = Nulls::written) {
    QByteArray out;
    append(out, value_type_of<T>, &value, nulls);
    return out;
}

/// A row by its run-time class: `write(row.described())`.
QByteArray write(Described row, Nulls nulls = Nulls::written);

/// A body too small to deserve a record: `Object().add("user", alias).add("page", 1).text()`.
class Object {
public:
    explicit Object(Nulls nulls = Nulls::written) : nulls_(nulls) {}

    template <class T>
    Object& add(std::string_view key, const T& value) {
        return add_json(key, write(value, nulls_));
    }
    Object& add(std::string_view key, const char* text) { return add(key, QString::fromUtf8(text)); }
    Object& add(std::string_view key, const Object& object) { return add_json(key, object.text()); }
    Object& add(std::string_view key, const std::vector<Object>& objects);

    QByteArray text() const { return '{' + members_ + '}'; }

private:
    Object& add_json(std::string_view key, const QByteArray& json);

    QByteArray members_;
    Nulls nulls_;
};

} // namespace Json
