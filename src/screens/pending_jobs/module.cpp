/*
 * Registers the pending job screens: it ties each scene name or template path to its QML file and
 * handler class. Scenes go by names from App_Config, while templates go by the path constant of
 * their own class, so registering and opening use the same string. It also publishes the row
 * pop-up's entry points and starts the two managers that tell the user what became of a write.
 */
#include "screens/pending_jobs/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "modules/pending_jobs/pop_up_entry.h"
#include "screens/pending_jobs/conflicts/conflict_manager_mediator.h"
#include "screens/pending_jobs/conflicts/ih_edit_attach_conflict.h"
#include "screens/pending_jobs/conflicts/ih_edit_pending_conflict.h"
#include "screens/pending_jobs/editor/ih_pending_job.h"
#include "screens/pending_jobs/list/pending_jobs_mediator.h"
#include "screens/pending_jobs/materials/ih_add_pending_material.h"
#include "screens/pending_jobs/notices/write_conflict_notice.h"
#include "screens/pending_jobs/notices/write_notices.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_classification.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_pop_up.h"
#include "screens/shell/shell_entries.h"
#include "ui/scenes/templates.h"

void install_pending_job_screens(Modules& modules) {
    modules.add(scene_entry<IH_Pending_Job>(App_Config::Pending_Job_OT, "PendingJobs/PendingJobScene.qml"));
    modules.add(scene_entry<Pending_Jobs_Mediator>(App_Config::Pending_Jobs_List, "PendingJobs/JobListScene.qml"));
    modules.add(
        scene_entry<Conflict_Manager_Mediator>(App_Config::Pending_Conflict_List, "PendingJobs/ConflictScene.qml"));
    modules.add(
        template_entry<IH_Edit_Attach_Conflict>(IH_Edit_Attach_Conflict::path, "PendingJobs/AttachmentConflict.qml"));
    modules.add(
        template_entry<IH_Edit_Pending_Conflict>(IH_Edit_Pending_Conflict::path, "PendingJobs/JobConflictEditor.qml"));
    modules.add(
        template_entry<IH_Add_Pending_Material>(IH_Add_Pending_Material::path, "PendingJobs/MaterialPicker.qml"));
    modules.add(template_entry<GH_Pending_Job_Pop_Up>(GH_Pending_Job_Pop_Up::path, "PendingJobs/RowJobs.qml"));
    modules.add(template_entry<GH_Pending_Job_Classification>(GH_Pending_Job_Classification::path,
                                                              "PendingJobs/PendingJobClassification.qml"));
    // Plain function pointers let a caller open the row pop-up or count a row's jobs through the
    // module entry, without including this screen's header.
    modules.add(Pending_Jobs_Pop_Up{.open = &GH_Pending_Job_Pop_Up::Open_Pending_Job_Pop_Up,
                                    .count = &GH_Pending_Job_Pop_Up::Count_Pending});
    // From home on, whatever scene is open hears what becomes of the user's changes.
    modules.add(template_entry<Write_Conflict_Notice>(Write_Conflict_Notice::path, "PendingJobs/WriteConflict.qml"));
    // The returned references are ignored on purpose: constructing the managers is what connects
    // them to Job_Events::write_changed and to scene loads. Until then, no accepted, dropped or
    // refused write would raise a notice.
    modules.add(On_Home_Start{[](QObject*) {
        Data_Write_OK_Manager::Instance();
        Data_Write_Conflict_Manager::Instance();
    }});
}
