#pragma once

#include "core/rows/listable.h"
#include "ui/lists/keyed_list.h"

#include <ranges>

/// `SLH2_QOD` for the rows of the site tree.
class SLH2_QOD2 : public Keyed_List {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Keyed_List::Keyed_List;

    template <class Cell, class... Arguments>
    void add_cell(const QString& qml, Arguments... arguments) {
        add_template(cell_template<IListable_QOD, Cell>(qml, arguments...));
    }

    /// Appends the new rows, and replaces the known ones where they are.
    template <std::ranges::range Rows>
    void Add(const Rows& rows) {
        put(keyed<IListable_QOD>(rows, &IListable_QOD::GetId));
    }
    void Add(const std::shared_ptr<IListable_QOD>& row) {
        if (!replace(row->GetId(), row))
            put({{row->GetId(), row}});
    }

    /// Makes these the rows without scrolling. The rows already held keep their old order.
    template <std::ranges::range Rows>
    void Add_NoRepaint(const Rows& rows) {
        synchronise_with<IListable_QOD>(rows, &IListable_QOD::GetId);
    }

    void Delete(const QString& uid) { remove({uid}); }

    /// Null when it is not held, or is of another class.
    template <class Row = IListable_QOD>
    std::shared_ptr<Row> Get_Data_By_Id(const QString& uid) const {
        return held_as<IListable_QOD, Row>(uid);
    }

    int GetDataCount() const { return GetItemCount(); }
};
