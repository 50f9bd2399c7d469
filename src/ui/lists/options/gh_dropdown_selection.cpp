/*
 * Opens a pop-up of options and hands the chosen one to a callback. DropDown_OnClick stores the
 * callback and adds the items; a tap on a cell reaches Item_Selected, which answers and then
 * destroys the pop-up.
 */
#include "ui/lists/options/gh_dropdown_selection.h"

#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"

namespace {

class GH_DropDown_Selection_Item : public Option_Cell {
public:
    explicit GH_DropDown_Selection_Item(GH_DropDown_Selection* pop_up) : pop_up_(pop_up) {}

    void Set_Data(const std::shared_ptr<DO_DropDown_Item>& item) {
        offer(item->item_value, [this, item] { pop_up_->Item_Selected(*item); });
    }

private:
    // Not owned; it is the pop-up whose list makes this cell.
    GH_DropDown_Selection* pop_up_;
};

} // namespace

GH_DropDown_Selection* GH_DropDown_Selection::DropDown_OnClick(const std::vector<DO_DropDown_Item>& items,
                                                               OnItemSelected onItemSelected, const QString& title) {
    auto* pop_up = Pop_Up_Handler::open<GH_DropDown_Selection>(path);
    pop_up->on_item_selected_ = std::move(onItemSelected);
    pop_up->txt_Title.set_text(title.isEmpty() ? word("txt_Choose_Option") : title);
    pop_up->pnl_Scroll_Selection.Add(items);
    return pop_up;
}

GH_DropDown_Selection::GH_DropDown_Selection() {
    pnl_Scroll_Selection.add_cell<GH_DropDown_Selection_Item>(Option_Cell::qml, this);
}

void GH_DropDown_Selection::Item_Selected(const DO_DropDown_Item& item) {
    // The callback is taken out before it runs, so a second choice made before the pop-up is gone
    // gets no answer. An empty callback is skipped.
    if (const auto answer = std::exchange(on_item_selected_, {}))
        answer(item);
    Destroy();
}
