// What the steps scene does besides moving among the steps: finishing, a step not done, the work order, the pending
// jobs, the documents and the label.

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/pop_up_entry.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/documents/open_repository.h"
#include "screens/operations/information/gh_oc_ot_edit.h"
#include "screens/operations/print/printer.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "screens/operations/steps/sh_oc_steps.h"
#include "screens/operations/steps/step_state.h"
#include "ui/scenes/navigation.h"

using Flush = IH_PJ_Sender_Functions::Manage_Maximo_States;

namespace {

// The count is read again on each call, so the lines logged before and after a change show whether
// it added or lost a report: with three stored, the editing of a work order logs "OC--Reportes
// antes de editar la OT: 3".
void log(const QString& text) {
    Debug_Handler::Debug_Message_Show(
        "OC-" + text + QString::number(DAO_OC_Report_Header::Select_Report_Headers().size()), Shared::modules::OC);
}

// The exception's own text goes to the log; the technician gets a fixed message marked as an
// error.
void tell_not_stored(const std::exception& error) {
    Debug_Handler::Debug_Message_Show(QString("OCFALLO") + error.what(), Shared::modules::OC);
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Answer_Not_Correct"))->mark_as(Dialog_Mark::error);
}

} // namespace

// Gives the warning itself, so a caller that gets true only has to return. It reads the open
// report without a null check, so there must be one.
bool SH_OC_Steps::work_order_forbids(bool for_not_done) const {
    const DO_OC_Report_Header& open = *Shared::Actual_Report_Header;
    const QString& state = open.validation_state;
    // A work order of which the device knows nothing forbids nothing.
    const auto order = DAO_OT::Select_OT_By_Workorder_Code(open.workorder_code);
    const bool ended = order && order->has_ended();
    // Marking a step as not done is the stricter case: only the two states named pass. Finishing
    // refuses only its own two. With "WAITING", for example, a report can be finished but a step
    // cannot be marked as not done. An order that has ended forbids both, whatever the state.
    const bool refused = for_not_done ? state != u"FULL_SERVICE_ROL" && state != u"CORRECT"
                                      : state == u"INCORRECT" || state == u"ERROR_NO_CONTROLED";
    if (!refused && !ended)
        return false;
    Pop_Up_Handler::Create_Warning(word("txt_Titulo_Aviso"), word("txt_Not_Valid_OT_Finish"), word("txt_Not_Valid_OT"));
    return true;
}

// Finishing.

void SH_OC_Steps::Btn_End_OnClick() {
    // The work order is asked about last because that check may put up a warning, which should
    // appear only when there is something to finish.
    if (busy_ || lst_report_row_.empty() || work_order_forbids(false))
        return;
    // Taken before the signature is captured, so that the step gets the time of the tap and not
    // that of the callback.
    const Date_Time tapped = Date_Time::now_utc();
    const int c = cnt_Row_;
    // A copy, so that its uid can still be given to finish_report() even if storing changes the
    // list.
    const VDO_OC_Report_Row step = lst_report_row_[size_t(c)];
    // A report sent back to be mended has its last step already: only its state changes.
    if (step.completed)
        return finish_report(step.report_row_uid);
    // Checked before finishing_ is set, so a step with something missing leaves no flag to undo.
    if (!is_filled(step))
        return;
    // Stays set on success, as the scene is then left. A failed store below and a failed
    // finish_report() clear it, so that the technician can try again.
    finishing_ = true;
    if (step.signature) {
        // The signature arrives in a callback. Until then busy_ turns away another tap on this
        // button or on the not-done one. The index and the time go along by value, so the answer
        // belongs to the step that was tapped.
        busy_ = true;
        pizarra.Take_Draw_Snapshot(
            owned(this, [this, c, tapped](const QImage& signature) { on_signature(c, false, signature, tapped); }));
        return;
    }
    // The shared row data may hold a photo even when the template has no photo option; it is not
    // passed on then.
    const QByteArray photo = step.template_row_photo_option ? Shared::Actual_Report_Row_Data->binary_photo : "";
    // The last step has to be stored before the report is finished; if that fails, the report
    // stays open.
    if (store(c, true, {}, photo, tapped))
        finish_report(step.report_row_uid);
    else
        finishing_ = false;
}

// The common end of a report: from a tap on the last step, from a report whose last step was
// already complete, and from a not-done step that leads nowhere. If the storage throws, the scene
// stays and nothing after it runs.
void SH_OC_Steps::finish_report(const QString& report_row_uid) {
    const QString report = Shared::Actual_Report_Header->report_header_uid;
    try {
        Operation_Work::finish(report);
        // Before the scene changes: the menu that follows lists what is left.
        Operation_Work::forget_withdrawn_template(report);
    } catch (const std::exception& error) {
        finishing_ = false;
        return tell_not_stored(error);
    }
    reload_header();
    // Has to come before leave_for_menu(), which clears the lists of pending jobs.
    Manage_Pending_Job(report_row_uid, int(Flush::SEND_ALL));
    leave_for_menu(true);
}

// Both flags are written on each call, as opposites, so none is left over from an earlier visit:
// finishing passes true, which sets from_OC_To_Sent and clears from_OC_To_Inprogress. They are set
// before the change of scene.
void SH_OC_Steps::leave_for_menu(bool to_sent) {
    Navigation::from_OC_To_Sent = to_sent;
    Navigation::from_OC_To_Inprogress = !to_sent;
    IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
    // Without this the dialog noted as open would be opened again on a later visit to the steps.
    forget_not_done_dialog();
    if (not_done_dialog_)
        not_done_dialog_->Destroy();
    Navigation::To_Previous_Scene();
}

void SH_OC_Steps::leave_taken_away() {
    // std::exchange gives back the old value: the first call gets false and goes on, later ones
    // get true and return, so the notice appears once however often the loss of the report is
    // noticed.
    if (std::exchange(taken_away_, true))
        return;
    // Nothing more may be stored on it while she reads the notice.
    busy_ = true;
    IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
    forget_not_done_dialog();
    if (not_done_dialog_)
        not_done_dialog_->Destroy();
    // The scene is left only when the notice is accepted, and for the menu by name, not for
    // whichever scene came before.
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Reasignado_Usuario"),
                                   [] { Navigation::To_Specific_Scene(App_Config::OC_Menu); });
}

// A step that cannot be done.

void SH_OC_Steps::Btn_Not_Done_OnClick() {
    if (busy_ || lst_report_row_.empty() || not_done_dialog_)
        return;
    // A tap starts an empty dialog. The clearing is done here because open_not_done_dialog()
    // leaves a kept photo and comment alone.
    forget_not_done_dialog();
    open_not_done_dialog();
}

// Needs a list that is not empty and a valid cnt_Row_; the callers see to that.
void SH_OC_Steps::open_not_done_dialog() {
    const QString step = lst_report_row_[size_t(cnt_Row_)].report_row_uid;
    // This member follows the dialog while the scene lives. The shared flag is written from it
    // only when the technician goes to the pending jobs, since it has to outlast the scene.
    not_realized_pop_up_Opened_ = true;
    Shared::Not_Realized_Step_Uid = step;
    // Before the pending-job screens take the technician away, the dialog is noted as open.
    const auto then_jobs = [this](bool machine_pending) {
        // then_jobs is called at once, with true and with false, and makes the callback for each
        // of the two buttons; the flag is read when the button is tapped.
        return owned(this, [this, machine_pending] {
            Shared::Not_Realized_Pop_Up_Opened = not_realized_pop_up_Opened_;
            open_pending_jobs(machine_pending);
        });
    };
    not_done_dialog_ = Pop_Up_Handler_Photo::Create_Comment_OC(
        word("txt_Not_Realized_Title"), word("txt_Not_Realized_Content"), true, true,
        {.accept = owned(
             this, [this](const QString& comment, const QImage& photo, bool pj_mandatory,
                          Pop_Up_Handler_Photo& dialog) { Accept_Not_Done(comment, photo, pj_mandatory, dialog); }),
         .photo = {},
         .cancel = owned(this, [this] { Cancel_Not_Realized(); }),
         .new_pending_job = then_jobs(true),
         .show_pending_jobs = then_jobs(false)});
    // Counted for the step the dialog was opened on, with the uid taken above.
    if (not_done_dialog_)
        not_done_dialog_->show_pending_job_count(pending_jobs_of(step));
}

/// The step stays as it was before the dialog: the photo taken for it is still on its button, and still its own. The
/// dialog's photo goes with the dialog.
void SH_OC_Steps::Cancel_Not_Realized() {
    not_realized_pop_up_Opened_ = false;
}

// Adds the step's temporary and stored jobs to the requests still held in memory. One temporary,
// two stored and one request to create make 4. The two request lists are counted whole, without
// looking at the uid.
int SH_OC_Steps::pending_jobs_of(const QString& report_row_uid) const {
    return int(DAO_Row_Pending_Job_Temporal::Select_Row_Pendings_Temporal_By_Row_Uid(report_row_uid).size() +
               DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uid(report_row_uid).size() +
               Shared::lst_Request_Pending_Jobs_Create.size() + Shared::lst_Request_Pending_Jobs_Modify.size());
}

// Each check that fails returns with the dialog still open, so nothing entered is lost; it is
// destroyed only once the step is stored.
void SH_OC_Steps::Accept_Not_Done(const QString& comment, const QImage& photo, bool pj_mandatory,
                                  Pop_Up_Handler_Photo& dialog) {
    log("-Reporstes al darle no realizado: ");
    const int c = cnt_Row_;
    const VDO_OC_Report_Row step = lst_report_row_[size_t(c)];
    const bool full_service = Shared::full_Service_Rol;
    // When a job is mandatory and there is none, only the full-service role gets past, and only
    // with a photo. When it is not mandatory, this check lets the step through.
    const bool with_job =
        pending_jobs_of(step.report_row_uid) > 0 || !pj_mandatory || (full_service && !photo.isNull());
    if (!with_job) {
        // With the full-service role this point is reached only when the photo is missing too, so
        // a warning about jobs would point to the wrong thing.
        if (!full_service)
            Pop_Up_Handler::Create_Warning(word("txt_Warning"), "", word("txt_Not_PJ_In_Not_Realized"));
        return;
    }
    // Both are required, for each role; a comment of blanks counts as empty.
    if (photo.isNull() || comment.trimmed().isEmpty())
        return; // the dialog has marked what is missing
    if (work_order_forbids(true))
        return;
    if (!store(c, false, comment, encode_jpeg(photo).toBase64(), Date_Time::now_utc()))
        return; // the dialog stays, with what was entered
    not_realized_pop_up_Opened_ = false;
    forget_not_done_dialog();

    // A blank uid means that no step follows this one, so the report ends here, whatever the
    // step's place in the list.
    if (step.following_row_uid.trimmed().isEmpty()) {
        dialog.Destroy();
        return finish_report(step.report_row_uid);
    }
    // The template sends the technician on to another step, in the return to service.
    try {
        // The step is already stored by now, so a failure is told but does not hold back the move
        // to the next step.
        Operation_Work::enter_commissioning(Shared::Actual_Report_Header->report_header_uid);
    } catch (const std::exception& error) {
        tell_not_stored(error);
    }
    reload_header();
    // A negative target means that the step was not found, and the next one is taken, held within
    // the list: of five steps, index 1 goes to 2, while index 4 stays at 4.
    const int target = Step_Rules::jump_target(lst_report_row_, step.following_row_uid);
    cnt_Row_ = target >= 0 ? target : std::min(c + 1, int(lst_report_row_.size()) - 1);
    // Goes by the copied step, since cnt_Row_ already points to the new one.
    Manage_Pending_Job(step.report_row_uid, int(Flush::SEND_ALL));
    Draw_Row();
    dialog.Destroy();
}

// Pending jobs.

void SH_OC_Steps::open_pending_jobs(bool machine_pending) {
    // Jobs can be opened only on a work order in the state "CORRECT"; any other gets the warning
    // at the end.
    if (validation_state_is_correct()) {
        const auto entries = Modules::all<Pending_Jobs_Pop_Up>();
        if (entries.empty())
            return;
        // Captured by the callback, so that the dialog's count is for the step the jobs were
        // opened on, while the redraw goes by the step then shown.
        const QString uid = lst_report_row_[size_t(cnt_Row_)].report_row_uid;
        if (auto stored = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(uid))
            Shared::PJ_Row = std::make_shared<DO_OC_Report_Row>(std::move(*stored));
        Shared::From_APP_To_Pending_Jobs = true;
        if (machine_pending)
            Shared::Where_Pending_Job_Came_From = App_Config::OC_Pasos;
        entries.front().open(machine_pending, Shared::from_Where::answer, owned(this, [this, uid] {
                                 // Still here: the dialog, if open, stays so without being noted for a return.
                                 Shared::Not_Realized_Pop_Up_Opened = false;
                                 draw_pending_jobs(lst_report_row_[size_t(cnt_Row_)]);
                                 if (not_done_dialog_)
                                     not_done_dialog_->show_pending_job_count(pending_jobs_of(uid));
                             }));
        return;
    }
    // The dialog's button has just noted it as open for a return. The scene is not left after all,
    // so the note is withdrawn.
    Shared::Not_Realized_Pop_Up_Opened = false;
    Pop_Up_Handler::Create_Warning(word("txt_Titulo_Aviso"), word("txt_Not_Valid_OT_PJ_Btn"), word("txt_Not_Valid_OT"));
}

// No open report counts as not correct. "FULL_SERVICE_ROL" is not enough here, although it lets a
// step be marked as not done.
bool SH_OC_Steps::validation_state_is_correct() const {
    return Shared::Actual_Report_Header && Shared::Actual_Report_Header->validation_state == u"CORRECT";
}

void SH_OC_Steps::Btn_New_Pending_Job_OnClick() {
    if (!lst_report_row_.empty())
        open_pending_jobs(true);
}

void SH_OC_Steps::Btn_Show_Pending_Jobs() {
    if (!lst_report_row_.empty())
        open_pending_jobs(false);
}

// The work order.

void SH_OC_Steps::Btn_Editar_Num_OT_On_Click() {
    if (!Shared::Actual_Report_Header)
        return;
    log("-Reportes antes de editar la OT: ");
    GH_OC_OT_Edit::Open(Shared::Actual_Report_Header->workorder_code, Shared::Actual_Report_Header->machine_uid,
                        owned(this, [this](const QString& number, bool picked) { Edit_OT_Number(number, picked); }));
}

void SH_OC_Steps::Edit_OT_Number(const QString& number, bool picked) {
    // Looked at again because this runs as the editor's answer, by which time the report may no
    // longer be open.
    if (!Shared::Actual_Report_Header)
        return;
    try {
        // Stored first: if this throws, the number and state on screen stay as they were.
        Operation_Work::change_work_order(Shared::Actual_Report_Header->report_header_uid, number, picked);
    } catch (const std::exception& error) {
        return tell_not_stored(error);
    }
    reload_header();
    // Shows the number from the reloaded header, not the text that was passed in.
    txt_OT_Num.set_text(Shared::Actual_Report_Header->workorder_code);
    // A number picked from Maximo's list is taken as correct at once. A typed one is "WAITING"
    // with a connection and "OFFLINE" without.
    Set_OT_Actual(picked ? "CORRECT" : ConnectionManager::Connected() ? "WAITING" : "OFFLINE");
    if (!lst_report_row_.empty())
        draw_pending_jobs(lst_report_row_[size_t(cnt_Row_)]);
    log("-Reportes despues de editar la OT: ");
}

void SH_OC_Steps::Btn_Retry_Validation_OT_OnClick() {
    // Hidden before the data is sent, so that one tap asks for one check.
    pnl_Retry_OT_Validating.hide();
    if (Shared::Actual_Report_Header)
        Work_Order_Check::Instance().Send_OT_Validation_Data(*Shared::Actual_Report_Header);
}

// Documents, the description and the label.

void SH_OC_Steps::Btn_Open_Documentation() {
    if (Shared::Actual_Report_Header)
        DAO_KEL_repository::Open_Repository(
            DAO_KEL_repository::Select_Repository_By_Id(Shared::Actual_Report_Header->repository_id));
}

void SH_OC_Steps::Btn_Go_To_Documentation_OnClick() {
    Navigation::To_Next_Scene(App_Config::KEL_Documentos);
}

void SH_OC_Steps::Btn_Step_Description() {
    if (lst_report_row_.empty())
        return;
    // cnt_Row_ counts from zero and the title from one: index 2 is shown as 3 after the report's
    // name.
    Pop_Up_Handler::Create_Aceptar(Shared::Actual_Report_Header->report_header_name + "  " +
                                       QString::number(cnt_Row_ + 1),
                                   lst_report_row_[size_t(cnt_Row_)].report_row_description);
}

void SH_OC_Steps::Btn_Print_OnClick() {
    if (lst_report_row_.empty())
        return;
    // The callback has to close the dialog, which exists only once Create_Printer() has returned;
    // the shared holder lets it find the dialog later.
    auto dialog = std::make_shared<Dialog>();
    *dialog =
        Pop_Up_Handler::Create_Printer(word("txt_Page_Number_Printer_Title"), word("txt_Page_Number_Printer_Content"),
                                       owned(this, [this, dialog](const QString& copies) {
                                           if (*dialog)
                                               (*dialog)->Destroy();
                                           // Text that is not a number becomes 0 copies. The step
                                           // number counts from one.
                                           Printer::Instance().Print(copies.toInt(), cnt_Row_ + 1);
                                       }));
}
