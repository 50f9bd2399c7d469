/*
 * Lists the refused writes on two tabs and takes each on to its correction or removal. The shared
 * page decides which list is shown and reloaded, and outlives the scene. A row holds a copy of its
 * write together with its key, so an edit reads the write again by that key and falls back to a
 * refresh when it is gone. Signals about changed writes, a confirmed removal and a resent
 * attachment all end in the same refresh, which keeps the numbers on the tabs in step with the
 * lists.
 */
#include "screens/pending_jobs/conflicts/conflict_manager_mediator.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/views/vdo_conflict.h"
#include "modules/pending_jobs/write_back/conflict_actions.h"
#include "screens/pending_jobs/conflicts/ih_edit_attach_conflict.h"
#include "screens/pending_jobs/conflicts/slch_conflicts.h"
#include "screens/pending_jobs/editor/job_views.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

/// "Pendientes (2)", or the title alone when there are none.
QString tab_title(const char* key, qsizetype count) {
    return count > 0 ? word(key) + " (" + QString::number(count) + ')' : word(key);
}

} // namespace

// Each list is told which QML cell draws its row type before any rows are added.
Conflict_Manager_Mediator::Conflict_Manager_Mediator() {
    slh_Pending_Conflicts.add_cell<SLCH_Write_Pending>("PendingJobs/JobConflictCell.qml");
    slh_Attach_Conflicts.add_cell<SLCH_Attach_Conflict>("PendingJobs/AttachmentConflictCell.qml");
}

void Conflict_Manager_Mediator::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Pending_Conflict_List, Shared::modules::ALM);
    slh_Pending_Conflicts.set_text(word("txt_No_Job_Conflicts"));
    slh_Attach_Conflicts.set_text(word("txt_No_Attachment_Conflicts"));
    // The toggle is clicked to match the remembered page, and the tab's method is called to show
    // its list and load it.
    if (Shared::conflict_Page == Shared::Conflict_Page::Attach) {
        btn_Attach_Conflicts.Click();
        Btn_Attach_Conflicts();
    } else {
        btn_Pending_Conflicts.Click();
        Btn_Pending_Conflicts();
    }
    Update_Num_Conflicts();
    // Joined after the first load, so a change from here on refreshes lists that are already set
    // up.
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this, &Conflict_Manager_Mediator::refresh);
    Data_Sync_Manager::Instance().Register_Observer(this,
                                                    {"DO_Attach_Document", "DO_Attach_Document_Content", "DO_Pending"});
}

// The page is noted first, since refresh() and the next Start() go by it.
void Conflict_Manager_Mediator::Btn_Pending_Conflicts() {
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    slh_Pending_Conflicts.show();
    slh_Attach_Conflicts.hide();
    Load_Pending_Conflicts();
}

void Conflict_Manager_Mediator::Btn_Attach_Conflicts() {
    Shared::conflict_Page = Shared::Conflict_Page::Attach;
    slh_Pending_Conflicts.hide();
    slh_Attach_Conflicts.show();
    Load_Attach_Conflicts();
}

// Both numbers are renewed, but only the list on show is loaded; the other is loaded when its tab
// is tapped.
void Conflict_Manager_Mediator::refresh() {
    Update_Num_Conflicts();
    if (Shared::conflict_Page == Shared::Conflict_Page::Attach)
        Load_Attach_Conflicts();
    else
        Load_Pending_Conflicts();
}

void Conflict_Manager_Mediator::Load_Pending_Conflicts() {
    std::vector<std::shared_ptr<VDO_Write_Pending>> rows;
    for (const Pending_Write_Data& write : DAO_Write_Saved_Data::Get_Pending_Conflicts()) {
        auto row = std::make_shared<VDO_Write_Pending>(VDO_Write_Pending::from(write));
        // The id is the row's place in this list, 0 for the first, and changes between loads. The
        // write itself is known by its PK.
        row->id = int(rows.size());
        row->on_Click = [this](VDO_Conflict& conflict) { On_Conflict_Edit(conflict); };
        row->on_Delete = [this](VDO_Conflict& conflict) { On_Conflict_Delete(conflict); };
        rows.push_back(std::move(row));
    }
    // The old rows go only when the new ones are ready; without the Clear() each refresh would add
    // the same conflicts again.
    slh_Pending_Conflicts.Clear();
    slh_Pending_Conflicts.Add(rows);
}

void Conflict_Manager_Mediator::Load_Attach_Conflicts() {
    std::vector<std::shared_ptr<VDO_Attach_Conflict>> rows;
    // Read without their contents, which can be large and are not needed for a list;
    // On_Attach_Edit() fetches the one it opens.
    for (const Attach_Write_Data& write :
         DAO_Write_Saved_Data::Get_Attach_Conflicts_Without_Content(Owner_Table::job)) {
        auto row = std::make_shared<VDO_Attach_Conflict>(VDO_Attach_Conflict::from(write));
        row->id = int(rows.size());
        row->on_Click = [this](VDO_Conflict& conflict) { On_Attach_Edit(conflict); };
        row->on_Delete = [this](VDO_Conflict& conflict) { On_Conflict_Delete(conflict); };
        rows.push_back(std::move(row));
    }
    slh_Attach_Conflicts.Clear();
    slh_Attach_Conflicts.Add(rows);
}

void Conflict_Manager_Mediator::Update_Num_Conflicts() {
    // One refused work-order attachment and two of jobs give "(3)" on the tab, above a list of
    // two.
    const auto jobs = DAO_Write_Saved_Data::Get_Pending_Conflicts().size();
    // The work orders' attachments are counted too, though only the jobs' are listed here.
    const int attachments = DAO_Write_Saved_Data::Count_Attach_Conflicts(Owner_Table::work_order) +
                            DAO_Write_Saved_Data::Count_Attach_Conflicts(Owner_Table::job);
    btn_Pending_Conflicts.set_text(tab_title("txt_Job_Conflicts", qsizetype(jobs)));
    btn_Attach_Conflicts.set_text(tab_title("txt_Attachment_Conflicts", attachments));
}

// The list may be older than the table: a write that has gone since it was drawn leads to a
// refresh and not to the editor.
void Conflict_Manager_Mediator::On_Conflict_Edit(VDO_Conflict& conflict) {
    const auto stored = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(conflict.PK);
    if (!stored) {
        refresh();
        return;
    }
    // The editor reads these as its scene starts, so they are set before it is asked for.
    VDO_Pending job = view_of_write(*stored, true);
    job.is_conflict = true;
    Shared::Current_VDO_Pending = job;
    Shared::Current_Pending_Enum = Shared::Current_Pending::CONFLICT;
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

// Serves both lists. The kind of row is found out now, and it and the PK are copied into the
// callback, because a refresh may replace the row while the question is open.
void Conflict_Manager_Mediator::On_Conflict_Delete(VDO_Conflict& conflict) {
    const bool is_job = dynamic_cast<const VDO_Write_Pending*>(&conflict) != nullptr;
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_Advice"),
                                  owned(this, [this, is_job, PK = conflict.PK] {
                                      if (is_job)
                                          Conflict_Actions::discard_job(PK);
                                      else
                                          Conflict_Actions::discard_attachment(PK);
                                      refresh();
                                  }));
}

void Conflict_Manager_Mediator::On_Attach_Edit(VDO_Conflict& conflict) {
    // The list leaves the contents in the table; the editor takes the one that it needs.
    if (const auto stored = DAO_Write_Saved_Data::Get_Attach_Conflict_By_PK(conflict.PK))
        IH_Edit_Attach_Conflict::open(VDO_Attach_Conflict::from(*stored), owned(this, [this] { refresh(); }));
    else
        refresh();
}

void Conflict_Manager_Mediator::Btn_Back() {
    // The closing notice is left out when the scene to return to is one of these two.
    if (!Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::CLD_Campos) &&
        !Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::Pending_Jobs_List))
        Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Cargando"), word("txt_Message_Closing_Screen_Popup"));
    Navigation::To_Previous_Scene();
}
