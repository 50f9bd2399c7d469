/*
 * Keeps the open job editor in step with three sources: rows that are downloaded, answers to
 * queued writes, and the editor's own saves. `Start` subscribes to them and fills the editor from
 * the mode and job left in `Shared`. After that `Data_Update`, `follow` and `new_data` each decide
 * whether the news is of the job shown, mostly by re-reading the store instead of trusting the
 * event's contents. The job shown is identified by the editor's write key and ticket id, and
 * `open_ticketuid_` must follow them, because attachments are asked for by it.
 */
#include "screens/pending_jobs/editor/ih_pending_job.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/shared.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "modules/pending_jobs/views/vdo_conflict.h"
#include "screens/pending_jobs/editor/job_form.h"
#include "screens/pending_jobs/editor/job_views.h"
#include "ui/scenes/navigation.h"

namespace {

/// Where a new job of the open operation is, and the technology of its turbine's model.
struct Operation_Place {
    QString workorder;
    QString location_description;
    QString technology;
    QString machine_code;
};

// None only when no operation report is open. Farm and turbine may each be missing: the place then
// still has its work order, but without a turbine both `machine_code` and `technology` stay empty,
// so callers must accept a partial place.
std::optional<Operation_Place> place_in_operation() {
    const auto report = Operation_Reports::get().open_report();
    if (!report)
        return std::nullopt;
    Operation_Place place{.workorder = report->workorder_code};
    const auto farm = DAO_KEL::Select_Class_Object_By_Uid<DO_KEL_deployment>(report->deployment_uid);
    const auto turbine = DAO_KEL::Select_Machine_By_Uid(report->machine_uid);
    place.location_description =
        (farm ? farm->Deployment_txt : QString()) + ' ' + (turbine ? turbine->Machine_txt : QString());
    if (!turbine)
        return place;
    place.machine_code = turbine->Machine_Code;
    place.technology = technology_of_turbine(turbine->Machine_Code);
    return place;
}

/// Whether Maximo has the job that the write is of: a new job has no ticket, or one of the device's own.
bool has_ticket(const Pending_Write_Data& write) {
    // An underscore marks an id of the device's own: "1234" counts as a ticket, while "" and
    // "12_34" do not.
    return !write.Ticketid.isEmpty() && !write.Ticketid.contains('_');
}

/// The job of a row of a changed class, by its ticket id.
std::optional<VDO_Pending> job_view(const QString& ticketid) {
    // Reads the job from the store, so the view is current even when what changed was one of its
    // material lines or its write, not the job row itself.
    const auto job = DAO_Pending::Get_Pending_By_Ticketid(ticketid);
    if (!job)
        return std::nullopt;
    VDO_Pending view = VDO_Pending::from(*job);
    view.pending_Type = VDO_Pending::Pending_Type::OT;
    return view;
}

} // namespace

void IH_Pending_Job::Start() {
    Data_Sync_Manager::Instance().Register_Observer(
        this, {"DO_Attach_Document", "DO_Pending", "DO_Pending_Materials", "DO_Attach_Document_Content"});
    Navigation::from_Pending_Jobs = true;
    Debug_Handler::Debug_Message_Show("OC-Reporstes en la pantalla del pendiente" +
                                          QString::number(Operation_Reports::get().count()),
                                      Shared::modules::OC);
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Pending_Job_OT, Shared::modules::ALM);

    // The content of the save is passed on, but `new_data` uses only whether there is one; the
    // list is ignored.
    editor.Mediator_Register([this](const std::optional<Job_Save>& save, const QVariantList&) { new_data(save); });
    editor.Hide_First_Pending();
    show_by_mode();

    // Only while this scene stands: a receiver that is gone is never called.
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this, &IH_Pending_Job::follow);
}

// Accepted and refused writes need steps of their own. The other three outcomes share one path,
// because it looks only at what the store holds now and not at how the write ended.
void IH_Pending_Job::follow(const std::shared_ptr<const Maximo_Write_Data>& write, Write_Outcome outcome) {
    switch (outcome) {
    case Write_Outcome::accepted: return write_accepted(write);
    case Write_Outcome::refused: return write_refused(write);
    case Write_Outcome::settled:
    case Write_Outcome::dropped:
    case Write_Outcome::given_up: return show_as_stored(write);
    }
}

// Fills the editor for the mode that the opening screen chose. `open_ticketuid_` is set only in
// the modes that open an existing job; in the others it keeps `all_rows`, since there is no ticket
// whose attachments could be followed.
void IH_Pending_Job::show_by_mode() {
    using Mode = Shared::Current_Pending;
    const VDO_Pending& row = Shared::Current_VDO_Pending;
    switch (Shared::Current_Pending_Enum) {
    case Mode::NEW_PJ_CLD: {
        if (!Shared::CLD_Answer_Header)
            return;
        const DO_CLD_Answer_Header& header = *Shared::CLD_Answer_Header;
        // Site and location are joined into the same form as a turbine's code: site "AB" and
        // location "01.02" give "AB.01.02".
        editor.Show_Pending(header.Workorder_code, header.Location_description, header.Tecnologia,
                            header.Siteid + '.' + header.Location);
        return;
    }
    case Mode::NORMAL:
        editor.Show_VDO_Pending(row);
        open_ticketuid_ = row.ticketuid;
        return;
    // An edit of an existing job has a `job_id` and so a ticket uid to follow. A new job still in
    // the queue has none, and `open_ticketuid_` is left alone.
    case Mode::WRITE:
        editor.Show_Write_Pending(row, false);
        if (!row.job_id.isEmpty())
            open_ticketuid_ = row.ticketuid;
        return;
    case Mode::PENDING_MASTER: {
        // By where the job is raised, as the panel decides: a checklist's header may outlive its scene.
        if (Navigation::Get_PJ_Type_By_Scene_Tracker() == Shared::PJ_Types::CLD) {
            if (Shared::CLD_Answer_Header)
                editor.Show_Pending_Master(Shared::CLD_Answer_Header->Tecnologia);
            return;
        }
        // With no operation report open, the master is still shown, with an empty technology.
        const auto place = place_in_operation();
        editor.Show_Pending_Master(place ? place->technology : QString());
        return;
    }
    case Mode::CONFLICT: {
        // The refused write as it is stored, to be corrected and sent again under its key and request.
        const auto refused = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(row.PK);
        if (!refused)
            return editor.Show_Write_Pending(row, true);
        editor.Show_Conflict_Pending(*refused);
        if (!row.job_id.isEmpty())
            open_ticketuid_ = row.ticketuid;
        return;
    }
    case Mode::NEW_PJ_OC: {
        const auto place = place_in_operation();
        if (place)
            editor.Show_Pending(place->workorder, place->location_description, place->technology, place->machine_code);
        return;
    }
    case Mode::NEW_MODULE: return;
    }
}

// Without a save the editor no longer stands for a ticket, so the uid is reset. With one, the
// queued write is read back under the editor's key, which must already be that of the new write;
// if none is queued, nothing changes.
void IH_Pending_Job::new_data(const std::optional<Job_Save>& save) {
    if (!save) {
        open_ticketuid_ = all_rows;
        return;
    }
    const auto write = DAO_Write_Saved_Data::Get_Pending_Write_By_PK(editor.pk());
    if (write)
        editor.New_Write_Pending(view_of_write(*write, true));
}

QStringList IH_Pending_Job::Get_Data_Types() const {
    return {"DO_Attach_Document", "DO_Pending", "DO_Attach_Document_Content"};
}

// Only attachments are narrowed to the open ticket. Jobs are asked for without a filter, which is
// why `Data_Update` compares each one's ticket id itself.
QStringList IH_Pending_Job::Get_Data_Ids(const QString& type) const {
    if (type == "DO_Attach_Document_Content" || type == "DO_Attach_Document")
        return {open_ticketuid_};
    return {all_rows};
}

// The first row's type decides how the whole list is handled, and rows of another type in it are
// skipped by the casts. Deleted rows arrive here too, through `Data_Deleted`.
void IH_Pending_Job::Data_Update(const Row_List& rows) {
    if (rows.empty())
        return;
    const QString& shown = editor.ticket_id();
    const DO* first = rows.front().get();
    if (dynamic_cast<const DO_Pending*>(first)) {
        for (const auto& row : rows)
            if (const auto* job = dynamic_cast<const DO_Pending*>(row.get()); job && job->Ticketid == shown) {
                VDO_Pending view = VDO_Pending::from(*job);
                view.pending_Type = VDO_Pending::Pending_Type::OT;
                editor.Data_Update_VDO(view);
            }
    } else if (dynamic_cast<const DO_Pending_Materials*>(first)) {
        // A job without a ticket id has no downloaded lines. Without this check, lines whose own
        // id is empty would match it.
        if (shown.isEmpty())
            return;
        // A changed line is only a signal: the job is read again from the store and shown from
        // there.
        for (const auto& row : rows)
            if (const auto* line = dynamic_cast<const DO_Pending_Materials*>(row.get());
                line && line->Ticketid == shown)
                if (const auto view = job_view(shown))
                    editor.Data_Update_VDO(*view);
    } else if (dynamic_cast<const DO_Attach_Document_Content*>(first)) {
        for (const auto& row : rows)
            if (const auto* content = dynamic_cast<const DO_Attach_Document_Content*>(row.get()))
                editor.Data_Update_Attach(content->Ownerid);
    } else if (dynamic_cast<const DO_Attach_Document*>(first)) {
        for (const auto& row : rows)
            if (const auto* document = dynamic_cast<const DO_Attach_Document*>(row.get()))
                editor.Data_Update_Attach(document->Ownerid);
    }
}

// With a ticket, a write of the job matches whatever key it was queued under. Without one the key
// is the only identity, since two new jobs can both have an empty ticket id.
bool IH_Pending_Job::shows(const Pending_Write_Data& job) const {
    return has_ticket(job) ? job.Ticketid == editor.ticket_id() : job.PK == editor.pk();
}

// The write only tells which job to look up. The order of the checks matters: a queued edit wins
// over the downloaded job, and a job without a ticket closes the editor only once no queued write
// of it is found.
void IH_Pending_Job::show_as_stored(const std::shared_ptr<const Maximo_Write_Data>& write) {
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(write.get())) {
        // A correction that its own save has just settled is shown by that save.
        if (editor.saving() || !shows(*job))
            return;
        const auto queued = has_ticket(*job) ? DAO_Write_Saved_Data::Get_Pending_Write_By_Ticketid(job->Ticketid)
                                             : DAO_Write_Saved_Data::Get_Pending_Write_By_PK(job->PK);
        if (queued)
            return editor.Show_Write_Pending(view_of_write(*queued, false), false);
        if (!has_ticket(*job)) // a new job given up is no more: there is nothing left to show
            return Btn_Cerrar_PendignJob_OnClick();
        if (const auto view = job_view(job->Ticketid))
            editor.Data_Update_VDO(*view);
    } else if (const auto* attachment = dynamic_cast<const Attach_Write_Data*>(write.get())) {
        editor.Data_Update_Attach(attachment->Ownerid);
    }
}

void IH_Pending_Job::write_accepted(const std::shared_ptr<const Maximo_Write_Data>& write) {
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(write.get())) {
        // Compared by key and not through `shows`: an accepted creation already bears Maximo's
        // ticket, which the editor does not know until the next step.
        if (job->PK != editor.pk())
            return;
        // Must come before `show_taken`, which finds the job by the editor's ticket id. The uid is
        // moved only if the editor took the new ids.
        if (job->mode == Server_Config::Write_Mode::Create &&
            editor.Update_TicketID_by_PK(job->PK, job->Ticketid, job->Ticketuid))
            open_ticketuid_ = job->Ticketuid;
        show_taken(*job);
    } else if (const auto* attachment = dynamic_cast<const Attach_Write_Data*>(write.get())) {
        editor.Data_Update_Attach(attachment->Ownerid);
    }
}

/// Once Maximo has taken the queued write shown, and no newer edit of the job waits, the job is shown as Maximo has
/// it, as the list opens it. A form that she has changed since it was opened keeps what she typed, and only stops
/// saying that its changes wait.
void IH_Pending_Job::show_taken(const Pending_Write_Data& write) {
    // A write still queued under the same key is a newer edit, and replacing the form now would
    // hide it.
    if (!editor.general.keys().is_write || DAO_Write_Saved_Data::Get_Pending_Write_By_PK(write.PK))
        return;
    const auto view = job_view(editor.ticket_id());
    // Either there is no downloaded job to show yet or the form was touched. Both keep the form
    // and only clear its waiting state.
    if (!view || !editor.general.Shows_Write_Untouched())
        return editor.general.Taken_By_Maximo();
    open_ticketuid_ = view->ticketuid;
    editor.Show_VDO_Pending(*view);
}

void IH_Pending_Job::write_refused(const std::shared_ptr<const Maximo_Write_Data>& write) {
    // Done for a refused write of any kind, before it is known whether it concerns the job shown.
    editor.Refresh_Attachments();
    const auto* job = dynamic_cast<const Pending_Write_Data*>(write.get());
    if (!job)
        return;
    if (!shows(*job))
        return;
    // The job may be shown as downloaded while a change of it made elsewhere was on its way: the refusal is that one.
    VDO_Pending refused = editor.actual().PK == job->PK ? editor.actual() : view_of_write(*job, true);
    // Fills in the ticket only where the view lacks it, and not with an id of the device's own, so
    // a refused creation still appears as a job without a number.
    if (refused.job_id.isEmpty() && !job->Ticketid.contains('_'))
        refused.job_id = job->Ticketid;
    editor.Show_Write_Pending(refused, true);
}

// Also called by `show_as_stored` when a new job is given up, so it must work without a click. The
// editor is hidden before the scene is left.
void IH_Pending_Job::Btn_Cerrar_PendignJob_OnClick() {
    if (Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::CLD_Campos) ||
        Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::OC_Pasos))
        Debug_Handler::Debug_Message_Show("PJ-" + Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss.zzz"),
                                          Shared::modules::PJ);
    editor.Hide_Pending();
    Navigation::To_Previous_Scene();
}
