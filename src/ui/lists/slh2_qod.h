#pragma once

#include "core/rows/listable.h"
#include "ui/lists/keyed_list.h"

#include <ranges>

/// The keyed list of the pending-job screens. It is used like `SLH2`, but only `Clear` scrolls it.
class SLH2_QOD : public Keyed_List {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Keyed_List::Keyed_List;

    template <class Cell, class... Arguments>
    void add_cell(const QString& qml, Arguments... arguments) {
        add_template(cell_template<IListable2, Cell>(qml, arguments...));
    }

    /// Appends the new rows, and replaces the known ones where they are.
    template <std::ranges::range Rows>
    void Add(const Rows& rows) {
        put(keyed<IListable2>(rows, &IListable2::Get_UID));
    }
    void Add(const std::shared_ptr<IListable2>& row) {
        if (!replace(row->Get_UID(), row))
            put({{row->Get_UID(), row}});
    }

    void Delete(const QString& uid) { remove({uid}); }

    /// Null when it is not held, or is of another class.
    template <class Row = IListable2>
    std::shared_ptr<Row> Get_Data_By_Id(const QString& uid) const {
        return held_as<IListable2, Row>(uid);
    }

    int GetDataCount() const { return GetItemCount(); }
};
