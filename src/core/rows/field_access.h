#pragma once

// Reading and setting the single-valued members of a row whose class is known only by its description.

#include "core/date_time.h"
#include "core/rows/description.h"

#include <cstring>
#include <stdexcept>

/// The kind of the value itself: that of the element for an optional.
inline Value_Kind plain_kind(const Row_Field& field) {
    return field.type->kind == Value_Kind::optional ? field.type->element->kind : field.type->kind;
}

/// Calls `use` with the value at `place`: a QString, QByteArray, bool, int (also for an enumeration), qint64, float,
/// double or Date_Time, or std::nullopt when it is absent. Lists and nested records are refused.
template <class Use>
auto with_value(const Value_Type& type, const void* place, Use&& use) {
    Value_Kind kind = type.kind;
    if (kind == Value_Kind::optional) {
        if (type.size(place) == 0)
            return use(std::nullopt);
        place = type.at(place, 0);
        kind = type.element->kind;
    }
    const auto unless_null = [&](const auto* value) { return value->isNull() ? use(std::nullopt) : use(*value); };
    switch (kind) {
    case Value_Kind::text: return unless_null(static_cast<const QString*>(place));
    case Value_Kind::utf8: return unless_null(static_cast<const QByteArray*>(place));
    case Value_Kind::date_time: return use(*static_cast<const Date_Time*>(place));
    case Value_Kind::boolean: return use(*static_cast<const bool*>(place));
    case Value_Kind::int64: return use(*static_cast<const qint64*>(place));
    case Value_Kind::float32: return use(*static_cast<const float*>(place));
    case Value_Kind::float64: return use(*static_cast<const double*>(place));
    case Value_Kind::int32: {
        int number = 0; // copied, since the member may be an enumeration
        std::memcpy(&number, place, sizeof number);
        return use(std::as_const(number));
    }
    default: throw std::logic_error("Not a single value");
    }
}

/// The same for a field of `row`. A computed value lives only until `use` returns.
template <class Use>
auto with_value(const Row_Field& field, const void* row, Use&& use) {
    Computed_Value room;
    return with_value(*field.type, field.value_in(row, room), use);
}

/// Calls `assign` with a reference to the value at `place`, of one of the types above; an optional is filled first.
template <class Assign>
void set_value(const Value_Type& type, void* place, Assign&& assign) {
    Value_Kind kind = type.kind;
    if (kind == Value_Kind::optional) {
        place = type.append(place);
        kind = type.element->kind;
    }
    switch (kind) {
    case Value_Kind::text: return assign(*static_cast<QString*>(place));
    case Value_Kind::utf8: return assign(*static_cast<QByteArray*>(place));
    case Value_Kind::date_time: return assign(*static_cast<Date_Time*>(place));
    case Value_Kind::boolean: return assign(*static_cast<bool*>(place));
    case Value_Kind::int64: return assign(*static_cast<qint64*>(place));
    case Value_Kind::float32: return assign(*static_cast<float*>(place));
    case Value_Kind::float64: return assign(*static_cast<double*>(place));
    case Value_Kind::int32: {
        int number = 0;
        assign(number);
        std::memcpy(place, &number, sizeof number);
        return;
    }
    default: throw std::logic_error("Not a single value");
    }
}

/// The same for a field of `row`, whose filter is then applied. A computed field is left alone.
template <class Assign>
void set_value(const Row_Field& field, void* row, Assign&& assign) {
    if (field.computed())
        return;
    void* member = field.member_of(row);
    set_value(*field.type, member, assign);
    if (field.filter)
        *static_cast<QString*>(member) = field.filter(*static_cast<QString*>(member));
}

/// Makes a field absent, or 0 or false where it cannot be absent.
inline void clear_value(const Row_Field& field, void* row) {
    if (field.type->clear)
        field.type->clear(field.member_of(row), 0);
    else
        set_value(field, row, [](auto& value) { value = std::remove_reference_t<decltype(value)>(); });
}
