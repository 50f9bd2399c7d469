#pragma once

// One line declares a member, its column and its JSON key. Tables, both JSON dialects and cell binding all read that
// one description, so no row has mapping code of its own.
//
//     struct DO_Attach_Document : DO {                  // a table row: include "core/rows/do.h"
//         ROW_BEGIN(DO_Attach_Document, DO);
//         COMPUTED(QString, PK, .key = true);           // declares `QString PK() const`; written, never read
//         FIELD(QString, Ownerid, .json = "owner_id");
//         PRESET_FIELD(int, valid_data, 2);             // a FIELD starts null, 0 or false
//         FIELD(bool, Open, .stored = false);
//         ROW_END();
//     };
//
//     struct Page_Body {                                // a body, an answer or a query result: stays an aggregate
//         RECORD_BEGIN(Page_Body);                      // or RECORD_BEGIN(Page_Body, Base)
//         FIELD(std::optional<int>, page);
//         FIELD(std::vector<Line>, lines);
//         RECORD_END();
//     };
//
// Each field needs a line of its own. Value_Kind lists the types that it may have, Field_Options its options.

#include "core/rows/value_type.h"

#include <string_view>
#include <utility>

namespace Json {
class Value;
}

/// What may follow a field's name, in this order.
struct Field_Options {
    bool key = false;
    bool stored = true;
    bool in_json = true;
    /// The JSON key, where it is not the member's name. Reading accepts both.
    const char* json = nullptr;
    /// A boolean that the server may send as "Si", "y" or null (see JsonBooleanConverter), or a number whose null is 0.
    bool tolerant = false;
    /// Makes a text member from a JSON value of any shape.
    QString (*from_json)(const Json::Value&) = nullptr;
    /// Corrects a text member whenever it is read from JSON or from a table.
    QString (*filter)(const QString&) = nullptr;
};

/// Holds the result of a computed field while it is being looked at.
struct Computed_Value {
    QString text;
    int number = 0;
    bool flag = false;

    const void* hold(QString value) { return &(text = std::move(value)); }
    const void* hold(bool value) { return &(flag = value); }
    template <class Number>
    const void* hold(Number value) {
        return &(number = static_cast<int>(value));
    }
};

/// One member of a row. Its name is also that of its column.
struct Row_Field : Field_Options {
    using Compute = const void* (*)(const void* row, Computed_Value&);

    std::string_view name;
    std::string_view json_key;
    const Value_Type* type = nullptr;
    std::ptrdiff_t offset = 0; // of the member, or of the class that computes it
    Compute compute = nullptr;

    bool computed() const { return compute != nullptr; }
    void* member_of(void* row) const { return static_cast<char*>(row) + offset; }
    const void* value_in(const void* row, Computed_Value& room) const {
        const void* place = static_cast<const char*>(row) + offset;
        return compute ? compute(place, room) : place;
    }
};

/// The members of a row or record: its own in declared order, then those that it inherits.
/// There is one for each class, so its address identifies the class.
struct Row_Description {
    std::string_view name; // the class's own name, which is also that of its table
    std::vector<Row_Field> fields;

    const Row_Field* find(std::string_view field_name) const;
    /// Null for a row without a primary key.
    const Row_Field* key() const;
};

/// A row or record of any class, with the description through which to look at it.
struct Described {
    const Row_Description& description;
    const void* object;
};

namespace row_detail {

/// Collects the fields of a class, measuring their places on a sample of it.
class Builder {
public:
    Builder(const char* class_name, const void* sample);
    void add(const char* name, const Value_Type& type, const void* place, const Field_Options& options,
             Row_Field::Compute compute = nullptr);
    Row_Description finish();

private:
    Row_Description description_;
    const char* sample_;
};

// Each field is an overload of `field_at_line`, told apart by its line; lines without a field fall to Any_Line.
struct Any_Line {};
template <int>
struct Line : Any_Line {};

struct No_Base {
    static void list_fields(Builder&, const auto&) {}
};
template <class Base = No_Base>
using Base_Or_None = Base;

template <class T, int... lines>
void list_lines(Builder& builder, const T& sample, std::integer_sequence<int, lines...>) {
    (T::field_at_line(Line<lines>{}, builder, sample), ...);
}

} // namespace row_detail

template <class T>
const Row_Description& description_of() {
    static const Row_Description description = [] {
        const T sample{};
        row_detail::Builder builder(T::described_name, &sample);
        T::list_fields(builder, sample);
        return builder.finish();
    }();
    return description;
}

#define RECORD_BEGIN(Class, ...)                                                                                       \
    using Described_Class = Class;                                                                                     \
    using Described_Base = row_detail::Base_Or_None<__VA_ARGS__>;                                                      \
    static void field_at_line(row_detail::Any_Line, row_detail::Builder&, const Described_Class&) {}                   \
    static constexpr const char* described_name = #Class;                                                              \
    static constexpr int first_described_line = __LINE__

#define RECORD_END()                                                                                                   \
    static void list_fields(row_detail::Builder& builder_, const Described_Class& sample_) {                           \
        row_detail::list_lines(builder_, sample_, std::make_integer_sequence<int, __LINE__ - first_described_line>{}); \
        Described_Base::list_fields(builder_, sample_);                                                                \
    }                                                                                                                  \
    static_assert(true)

#define DESCRIBE_THIS_LINE_                                                                                            \
    static void field_at_line(row_detail::Line<__LINE__ - first_described_line>, row_detail::Builder& builder_,        \
                              const Described_Class& sample_)

// clang-format off
#define PRESET_FIELD(Type, name, initial, ...)                                                                         \
    DESCRIBE_THIS_LINE_ {                                                                                              \
        builder_.add(#name, value_type_of<Type>, &sample_.name, {__VA_ARGS__});                                        \
    }                                                                                                                  \
    Type name{initial}
// clang-format on

#define FIELD(Type, name, ...) PRESET_FIELD(Type, name, , __VA_ARGS__)

/// A text, boolean, int or enumeration that the row works out: `Type name() const`, which the class then defines.
#define COMPUTED(Type, name, ...)                                                                                      \
    DESCRIBE_THIS_LINE_ {                                                                                              \
        builder_.add(#name, value_type_of<Type>, &sample_, {__VA_ARGS__}, [](const void* row_, Computed_Value& in_) {  \
            return in_.hold(static_cast<const Described_Class*>(row_)->name());                                        \
        });                                                                                                            \
    }                                                                                                                  \
    Type name() const
