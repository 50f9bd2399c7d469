#pragma once

#include "core/rows/description.h"

/// The base of every table row. A row declares its columns between ROW_BEGIN and ROW_END: see description.h.
struct DO {
    DO() = default;
    DO(const DO&) = default;
    DO& operator=(const DO&) = default;
    virtual ~DO();

    /// This row with the description of its run-time class.
    virtual Described described() const = 0;

    /// A copy of the same run-time class.
    virtual std::shared_ptr<DO> Clone() const = 0;

    /// A copy with lists of its own; rows that those lists hold by pointer stay shared.
    template <class T>
    std::shared_ptr<T> Deep_Clone() const {
        return std::make_shared<T>(dynamic_cast<const T&>(*this));
    }

    static void list_fields(row_detail::Builder&, const DO&) {}
};

namespace Data_Tools {
/// A list of copies, each of its row's run-time class.
template <class Row>
std::vector<std::shared_ptr<Row>> CloneList(std::vector<std::shared_ptr<Row>> rows) {
    for (auto& row : rows)
        row = std::static_pointer_cast<Row>(row->Clone());
    return rows;
}
} // namespace Data_Tools

namespace row_detail {
/// Spares every row header the instantiation of make_shared for each of its classes.
std::shared_ptr<DO> adopt(DO* row);
} // namespace row_detail

#define ROW_BEGIN(Class, Base)                                                                                         \
    Described described() const override {                                                                             \
        return {description_of<Class>(), this};                                                                        \
    }                                                                                                                  \
    std::shared_ptr<DO> Clone() const override {                                                                       \
        return row_detail::adopt(new Class(*this));                                                                    \
    }                                                                                                                  \
    RECORD_BEGIN(Class, Base)

#define ROW_END() RECORD_END()
