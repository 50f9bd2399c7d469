/*
 * Enables each button by whether its scene is installed, and on a press leaves in `Shared` what
 * the visited scene is to start from. Those fields are set before `jump_from_checklist`, because
 * that call begins the navigation.
 */
#include "screens/checklists/closing/checklist_jumps.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "modules/checklists/open_checklist.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/answers/entry/question_heading.h"
#include "screens/checklists/closing/closing.h"
#include "ui/scenes/navigation.h"

void Checklist_Jumps::Start() {
    btn_New_Pending_Job.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    btn_Pending_Jobs.set_enabled(Navigation::is_installed(App_Config::Pending_Jobs_List));
    btn_Operaciones_Criticas.set_enabled(Navigation::is_installed(App_Config::OC_Menu));
    btn_Conflict_Manager.set_enabled(Navigation::is_installed(App_Config::Pending_Conflict_List));
}

void Checklist_Jumps::Btn_NewPendignJob_OnClick() {
    // A job raised from here hangs on no row: one left from an earlier visit would take it, and wait for an answer
    // that is never given.
    Shared::PJ_Row = nullptr;
    Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_CLD;
    jump_from_checklist(App_Config::Pending_Job_OT);
}

void Checklist_Jumps::Btn_Go_To_Pending_Jobs() {
    // The answer scene sets this to true whenever it starts with an open checklist, so the false
    // lasts for this visit. Jumping to a new job leaves the flag as it is.
    Shared::From_APP_To_Pending_Jobs = false;
    Shared::location_Description = place_of(*Shared::CLD_Answer_Header);
    jump_from_checklist(App_Config::Pending_Jobs_List);
}

void Checklist_Jumps::Btn_Go_To_Operaciones_Criticas() {
    jump_from_checklist(App_Config::OC_Menu);
}

void Checklist_Jumps::Btn_Go_To_Conflict_Manager() {
    Shared::From_APP_To_Pending_Jobs = false;
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    jump_from_checklist(App_Config::Pending_Conflict_List);
}
