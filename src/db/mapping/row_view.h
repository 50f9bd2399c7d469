#pragma once

#include "core/rows/do.h"

#include <ranges>

/// A row to be written, however the caller holds it. Its run-time class picks the table.
struct Row_View : Described {
    Row_View(const DO& row) : Described(row.described()) {}

    template <class Record>
        requires(!std::derived_from<Record, DO>) && requires { Record::described_name; }
    Row_View(const Record& record) : Described{description_of<Record>(), &record} {}

    template <class T>
    Row_View(const std::shared_ptr<T>& row) : Row_View(*row) {}
    template <class T>
    Row_View(const T* row) : Row_View(*row) {}
};

/// Any list of rows, or of pointers to rows, to be written.
struct Rows_View : std::vector<Row_View> {
    template <std::ranges::range Rows>
    Rows_View(const Rows& rows) {
        static_assert(std::is_lvalue_reference_v<std::ranges::range_reference_t<const Rows>>,
                      "the rows must outlive the write");
        for (const auto& row : rows)
            emplace_back(row);
    }
};

/// Rows of any classes, handed over to be written later.
using Row_List = std::vector<std::shared_ptr<DO>>;

template <class T>
Row_List to_row_list(std::vector<T> rows) {
    Row_List list;
    list.reserve(rows.size());
    for (T& row : rows) {
        if constexpr (std::derived_from<T, DO>)
            list.push_back(std::make_shared<T>(std::move(row)));
        else
            list.push_back(std::move(row));
    }
    return list;
}

/// The table of a row class is named after it.
inline QString table_name(const Row_Description& row) {
    return QString::fromUtf8(row.name.data(), row.name.size());
}
