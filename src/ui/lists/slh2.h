#pragma once

#include "core/rows/listable.h"
#include "ui/lists/keyed_list.h"

#include <ranges>

/// The list of almost every screen: rows keyed by their uid, each shown by the cell of its class.
///
///     CONTROL(SLH2, slh)                                        // in the handler
///     slh.add_cell<SLCH_Thing>("Things/ThingCell.qml", this);   // `this` goes to each new cell
///     slh.Add(things);                                          // shared rows, or plain ones
///
///     RowList { control: handler.slh; empty_text: ... }          // in its template
class SLH2 : public Keyed_List {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Keyed_List::Keyed_List;

    template <class Cell, class... Arguments>
    void add_cell(const QString& qml, Arguments... arguments) {
        add_template(cell_template<IListable2, Cell>(qml, arguments...));
    }

    /// Appends the new rows, replaces the known ones where they are, and goes back to the top.
    template <std::ranges::range Rows>
    void Add(const Rows& rows) {
        add_from_top(keyed<IListable2>(rows, &IListable2::Get_UID));
    }

    /// The same for one row, without scrolling.
    void Add(const std::shared_ptr<IListable2>& row) { put({{row->Get_UID(), row}}); }

    /// Makes these the rows without scrolling. The rows already held keep their old order.
    template <std::ranges::range Rows>
    void Add_NoRepaint(const Rows& rows) {
        synchronise_with<IListable2>(rows, &IListable2::Get_UID);
    }

    /// Replaces a known row, and fills its cell alone.
    void Modify(const std::shared_ptr<IListable2>& row) { replace(row->Get_UID(), row); }

    void Delete(const QString& uid) { remove({uid}); }
    void Delete(const QStringList& uids) { remove(uids); }

    /// The rows of that class, in the order shown.
    template <class Row = IListable2>
    std::vector<std::shared_ptr<Row>> Get_Data() const {
        return rows_of_class<IListable2, Row>();
    }

    /// Null when it is not held, or is of another class.
    template <class Row = IListable2>
    std::shared_ptr<Row> Get_Data_By_Uid(const QString& uid) const {
        return held_as<IListable2, Row>(uid);
    }

    int Get_Data_Count() const { return GetItemCount(); }

private:
    void add_from_top(std::vector<Keyed_Row> rows);
};
