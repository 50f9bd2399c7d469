/*
 * Lets the user choose a status for each of two buttons and reports the whole selection through
 * one callback. A click on a bound row builds that button's options and opens the pop-up with the
 * button's number as its level; the pop-up hands the level back with the chosen item. The manager
 * then finds the status by its capitalised label, stores its uid, shows it on the row and calls
 * the callback with both choices. A row must be bound before its clicks arrive here, and Init must
 * have given the callback before a choice can be reported.
 */
#include "screens/operations/filters/item_filter_manager_critical_operations.h"

#include "core/owned.h"
#include "core/rows/generic_rows.h"
#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"

namespace {

using Filter = Item_Filter_Manager_Critical_Operations::Filter_Critical_Operation;

class GH_Filter_Item_Critical_Operations : public Option_Cell {
public:
    explicit GH_Filter_Item_Critical_Operations(GH_Filter_Pop_Up_Critical_Operations* pop_up) : pop_up_(pop_up) {}

    void Set_Data(const std::shared_ptr<IListable>& item) {
        // The handler captures the shared pointer by value, so the item lives as long as the
        // option can be tapped.
        offer(item->Get_Text(), [this, item] { pop_up_->Item_Seleccted(item); });
    }

private:
    GH_Filter_Pop_Up_Critical_Operations* pop_up_;
};

const char* title_key(Filter filter) {
    return filter == Filter::status_Sent ? "status_Sent" : "status_InProgress";
}

} // namespace

GH_Filter_Pop_Up_Critical_Operations::GH_Filter_Pop_Up_Critical_Operations() {
    slh.add_cell<GH_Filter_Item_Critical_Operations>(Option_Cell::qml, this);
}

// The level is not interpreted here, only returned with the choice. The items are needed twice, so
// the list is filled first and the search box takes them over last; each search result then
// replaces the list's content.
void GH_Filter_Pop_Up_Critical_Operations::Init(int level, const QString& title, Filter_Update action,
                                                Listables items) {
    level_ = level;
    action_ = std::move(action);
    Title.set_text(title);
    slh.Add(items);
    search.Init(
        [this](const Listables& found) {
            slh.Clear();
            slh.Add(found);
        },
        std::move(items));
}

void GH_Filter_Pop_Up_Critical_Operations::Item_Seleccted(const std::shared_ptr<IListable>& item) {
    // The action is taken out of the member before it is called, so a second tap on an option
    // finds nothing to call and a choice is answered once.
    if (const auto action = std::exchange(action_, {}))
        action(level_, item);
    Close();
}

void GH_Filter_Pop_Up_Critical_Operations::Clear_Filter_Search() {
    // With no search text there is nothing to undo, and the list is left as it is.
    if (search.IF_Search.text().isEmpty())
        return;
    slh.Clear();
    search.IF_Search.set_text({});
    // The search is run by hand on the emptied text, so that the list cleared above is filled
    // again.
    search.IF_Search_OnValueChanged();
}

std::vector<OC_Filters::DO_OC_Status>
Item_Filter_Manager_Critical_Operations::choices_of(Filter_Critical_Operation filter) {
    return filter == Filter::status_Sent ? OC_Filters::results() : OC_Filters::phases();
}

void Item_Filter_Manager_Critical_Operations::bind(Filter_Critical_Operation filter, Filter_Row& row) {
    // The row is kept by address and is used again to show a value or to be disabled, so it must
    // outlive those calls.
    Filter_Buttons_[filter] = &row;
    row.btn_Value.on_click([this, filter] { Filter_Button_On_Clcik(int(filter)); });
}

void Item_Filter_Manager_Critical_Operations::Init(Update_Filters_Data action) {
    action_ = std::move(action);
    filters_ = empty_selection();
}

void Item_Filter_Manager_Critical_Operations::Load_Filter_List() {
    filters_ = empty_selection();
}

void Item_Filter_Manager_Critical_Operations::Load_Filters(const Selection& filters) {
    // Replaces both choices at once and reports them with a null row, whereas a choice made in the
    // pop-up passes the row given to Get_Pnl. The labels on the buttons are not touched.
    filters_ = filters;
    if (action_)
        action_(filters_, nullptr);
}

void Item_Filter_Manager_Critical_Operations::Filter_Button_On_Clcik(int filter_int) {
    Listables items;
    if (filter_int == int(Filter::status_Sent) || filter_int == int(Filter::status_InProgress)) {
        // The id is the size of the list before the push, so the options are numbered 0, 1, 2 in
        // the order of the statuses. The number plays no part in finding the choice again; the
        // label does.
        for (const auto& choice : choices_of(Filter(filter_int)))
            items.push_back(
                std::make_shared<DO_Listable>(int(items.size()), OC_Filters::in_capitals(choice.status_name)));
    }
    auto* pop_up =
        Pop_Up_Handler::open<GH_Filter_Pop_Up_Critical_Operations>(GH_Filter_Pop_Up_Critical_Operations::path);
    if (!pop_up)
        return;
    const QString title = filter_int == int(Filter::status_Sent) || filter_int == int(Filter::status_InProgress)
                              ? word(title_key(Filter(filter_int)))
                              : QString();
    pop_up->Init(filter_int, title,
                 owned(this,
                       [this](int level, const std::shared_ptr<IListable>& item) {
                           Filter_Critical_Operations_Update(Filter(level), *item);
                       }),
                 std::move(items));
}

void Item_Filter_Manager_Critical_Operations::Filter_Critical_Operations_Update(Filter_Critical_Operation filter,
                                                                                const IListable& item) {
    const QString label = item.Get_Text();
    // The item carries no uid, so the statuses are built again and compared by the same
    // capitalised text that the pop-up showed. The first match gives the uid.
    for (const auto& choice : choices_of(filter)) {
        if (OC_Filters::in_capitals(choice.status_name) == label) {
            filters_[filter] = choice.status_uid;
            break;
        }
    }
    // A panel may have bound only one of the buttons; the selection is kept and reported even when
    // there is no row to show it on.
    if (const auto button = Filter_Buttons_.find(filter); button != Filter_Buttons_.end())
        button->second->show_value({filters_[filter], label});
    if (action_)
        action_(filters_, pnl_);
}

void Item_Filter_Manager_Critical_Operations::Clear_Without_Notify() {
    filters_ = empty_selection();
}

void Item_Filter_Manager_Critical_Operations::Disable_Buttons() {
    for (const auto& [filter, row] : Filter_Buttons_) {
        row->btn_Value.set_enabled(false);
        row->btn_Trash.set_enabled(false);
    }
}

Item_Filter_Manager_Critical_Operations::Selection Item_Filter_Manager_Critical_Operations::empty_selection() {
    return {{Filter::status_Sent, QString("")}, {Filter::status_InProgress, QString("")}};
}
