/*
 * Lists the values that a question offers and hands the tapped one to the caller. Open_Dd opens
 * the pop-up and fills it, each cell passes its tap to Select_Item, and that closes the pop-up and
 * runs the stored callback.
 */
#include "screens/checklists/answers/entry/gh_row_drop_down_popup.h"

#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"

namespace {

class SLCH_CLD_Answer_Row_Dd_Value : public Option_Cell {
public:
    explicit SLCH_CLD_Answer_Row_Dd_Value(GH_Row_Drop_Down_PopUp* pop_up) : pop_up_(pop_up) {}

    void Set_Data(const std::shared_ptr<DO_CLD_DropDown_Values>& option) {
        offer(option->Possible_value, [this, option] { pop_up_->Select_Item(option->Possible_value); });
    }

private:
    GH_Row_Drop_Down_PopUp* pop_up_;
};

} // namespace

void GH_Row_Drop_Down_PopUp::Open_Dd(const DO_CLD_Answer_Row& row, OnSelectItem on_select) {
    // Keyed by their place, since two may read alike.
    std::vector<DO_CLD_DropDown_Values> options;
    for (const QString& value : read_values(row.Values_1).value_or(QStringList()))
        options.emplace_back(QString::number(options.size()), value);

    auto* pop_up = Pop_Up_Handler::open<GH_Row_Drop_Down_PopUp>(path);
    pop_up->on_select_ = std::move(on_select);
    pop_up->txt_Question_Description.set_text(row.Question_description);
    pop_up->slh.add_cell<SLCH_CLD_Answer_Row_Dd_Value>(Option_Cell::qml, pop_up);
    pop_up->slh.Add(options);
}

void GH_Row_Drop_Down_PopUp::Select_Item(const QString& value) {
    Destroy();
    // The callback is moved out of the member before it runs, so a second tap finds an empty one
    // and reports nothing.
    if (const OnSelectItem on_select = std::exchange(on_select_, {}))
        on_select(value);
}
