#pragma once

#include "ui/lists/slch2.h"

#include <functional>
#include <memory>
#include <typeinfo>

/// A row, pointed at through the row interface of its list.
using Any_Row = std::shared_ptr<void>;

/// How a list shows the rows of one class.
struct Cell_Template {
    /// A cell also shows rows derived from its own class, unless they have a cell to themselves.
    enum class Fit { none, derived, exact };

    QString qml;
    const std::type_info* row_class;
    std::function<std::unique_ptr<SLCH2>()> make;
    Fit (*fit)(const Any_Row&);
    void (*fill)(SLCH2&, const Any_Row&);
};

namespace list_detail {

template <class Cell, class Row>
Row row_of(void (Cell::*)(const std::shared_ptr<Row>&));

/// A row that is already shared stays the same object; a plain one is copied.
template <class Row>
const std::shared_ptr<Row>& shared(const std::shared_ptr<Row>& row) {
    return row;
}
template <class Row>
std::shared_ptr<Row> shared(const Row& row) {
    return std::make_shared<Row>(row);
}

} // namespace list_detail

template <class Interface, class Cell, class... Arguments>
Cell_Template cell_template(const QString& qml, Arguments... arguments) {
    using Row = decltype(list_detail::row_of(&Cell::Set_Data));
    using Fit = Cell_Template::Fit;
    const auto fit = [](const Any_Row& any) {
        auto* row = static_cast<Interface*>(any.get());
        if (typeid(*row) == typeid(Row))
            return Fit::exact;
        return dynamic_cast<Row*>(row) ? Fit::derived : Fit::none;
    };
    const auto fill = [](SLCH2& cell, const Any_Row& any) {
        static_cast<Cell&>(cell).Set_Data(std::dynamic_pointer_cast<Row>(std::static_pointer_cast<Interface>(any)));
    };
    return {qml, &typeid(Row), [=] { return std::make_unique<Guarded<Cell>>(arguments...); }, fit, fill};
}
