/*
 * Draws one line of the site tree and passes its taps on to the pop-up. The cell decides nothing
 * about the choice: Set_Data derives every mark from the element's level, counts and flags, and a
 * tap asks IH_Location_Selection to change the element, after which the list is drawn again.
 */
#include "screens/login/sites/slch_location_element.h"

#include "core/words.h"
#include "screens/login/sites/ih_location_selection.h"

namespace {

QString symbol_of(Shared::Orgids organisation) {
    using enum Shared::Orgids;
    // There is no default, so a compiler can warn of an organisation that is not listed. OTROS and
    // unlisted values fall through to the general symbol.
    switch (organisation) {
    case WIND: return "air";
    case HID: return "water";
    case PV: return "wb_sunny";
    case BIOM: return "eco";
    case TERM: return "local_fire_department";
    case BESS: return "battery_charging_full";
    case MET: return "thermostat";
    case GD: return "electrical_services";
    case OTROS: break;
    }
    return "domain";
}

// With 5 machines, 0 chosen gives the empty box, 2 the indeterminate one and 5 the ticked one.
// Zero is tested first, so 0 of 0 is empty too.
QString box_of(const VDO_Location_Element& element) {
    if (element.children_selected == 0)
        return "check_box_outline_blank";
    return element.children_selected == element.children_number ? "check_box" : "indeterminate_check_box";
}

} // namespace

void SLCH_Location_Element::Set_Data(const std::shared_ptr<VDO_Location_Element>& element) {
    // Kept because the taps come later and dereference it; they need Set_Data to have run.
    element_ = element;
    level_ = int(element->level);
    // Writing level_ directly does not notify QML, so bindings on level would keep the old value
    // without this signal.
    emit level_changed();

    const bool is_organisation = element->level == VDO_Location_Element::Level::organisation;
    const bool all_chosen = element->children_selected == element->children_number;
    txt_description.set_text(element->description);
    txt_children.set_visible(!element->is_machine());
    txt_children.set_text(QString("%1 / %2").arg(element->children_selected).arg(element->children_number));
    txt_children.set_symbol(all_chosen ? "done_all" : "");
    btn_Fold.set_visible(!element->is_machine());
    btn_Fold.set_symbol(element->unfolded ? "remove" : "add");
    btn_Fold.set_text(word(element->unfolded ? "txt_Sites_Fold" : "txt_Sites_Unfold"));
    // An organisation shows its symbol in place of the box, so a tap on its line can only fold or
    // unfold it.
    btn_Select.set_visible(!is_organisation);
    btn_Select.set_symbol(box_of(*element));
    btn_Select.set_selected(all_chosen);
    img_Orgid.set_visible(is_organisation);
    img_Orgid.set_symbol(symbol_of(element->orgid));
    img_Downloaded.set_visible(element->downloaded);
}

void SLCH_Location_Element::Btn_Fold_OnClick() {
    tree_->On_FoldUnfold(*element_);
}

void SLCH_Location_Element::Btn_Select_OnClick() {
    tree_->On_SelectDeselect(*element_);
}

void SLCH_Location_Element::Line_OnClick() {
    if (element_->is_machine())
        Btn_Select_OnClick();
    else
        Btn_Fold_OnClick();
}
