/*
 * Holds the checklists shown in the menu, their total and the ways on to two other scenes. No
 * separate copy is kept: a refresh takes the checklists out of the list, updates their percentages
 * and puts them back. Methods that may change the number of entries update the total last, as it
 * counts what the list then holds.
 */
#include "screens/checklists/menu/gh_checklist_menu.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/completion.h"
#include "screens/checklists/menu/slch_cld_answer_header.h"
#include "ui/scenes/navigation.h"

GH_Checklist_Menu::GH_Checklist_Menu() {
    pnl_Scroll.add_cell<SLCH_CLD_Answer_Header>("Checklists/ChecklistCell.qml", this);
    btn_PendingJob.set_enabled(Navigation::is_installed(App_Config::Pending_Jobs_List));
    btn_Conflictos.set_enabled(Navigation::is_installed(App_Config::Pending_Conflict_List));
}

void GH_Checklist_Menu::Update_CLD_Answer_Header(const Answer_Headers& lst, bool filtered) {
    pnl_Scroll.Clear();
    pnl_Scroll.Add(lst);
    // The text depends on filtered alone, so it is set even when lst has entries.
    pnl_Scroll.set_text(word(filtered ? "txt_CLD_Menu_No_Match" : "txt_CLD_Menu_Empty"));
    Update_Total_Header_Text();
}

void GH_Checklist_Menu::Refresh_Checklist_Lst() {
    // Questions that have just been downloaded may come with answers.
    Answer_Headers listed;
    for (const auto& header : pnl_Scroll.Get_Data<DO_CLD_Answer_Header>())
        listed.push_back(*header);
    // The percentages are updated on copies, which have to go back into the list before Refresh()
    // can show them.
    DAO_CLD_Answer_Header::update_percentages(listed);
    pnl_Scroll.Add_NoRepaint(listed);
    pnl_Scroll.Refresh();
}

void GH_Checklist_Menu::remove(const QString& header_uid) {
    pnl_Scroll.Delete(header_uid);
    Update_Total_Header_Text();
}

void GH_Checklist_Menu::Btn_PendingJob_OnClick() {
    Navigation::To_Next_Scene(App_Config::Pending_Jobs_List);
}

void GH_Checklist_Menu::Btn_Go_To_Conflictos() {
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}

void GH_Checklist_Menu::Update_Total_Header_Text() {
    txt_Total.set_text(word("txt_Total") + QString::number(pnl_Scroll.Get_Data_Count()));
}
