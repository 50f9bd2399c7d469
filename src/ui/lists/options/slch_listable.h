/*
 * Shows a row's name in capitals on a button, and a tap passes the row to the given callback.
 */
#pragma once

#include "core/rows/generic_rows.h"
#include "ui/lists/options/option_cell.h"

/// An entry of a pick-list: `slh.add_cell<SLCH_Listable>(Option_Cell::qml, select_item)`.
class SLCH_Listable : public Option_Cell {
public:
    using Select_Item = std::function<void(const std::shared_ptr<DO_DT3>&)>;

    explicit SLCH_Listable(Select_Item select) : select_(std::move(select)) {}

    void Set_Data(const std::shared_ptr<DO_DT3>& row) {
        // The captured row stays alive as long as the tap handler.
        offer(row->nombre.toUpper(), [this, row] { select_(row); });
    }

private:
    Select_Item select_;
};
