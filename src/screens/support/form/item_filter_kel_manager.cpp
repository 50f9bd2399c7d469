/*
 * Keeps the codes chosen for a request's type and priority and shows them on two filter rows.
 * Pressing a value button opens a pop-up with options read at that moment; a pick there and a
 * press on the trash button both end in choose, which stores the code, redraws the labels and
 * reports to the screen. filters_ is the state that everything shares, and the labels are worked
 * out from its codes on each redraw.
 */
#include "screens/support/form/item_filter_kel_manager.h"

#include "core/owned.h"
#include "core/rows/generic_rows.h"
#include "core/words.h"
#include "modules/support/queries/dao_sat.h"
#include "screens/support/filters/gh_advanced_filters_sat.h"
#include "ui/filters/filter_option_pop_up.h"

namespace {

using Filter_SAT = Item_Filter_KEL_Manager::Filter_SAT;

/// Read at each opening, as a download may have brought others.
std::vector<Filter_Option> options_of(Filter_SAT key) {
    if (key == Filter_SAT::priority)
        return GH_Advanced_Filters_SAT::urgencies();
    std::vector<Filter_Option> types;
    for (const DO_SAT_Types& type : DAO_Sat_Types::Get_Types())
        types.push_back({type.Type_uid, type.Type_data});
    return types;
}

/// A code that no option has any longer shows nothing.
QString label_of(Filter_SAT key, const QString& code) {
    if (code.isEmpty())
        return {};
    if (key == Filter_SAT::type)
        return DAO_Sat_Types::Get_Type_Data_From_Type_uid(code);
    for (const Filter_Option& option : GH_Advanced_Filters_SAT::urgencies()) {
        if (option.code == code)
            return option.text;
    }
    return {};
}

} // namespace

Item_Filter_KEL_Manager::Item_Filter_KEL_Manager()
    : type_(Filter_Row::Choice, "btn_Tipo_Solicitud", word("type")),
      priority_(Filter_Row::Choice, "btn_Urgencia", word("priority")) {
    for (const Filter_SAT key : {Filter_SAT::type, Filter_SAT::priority}) {
        Filter_Row& line = row(key);
        // The rows are members, so they are destroyed before the QObject base and leave its list
        // of children by then; the parent does not delete them a second time.
        line.setParent(this);
        line.btn_Value.on_click([this, key] { open_options(key); });
        connect(&line.btn_Trash, &Button::clicked, this, [this, key] { choose(key, {}); });
    }
}

void Item_Filter_KEL_Manager::Init(Update_Filters_Data action) {
    action_ = std::move(action);
    show_labels();
}

void Item_Filter_KEL_Manager::Load_Filters(const Selection& filters) {
    // Merges instead of replacing: a key that is absent from `filters` keeps the code it had.
    for (const auto& [key, code] : filters)
        filters_[key] = code;
    show_labels();
    notify();
}

void Item_Filter_KEL_Manager::Disable_Buttons() {
    for (const Filter_SAT key : {Filter_SAT::type, Filter_SAT::priority}) {
        row(key).btn_Value.set_enabled(false);
        row(key).btn_Trash.set_enabled(false);
    }
}

void Item_Filter_KEL_Manager::Clear_Without_Notify() {
    // Empties the codes but keeps the keys. show_labels walks filters_, so a key that was erased
    // would leave its row showing the old text.
    for (auto& [key, code] : filters_)
        code.clear();
    show_labels();
}

void Item_Filter_KEL_Manager::Clear_Filters() {
    Clear_Without_Notify();
    notify();
}

void Item_Filter_KEL_Manager::open_options(Filter_SAT key) {
    const std::vector<Filter_Option> options = options_of(key);
    Listables items;
    // The item's id is its position in `options`, counted by the size before each push: 0, 1, 2. A
    // pick with id 2 is read back as options[2], so both lists must keep the same order.
    for (const Filter_Option& option : options)
        items.push_back(std::make_shared<DO_Listable>(static_cast<int>(items.size()), option.text));
    Filter_Option_Pop_Up::open(row(key).title(), std::move(items),
                               owned(this, [this, key, options](const std::shared_ptr<IListable>& item) {
                                   // `options` is captured by value, so the index still fits the
                                   // list on show even if a download changes the types while the
                                   // pop-up is open.
                                   choose(key, options[item->Get_Id()].code);
                               }));
}

void Item_Filter_KEL_Manager::choose(Filter_SAT key, const QString& code) {
    filters_[key] = code;
    show_labels();
    notify();
}

void Item_Filter_KEL_Manager::show_labels() {
    for (const auto& [key, code] : filters_)
        row(key).show_value({code, label_of(key, code)});
}

void Item_Filter_KEL_Manager::notify() {
    // Without an action, as before Init, the change is simply kept in filters_.
    if (const auto action = action_) // a copy: the screen may call Init again
        action(filters_);
}

QVariantList Item_Filter_KEL_Manager::rows() {
    return {QVariant::fromValue(&type_), QVariant::fromValue(&priority_)};
}
