/*
 * Lets the user pick one colleague out of a given set, narrowed by three text fields at once.
 * Open_Mates_Pop_Up stores the rows and then filters, which fills the list for the first time;
 * each edit filters the full set again, in its original order. A tapped cell goes through
 * Selected_Mate, which closes the picker and answers the host.
 */
#include "screens/operations/information/gh_oc_selector_mates.h"

#include "core/owned.h"
#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"

GH_OC_Selector_Mates* GH_OC_Selector_Mates::Open_Mates_Pop_Up(const std::vector<DO_Mates>& rows,
                                                              OnSelectMates on_select, bool isSupervisor) {
    auto* picker = Pop_Up_Handler::open<GH_OC_Selector_Mates>(_Prefab_Mates);
    if (!picker)
        return nullptr;
    picker->lst_Mates_ = rows;
    picker->on_select_ = std::move(on_select);
    picker->set_IsSupervisor(isSupervisor);
    // Must follow the storing of the rows, because nothing else fills the list until the user
    // edits a field.
    picker->filter();
    return picker;
}

GH_OC_Selector_Mates::GH_OC_Selector_Mates() {
    txt_Tech.set_text(word("txt_OC_Choose_Technician"));
    txt_Boss.set_text(word("txt_OC_Choose_Supervisor"));
    slh.add_cell<SLCH_Mates>("Operations/MateCell.qml", this);
    // The pointer to member tells each field which value of the filter it writes, so one handler
    // serves all three. It is captured by value because the handler outlives this constructor.
    const auto follow = [this](Input& field, QString OC_Information_Rules::Mate_Filter::* value) {
        connect(&field, &Input::edited, this, [this, value](const QString& typed) {
            filters_.*value = typed.trimmed();
            filter();
        });
    };
    follow(if_Code, &OC_Information_Rules::Mate_Filter::code);
    follow(if_Group, &OC_Information_Rules::Mate_Filter::group);
    follow(if_User, &OC_Information_Rules::Mate_Filter::user);
}

void GH_OC_Selector_Mates::set_IsSupervisor(bool supervisor) {
    // Exactly one of the two titles is visible; the flag changes nothing else in the picker.
    txt_Boss.set_visible(supervisor);
    txt_Tech.set_visible(!supervisor);
}

void GH_OC_Selector_Mates::Selected_Mate(const DO_Mates& mate) {
    // The callback is copied and its member emptied before the picker is destroyed, so the host is
    // answered after the closing and only once.
    const OnSelectMates answer = on_select_;
    on_select_ = {};
    Destroy();
    if (answer)
        answer(mate);
}

void GH_OC_Selector_Mates::btn_Remove_All_Filter_Value() {
    filters_ = {};
    for (Input* field : {&if_Code, &if_Group, &if_User})
        field->set_text("");
    filter();
}

std::vector<DO_Mates> GH_OC_Selector_Mates::shown() const {
    std::vector<DO_Mates> rows;
    for (const auto& mate : slh.Get_Data<DO_Mates>())
        rows.push_back(*mate);
    return rows;
}

void GH_OC_Selector_Mates::filter() {
    std::vector<std::shared_ptr<DO_Mates>> rows;
    for (const DO_Mates& mate : lst_Mates_)
        if (OC_Information_Rules::matches(mate, filters_))
            rows.push_back(std::make_shared<DO_Mates>(mate));
    slh.Clear();
    slh.Add(rows);
}

void SLCH_Mates::Set_Data(const std::shared_ptr<DO_Mates>& mate) {
    mate_ = mate;
    txt_Code.set_text(mate->personid);
    txt_Group.set_text(mate->description);
    txt_User.set_text(OC_Information_Rules::full_name(*mate));
}

void SLCH_Mates::Btn_Select_OnClick() {
    // The cell keeps the colleague from its last Set_Data; before that there is none, and a tap
    // does nothing.
    if (mate_ && picker_)
        picker_->Selected_Mate(*mate_);
}
