/*
 * Shows a list of options in a pop-up and hands the chosen one to a single action. A caller with
 * the options at hand uses `open`; one that must wait uses `open_loading` and calls `Init` later,
 * which takes away the loading panel and fills both the list and the search.
 */
#include "ui/filters/filter_option_pop_up.h"

#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"

namespace {

/// Fewer options than this are all in sight, and need no search box.
constexpr size_t searchable_from = 6;

class GH_Filter_Item : public Option_Cell {
public:
    explicit GH_Filter_Item(Filter_Option_Pop_Up* pop_up) : pop_up_(pop_up) {}

    void Set_Data(const std::shared_ptr<IListable>& item) {
        // The lambda holds the item by shared pointer, so it can still be handed over after a
        // search has cleared the list.
        offer(item->Get_Text(), [this, item] { pop_up_->Item_Seleccted(item); });
    }

private:
    Filter_Option_Pop_Up* pop_up_;
};

} // namespace

Filter_Option_Pop_Up& Filter_Option_Pop_Up::open(const QString& title, Listables items, Filter_Update action) {
    auto& pop_up = open_loading(title, std::move(action));
    pop_up.Init(std::move(items));
    return pop_up;
}

Filter_Option_Pop_Up& Filter_Option_Pop_Up::open_loading(const QString& title, Filter_Update action) {
    auto& pop_up = *Pop_Up_Handler::open<Filter_Option_Pop_Up>(path);
    pop_up.txt_Title.set_text(title);
    pop_up.action_ = std::move(action);
    return pop_up;
}

void Filter_Option_Pop_Up::Init(Listables items) {
    pnl_Loading.hide();
    // Must precede the move below, which gives the full list to the search.
    slh.Add(items);
    search.IF_Search.set_visible(items.size() >= searchable_from);
    search.Init(
        [this](const Listables& found) {
            slh.Clear();
            slh.Add(found);
        },
        std::move(items));
}

Filter_Option_Pop_Up::Filter_Option_Pop_Up() {
    search.IF_Search.hide();
    slh.add_cell<GH_Filter_Item>(Option_Cell::qml, this);
}

void Filter_Option_Pop_Up::Item_Seleccted(const std::shared_ptr<IListable>& item) {
    // The action is taken out before it runs, so a second choice finds none and it runs at most
    // once.
    if (const auto action = std::exchange(action_, {}))
        action(item);
    Destroy();
}
