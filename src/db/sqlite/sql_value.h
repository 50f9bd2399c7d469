#pragma once

#include "core/date_time.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <variant>
#include <vector>

/// The value bound to one "?" of a statement. Whatever a row can hold converts to it, and so does a list of such
/// values, of any length, which goes where the statement says `IN (?)`.
class Sql_Value {
public:
    /// A list as one JSON array.
    struct List {
        QByteArray json;
    };
    /// NULL, integer, real, UTF-8 text or list.
    using Content = std::variant<std::monostate, qint64, double, QByteArray, List>;

    Sql_Value() = default;
    Sql_Value(std::nullptr_t) {}
    Sql_Value(std::nullopt_t) {}
    /// A null text is NULL, which `= ?` never matches; write `IS ?` where it should.
    Sql_Value(const QString& text);
    /// Bound as text: contents are stored in Base64.
    Sql_Value(const QByteArray& text);
    Sql_Value(const char* text) : Sql_Value(QByteArray(text)) {}
    /// Bound as text, in whole seconds.
    Sql_Value(const Date_Time& date);

    template <class Whole>
        requires std::integral<Whole> || std::is_enum_v<Whole>
    Sql_Value(Whole number) : content_(static_cast<qint64>(number)) {}

    template <std::floating_point Real>
    Sql_Value(Real number) : content_(static_cast<double>(number)) {}

    template <class T>
    Sql_Value(const std::optional<T>& value) : Sql_Value(value ? Sql_Value(*value) : Sql_Value()) {}

    template <std::ranges::range Range>
        requires(!std::convertible_to<Range, QString>)
    Sql_Value(const Range& values) : content_(List{"["}) {
        for (const auto& value : values)
            append(value);
        std::get<List>(content_).json += ']';
    }

    const Content& content() const { return content_; }
    bool is_list() const { return std::holds_alternative<List>(content_); }

private:
    void append(const Sql_Value& element);

    Content content_;
};

/// The arguments of a statement, for those that are put together piece by piece. Every query takes one in place of
/// its separate arguments.
using Sql_Arguments = std::vector<Sql_Value>;

inline Sql_Arguments sql_arguments(Sql_Arguments arguments) {
    return arguments;
}

template <class... Args>
Sql_Arguments sql_arguments(const Args&... args) {
    Sql_Arguments arguments;
    arguments.reserve(sizeof...(args));
    (arguments.emplace_back(args), ...);
    return arguments;
}

/// The pattern that finds `text` anywhere, taking its "%" and "_" literally. Use it with `LIKE ? ESCAPE '\'`.
QString like_containing(const QString& text);
