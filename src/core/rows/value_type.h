#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class Date_Time;
struct Row_Description;

enum class Value_Kind {
    text,      // QString; a null one is absent
    utf8,      // QByteArray that holds text, such as a Base64 content; a null one is absent
    boolean,   // bool
    int32,     // int, or an enumeration of that size
    int64,     // qint64
    float32,   // float
    float64,   // double
    date_time, // Date_Time
    record,    // a struct with a description of its own
    optional,  // std::optional or std::shared_ptr of `element`
    list,      // std::vector or QList of `element`
};

/// The C++ type of a member, in a form that the database and JSON code can handle at run time.
struct Value_Type {
    Value_Kind kind;
    const Row_Description& (*record)() = nullptr;

    // An optional is handled as a list of at most one element.
    const Value_Type* element = nullptr;
    std::size_t (*size)(const void* holder) = nullptr;
    const void* (*at)(const void* holder, std::size_t index) = nullptr;
    void* (*append)(void* holder) = nullptr;
    void (*clear)(void* holder, std::size_t expected_size) = nullptr;
};

template <class T>
const Row_Description& description_of();

namespace row_detail {

template <class T>
constexpr Value_Type plain_type() {
    if constexpr (std::is_same_v<T, QString>) {
        return {Value_Kind::text};
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return {Value_Kind::utf8};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {Value_Kind::boolean};
    } else if constexpr (std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int))) {
        return {Value_Kind::int32};
    } else if constexpr (std::is_same_v<T, qint64>) {
        return {Value_Kind::int64};
    } else if constexpr (std::is_same_v<T, float>) {
        return {Value_Kind::float32};
    } else if constexpr (std::is_same_v<T, double>) {
        return {Value_Kind::float64};
    } else if constexpr (std::is_same_v<T, Date_Time>) {
        return {Value_Kind::date_time};
    } else {
        static_assert(std::is_class_v<T>, "a field cannot have this type; see Value_Kind");
        return {Value_Kind::record, &description_of<T>};
    }
}

} // namespace row_detail

template <class T>
inline constexpr Value_Type value_type_of = row_detail::plain_type<T>();

namespace row_detail {

template <class List, class T = typename List::value_type>
constexpr Value_Type list_type() {
    return {
        .kind = Value_Kind::list,
        .element = &value_type_of<T>,
        .size = [](const void* list) { return std::size_t(static_cast<const List*>(list)->size()); },
        .at = [](const void* list, std::size_t i) -> const void* { return &(*static_cast<const List*>(list))[i]; },
        .append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); },
        .clear =
            [](void* list, std::size_t expected_size) {
                static_cast<List*>(list)->clear();
                static_cast<List*>(list)->reserve(expected_size);
            },
    };
}

template <class T>
T& renew(std::optional<T>& holder) {
    return holder.emplace(T{});
}
template <class T>
T& renew(std::shared_ptr<T>& holder) {
    return *(holder = std::make_shared<T>());
}

template <class Holder, class T>
constexpr Value_Type optional_type() {
    return {
        .kind = Value_Kind::optional,
        .element = &value_type_of<T>,
        .size = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; },
        .at = [](const void* holder, std::size_t) -> const void* { return &**static_cast<const Holder*>(holder); },
        .append = [](void* holder) -> void* { return &renew(*static_cast<Holder*>(holder)); },
        .clear = [](void* holder, std::size_t) { static_cast<Holder*>(holder)->reset(); },
    };
}

} // namespace row_detail

template <class T>
inline constexpr Value_Type value_type_of<std::vector<T>> = row_detail::list_type<std::vector<T>>();
template <class T>
inline constexpr Value_Type value_type_of<QList<T>> = row_detail::list_type<QList<T>>();
template <class T>
inline constexpr Value_Type value_type_of<std::optional<T>> = row_detail::optional_type<std::optional<T>, T>();
template <class T>
inline constexpr Value_Type value_type_of<std::shared_ptr<T>> = row_detail::optional_type<std::shared_ptr<T>, T>();
