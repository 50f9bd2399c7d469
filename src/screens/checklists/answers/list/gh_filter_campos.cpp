/*
 * Connects the filter buttons, the fold commands and the event of stored answers to a
 * `Display_List`, and puts what it lists on the scroll panel. Folding and filtering change the
 * list's state first and then call `Pintar`, which hands over all the items. `Update_Title`
 * instead redraws as little as the stored answer allows. `Init` loads the checklist that the other
 * methods work on.
 */
#include "screens/checklists/answers/list/gh_filter_campos.h"

#include "core/owned.h"
#include "core/words.h"
#include "modules/checklists/rules/cld_tools.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/cells/slch_cld_answer_row.h"
#include "screens/checklists/answers/cells/slch_cld_information.h"
#include "screens/checklists/answers/cells/slch_cld_title.h"
#include "screens/checklists/answers/filters/ih_cld_listables.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

GH_Filter_Campos::GH_Filter_Campos() {
    pnl_Scroll.add_cell<SLCH_CLD_Title>("Checklists/TitleCell.qml", this);
    pnl_Scroll.add_cell<SLCH_CLD_SubTitle>("Checklists/SubtitleCell.qml");
    pnl_Scroll.add_cell<SLCH_CLD_Information>("Checklists/InformationCell.qml");
    pnl_Scroll.add_cell<SLCH_CLD_Answer_Row>("Checklists/QuestionCell.qml");

    for (GH_Filter_Campos_Item* button : filter_buttons())
        button->on_click([this, button] { open_choices(button->filter()); });

    connect(&Answer_Events::Instance(), &Answer_Events::stored, this, &GH_Filter_Campos::Update_Title);
}

void GH_Filter_Campos::Init(const QString& header_uid) {
    list_.load(header_uid);
    if (CLD_Tools::Get_Corrupt_Child(list_.rows()))
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Child_Blocked"))->mark_as(Dialog_Mark::warning);
    // Coming from the pending jobs, the scene scrolls to a row next. Under a folded title that row
    // would have no place to scroll to.
    if (!Navigation::from_Pending_Jobs)
        list_.fold_all();
    Check_Paint_Filter();
    Pintar();
}

int GH_Filter_Campos::filters_in_force() const {
    // Counts filters, not choices: three zones and one status make 2.
    return int(std::ranges::count_if(all_row_filters, [](Row_Filter each) { return !choices_of(each).isEmpty(); }));
}

int GH_Filter_Campos::Get_Next_Answer_Row_To_Show(const DO_CLD_Answer_Row& row) const {
    return pnl_Scroll.index_of(row.Answer_row_uid);
}

void GH_Filter_Campos::go_to(int place) {
    if (place >= 0 && place < pnl_Scroll.Get_Data_Count())
        pnl_Scroll.Go_To_List_Item(place);
}

void GH_Filter_Campos::toggle_fold(const DO_CLD_Answer_Group& title) {
    list_.toggle_fold(title);
    Pintar();
}

void GH_Filter_Campos::Btn_Plegar_Todo() {
    list_.fold_all();
    Pintar();
    pnl_Scroll.Go_Scroll_Position(0);
}

void GH_Filter_Campos::Btn_Borrar_Todo_OnClcik() {
    std::ranges::for_each(all_row_filters, clear_choices);
    Update_Filter();
}

std::array<GH_Filter_Campos_Item*, 4> GH_Filter_Campos::filter_buttons() {
    return {&Filter_Conjunto, &Filter_Zonas, &Filter_Resolution_Priority, &Filter_Answer};
}

void GH_Filter_Campos::open_choices(Row_Filter filter) {
    // The options are worked out from the list, so pending jobs or photos that have changed since
    // it was loaded must be read first.
    list_.read_states();
    IH_CLD_Listables::Open_CLD_Ilistables(filter, options_of(filter, list_),
                                          owned(this, &GH_Filter_Campos::Update_Filter));
}

void GH_Filter_Campos::Update_Filter() {
    list_.Update_Colour_Dictionary();
    Check_Paint_Filter();
    Pintar();
}

void GH_Filter_Campos::Check_Paint_Filter() {
    for (GH_Filter_Campos_Item* button : filter_buttons())
        button->show_choices();
    emit filters_changed();
}

void GH_Filter_Campos::Update_Title(const Answer_Rows& stored, bool from_editor) {
    // The first row decides how to redraw, although all of them are taken in; `stored` must not be
    // empty.
    const DO_CLD_Answer_Row& answered = stored.front();
    // Taken before any repaint, which may leave the row without a place.
    const int place = Get_Next_Answer_Row_To_Show(answered);
    list_.take(stored);

    // Its dependants may stand under any title.
    if (answered.Has_dependencies)
        list_.Update_Colour_Dictionary();
    else
        list_.Update_Colour_Dictionary(answered);

    // A row answered in the list stays under the finger, even when it no longer passes the status filter.
    if (from_editor && !Shared::Lst_Answer_Filter_Selected.empty()) {
        Pintar();
        go_to(place);
    } else if (answered.Has_dependencies) {
        // Rows that depend on this one may appear or vanish, so replacing single cells is not
        // enough.
        Pintar();
    } else if (const auto title = list_.Get_Title_By_Answer_Row(answered); title && place >= 0) {
        // Two cells are enough here: the row, and the title whose counts it has changed.
        pnl_Scroll.Modify(list_.row(answered.Answer_row_uid));
        pnl_Scroll.Modify(title);
    } else {
        // With no place or no title there is no such pair to replace.
        pnl_Scroll.Refresh();
    }
}

void GH_Filter_Campos::Pintar() {
    pnl_Scroll.Add_NoRepaint(list_.Pintar());
}
