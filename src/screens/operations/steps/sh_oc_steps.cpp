/*
 * Runs the scene in which a technician works through the steps of the open report. Start loads the
 * rows into lst_report_row_ and chooses cnt_Row_; from then on a move changes cnt_Row_ and calls
 * Draw_Row, which repaints the scene from that row. A tap on Next goes through a short pause to
 * Init_Next, which checks the step, stores it and leaves it; a signature step makes a detour
 * through a callback that delivers the drawing. The open report, the photo taken for the step and
 * the row used by the pending-job code live in Shared, so they outlast a visit to another scene.
 * The work-order state arrives separately, by signals and connection changes, and touches just the
 * work-order controls and the buttons that depend on them.
 */
#include "screens/operations/steps/sh_oc_steps.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/pop_up_entry.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "screens/operations/steps/step_state.h"
#include "sync/binaries/dao_binary.h"
#include "ui/capture/camera/ih_open_camera.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/scenes/navigation.h"

using namespace std::chrono_literals;
using Flush = IH_PJ_Sender_Functions::Manage_Maximo_States;

namespace {

// The text is followed directly by the number of report headers found in the database, so callers
// end it with a space or a colon. Each call runs that query.
void log(const QString& text) {
    Debug_Handler::Debug_Message_Show(
        "OC-" + text + QString::number(DAO_OC_Report_Header::Select_Report_Headers().size()), Shared::modules::OC);
}

// With no report open this is a null string, on which Set_OT_Actual returns at once.
QString validation_state() {
    return Shared::Actual_Report_Header ? Shared::Actual_Report_Header->validation_state : QString();
}

/// A picture of the instruction file store, as its file's bytes; none when it is not on the device.
QByteArray stored_picture(const QString& binary_uid) {
    // A step without a picture has a blank uid, which is answered here without a query.
    if (binary_uid.trimmed().isEmpty())
        return {};
    const auto file = DAO_Binary::Select_Binary_By_Binary_Uid(binary_uid, App_Config::DB_Instruction_Binary);
    // The store keeps the file as base64 text, while the picture controls take raw bytes.
    return file ? QByteArray::fromBase64(file->Binary) : QByteArray();
}

// Takes the text of the first match, or an empty string when nothing matches, so callers can join
// the result without a test.
QString first_text(Structure_Level level, const QString& uid) {
    const DAO_Listable::Choices found = DAO_Listable::Get_Listable_Data_By_Filter_And_Uid(level, uid);
    return found.empty() ? QString("") : found.front().Text;
}

} // namespace

SH_OC_Steps::~SH_OC_Steps() {
    Shared::IsStepsScene = false;
}

// The order matters: the rows are loaded before anything indexes them, the header is brought up to
// date before its work-order state is shown, and the step is drawn before its not-done dialog is
// opened again over it.
void SH_OC_Steps::Start() {
    Shared::IsStepsScene = true;
    Navigation::from_OC_To_Sent = false;
    // Leaving through the header or the breadcrumb drops what was raised on the step and not yet applied.
    // The jobs of a step already stored are not dropped: they are stored now if they can be.
    const auto drop_deferred = [this] {
        // Owed jobs are stored before the lists are cleared. A failure is only logged, so that it
        // does not block the way out.
        if (!jobs_owed_.isEmpty())
            try {
                store_owed_jobs();
            } catch (const std::exception& error) {
                log(QString("FALLO") + error.what() + " ");
            }
        IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
        forget_not_done_dialog();
    };
    // The lambda is captured by copy, because it is a local of Start and the handlers run long
    // after Start has returned.
    header.on_return([drop_deferred] {
        drop_deferred();
        Navigation::To_Specific_Scene(App_Config::BV_Home);
    });
    // A move to another scene leaves the raised jobs alone, so that a visit to the pending-job or
    // documentation screens can come back to them.
    connect(&header.path, &IH_Path::leaving_for, this, [drop_deferred](const QString& scene) {
        if (scene == App_Config::OC_Menu || scene == App_Config::BV_Home)
            drop_deferred();
    });
    connect(&tgl_OC_Verify, &Toggle::toggled, this, [this] { Tgl_OC_Verified_OnValueChanged(); });
    tgl_OC_Verify.set_text(word("txt_OC_Step_Verified"));
    // The mark set by is_filled goes with the first stroke. Wiping the drawing does not bring it
    // back; the next check does.
    connect(&pizarra, &Pizarra::drawing_changed, this, [this] {
        if (pizarra.has_strokes())
            pizarra.set_invalid(false);
    });

    // The header is tested first because load_steps dereferences it. On this way out the
    // work-order signals stay unconnected and the scene is not registered as a connection
    // observer.
    if (!Shared::Actual_Report_Header || !load_steps()) {
        // A report has at least one step; one without is no report to carry on.
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_OC_No_Steps"), [] {
            Navigation::To_Previous_Scene();
        })->mark_as(Dialog_Mark::warning);
        btn_OC_Next.hide();
        btn_OC_Not_Done.hide();
        btn_Documentation.hide();
        btn_Go_To_Documentation.hide();
        return;
    }
    const DO_OC_Report_Header& open = *Shared::Actual_Report_Header;
    // A finished report that is opened again counts as resumed. One in commissioning does so only
    // if its first uncompleted step has order 1: with order 1 completed and order 2 open, it is
    // left as it is. The test against end() must come before the dereference, since all steps may
    // be completed.
    const auto first_open = std::ranges::find_if(lst_report_row_, [](const auto& step) { return !step.completed; });
    if (open.report_status_uid == Shared::Report_Status_Finished_OK ||
        (open.report_status_uid == Shared::Report_Status_Commissioning && first_open != lst_report_row_.end() &&
         first_open->report_row_order == 1)) {
        // If this fails the scene still opens, with the header as it was in memory.
        try {
            Operation_Work::mark_resumed(open.report_header_uid);
            reload_header();
        } catch (const std::exception& error) {
            log(QString("FALLO ") + error.what() + " ");
        }
    }
    // The stored state is applied first and may then be overridden. The full-service role wins
    // over everything; without a connection any state but CORRECT is shown as OFFLINE, so a report
    // stored as INCORRECT opens with the offline icon, while a confirmed one keeps its own.
    Set_OT_Actual(validation_state());
    if (Shared::full_Service_Rol)
        Set_OT_Actual("FULL_SERVICE_ROL");
    else if (!ConnectionManager::Connected() && validation_state() != u"CORRECT")
        Set_OT_Actual("OFFLINE");
    ConnectionManager::Instance().Register_Connection_Observer(this);

    Work_Order_Check& checks = Work_Order_Check::Instance();
    // The checker is shared between reports, so answers about another report are ignored. The
    // header is reloaded before the state is applied, because Set_OT_Actual takes the work-order
    // code from it.
    connect(&checks, &Work_Order_Check::checked, this, [this](const QString& report, const QString& state) {
        if (!Shared::Actual_Report_Header || Shared::Actual_Report_Header->report_header_uid != report)
            return;
        reload_header();
        Set_OT_Actual(state);
    });
    connect(&checks, &Work_Order_Check::work_order_ended, this, [](const QString& report, const QString&) {
        if (Shared::Actual_Report_Header && Shared::Actual_Report_Header->report_header_uid == report)
            Pop_Up_Handler::Create_Warning_OT(word("txt_btn_Information"), word("txt_OT_Status_Not_Valid_CLD"),
                                              word("txt_OT_Status_Not_Valid_CLD2"),
                                              word("txt_OT_Status_Not_Valid_CLD3"));
    });
    connect(&IH_OC_Sender::Instance(), &IH_OC_Sender::report_closed, this, [this](const QString& report) {
        if (Shared::Actual_Report_Header && Shared::Actual_Report_Header->report_header_uid == report)
            leave_taken_away();
    });

    // Draw_Row clamps cnt_Row_ into the list, so the row read below for the not-done dialog
    // exists.
    cnt_Row_ = Step_Rules::initial_position(lst_report_row_);
    Draw_Row();
    set_pending_job_context();
    log("-Reportes en el primer paso: ");

    // The dialog of a step not done, left open for the pending-job screens, opens again as it was.
    if (Shared::Not_Realized_Pop_Up_Opened &&
        Shared::Not_Realized_Step_Uid == lst_report_row_[size_t(cnt_Row_)].report_row_uid)
        open_not_done_dialog();
    // Cleared whether or not the dialog was opened, so the request holds for one load of the
    // scene.
    Shared::Not_Realized_Pop_Up_Opened = false;
}

// Needs an open report. Returns false when the report has no rows, and Start then stops.
bool SH_OC_Steps::load_steps() {
    const DO_OC_Report_Header& open = *Shared::Actual_Report_Header;
    Shared::location_Description = first_text(Structure_Level::deployment, open.deployment_uid) + " " +
                                   first_text(Structure_Level::machine, open.machine_uid);
    lst_report_row_ = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Vdo(open.report_header_uid);
    header.show_context(first_text(Structure_Level::deployment, open.deployment_uid),
                        first_text(Structure_Level::machine, open.machine_uid), {open.report_header_name});
    return !lst_report_row_.empty();
}

// Replaces the header in memory with the stored one. If the database no longer has the report, the
// copy in memory stays as it was.
void SH_OC_Steps::reload_header() {
    if (!Shared::Actual_Report_Header)
        return;
    if (auto stored =
            DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(Shared::Actual_Report_Header->report_header_uid))
        Shared::Actual_Report_Header = std::move(*stored);
}

// A deployment or machine that is not found sets its filter to nullopt, so that the value of an
// earlier report does not linger.
void SH_OC_Steps::set_pending_job_context() {
    const DO_OC_Report_Header& open = *Shared::Actual_Report_Header;
    const auto first_of = [](Structure_Level level, const QString& uid) -> std::optional<DO_Listable> {
        DAO_Listable::Choices found = DAO_Listable::Get_Listable_Data_By_Filter_And_Uid(level, uid);
        if (found.empty())
            return std::nullopt;
        return std::move(found.front());
    };
    Shared::Actual_Deployment_Filter_From_Steps = first_of(Structure_Level::deployment, open.deployment_uid);
    Shared::Actual_Machine_Filter_From_Steps = first_of(Structure_Level::machine, open.machine_uid);
    Shared::From_APP_To_Pending_Jobs = true;
}

// Repaints everything from the row at cnt_Row_, and also prepares shared state: the photo kept for
// the step and the row the pending-job code works on. Whoever moves to another step or changes the
// current one has to call it afterwards.
void SH_OC_Steps::Draw_Row() {
    if (lst_report_row_.empty())
        return;
    // With five rows, a position of 7 becomes 4 and one of -1 becomes 0.
    cnt_Row_ = std::clamp(cnt_Row_, 0, int(lst_report_row_.size()) - 1);
    VDO_OC_Report_Row& step = lst_report_row_[size_t(cnt_Row_)];

    // A photo taken for this very step before a visit to another scene is taken up again; any other is dropped.
    auto& kept = Shared::Actual_Report_Row_Data;
    // The kept photo is copied out before the shared entry is replaced below. It counts only for
    // the same, still uncompleted step.
    const bool same_step = kept && kept->report_row_uid == step.report_row_uid && !step.completed;
    const QByteArray kept_photo = same_step ? kept->binary_photo : QByteArray();
    // The bytes are a base64 JPEG. If they do not decode, the image is null and the bytes are
    // dropped as well, so the picture that is_filled checks and the bytes that get stored agree.
    snap_OC_Photo_ = kept_photo.isEmpty() ? QImage() : QImage::fromData(QByteArray::fromBase64(kept_photo));
    // A fresh row carries over the uid and the photo alone, so no other field of the former step
    // comes along.
    VDO_OC_Report_Row carried;
    carried.report_row_uid = step.report_row_uid;
    carried.binary_photo = snap_OC_Photo_.isNull() ? QByteArray() : kept_photo;
    kept = std::move(carried);

    // The start time is set again each time an uncompleted step is drawn, so a step left and
    // revisited starts at its latest showing. It is UTC, and store passes it on with the answer.
    if (!step.completed)
        step.start_date = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT) + ".000";
    if (auto stored = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step.report_row_uid))
        Shared::PJ_Row = std::make_shared<DO_OC_Report_Row>(std::move(*stored));

    txt_Step_Number.set_text(QString("%1 / %2").arg(cnt_Row_ + 1).arg(lst_report_row_.size()));
    // The description is looked up when the row lacks it and then kept in the row, so later draws
    // need no query.
    if (step.group_description.isEmpty())
        if (const auto group = DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(step.report_group_uid))
            step.group_description = group->report_group_description;
    txt_Group.set_text(step.group_description);
    txt_OC_Description.set_text(step.report_row_description);

    tgl_OC_Verify.set_enabled(!step.completed);
    // A step completed as not done shows the toggle off, and locked like that of any completed
    // step.
    tgl_OC_Verify.set_checked(step.completed && step.report_row_accomplished);
    txt_Verify_Needed.set_visible(false);

    btn_OC_Photo.set_visible(step.template_row_photo_option);
    btn_OC_Photo.set_enabled(!step.not_done);
    btn_OC_Photo.set_invalid(false);
    // For a step done with a stored image the button becomes a viewer. Btn_OC_Camera_OnClick makes
    // the same test, and the two must stay alike or the caption and the action would differ.
    const bool shows_stored = step.completed && step.report_row_accomplished && !step.binary_Uid.isEmpty();
    btn_OC_Photo.set_symbol(shows_stored ? "image" : "photo_camera");
    // A photo just taken comes before the stored one; with neither, the picture of the previous
    // step is cleared.
    if (!snap_OC_Photo_.isNull())
        img_Btn_Photo.set_image(snap_OC_Photo_);
    else if (step.template_row_photo_option && !step.binary_photo.isEmpty())
        img_Btn_Photo.set_bytes(QByteArray::fromBase64(step.binary_photo));
    else
        img_Btn_Photo.clear();
    // Visibility and caption both depend on whether the picture is empty, so they are set after it
    // has been filled or cleared.
    img_Btn_Photo.set_visible(step.template_row_photo_option && !img_Btn_Photo.empty());
    btn_OC_Photo.set_text(word(shows_stored            ? "txt_OC_See_Photo"
                               : img_Btn_Photo.empty() ? "txt_OC_Take_Photo"
                                                       : "txt_OC_Retake_Photo"));

    btn_OC_Not_Done.set_visible(!step.completed);
    txt_Warning_Not_Realized.set_visible(step.not_done);
    txt_Warning_Not_Realized.set_text(word("txt_OC_Step_Not_Done") + " " + step.report_row_comment);
    btn_Print.set_visible(!step.signature);

    draw_picture(step);
    draw_signature(step);
    draw_pending_jobs(step);
    txt_OT_Num.set_text(Shared::Actual_Report_Header->workorder_code);
    Change_OT_Icon(validation_state());
    // Comes after the icon of the stored state, which would otherwise replace the role's icon on
    // every draw.
    if (Shared::full_Service_Rol)
        Set_OT_Actual("FULL_SERVICE_ROL");
    Show_Step_Buttons();
}

// The signature's bytes travel in the row itself, whereas the illustration is a uid that has to be
// looked up in the file store. Visibility follows what the row names, not whether the file was
// found.
void SH_OC_Steps::draw_picture(const VDO_OC_Report_Row& step) {
    // Only the step's own illustration, or its signature: never what the step before showed.
    if (!step.binary_signature.isEmpty())
        img_OC_Step.set_bytes(QByteArray::fromBase64(step.binary_signature));
    else if (!step.template_row_img.trimmed().isEmpty())
        img_OC_Step.set_bytes(stored_picture(step.template_row_img));
    else
        img_OC_Step.clear();
    img_OC_Step.set_visible(!step.binary_signature.isEmpty() || !step.template_row_img.trimmed().isEmpty());
}

// The pad is offered only while a signature is still needed; once stored, the signature appears as
// the step's picture. Strokes are not wiped here: on_signature and Btn_Return_OnClick do that
// before they redraw.
void SH_OC_Steps::draw_signature(const VDO_OC_Report_Row& step) {
    const bool to_sign = step.signature && step.binary_signature.isEmpty() && !step.completed;
    pnl_OC_Signature.set_visible(to_sign);
    pizarra.set_enabled(to_sign);
    pizarra.set_invalid(false);
    btn_Signature_Bin.set_visible(to_sign);
}

// Can be called from outside the scene, so it tolerates a list without rows.
void SH_OC_Steps::Update_Pending_Jobs_Counter() {
    if (!lst_report_row_.empty())
        draw_pending_jobs(lst_report_row_[size_t(cnt_Row_)]);
}

void SH_OC_Steps::draw_pending_jobs(const VDO_OC_Report_Row& step) {
    const auto entries = Modules::all<Pending_Jobs_Pop_Up>();
    // The buttons need a module that provides the pending-job pop-up; without one, or for the
    // full-service role, both are hidden.
    if (Shared::full_Service_Rol || entries.empty()) {
        btn_New_Pending_Jobs.hide();
        btn_Show_Pending_Jobs.hide();
        return;
    }
    const int count = entries.front().count();
    // New jobs can be raised until the step is completed, while the list stays reachable as long
    // as it holds something. A count of 3 adds " (3)" to the caption, and a count of 0 hides the
    // button.
    btn_New_Pending_Jobs.set_visible(!step.completed);
    btn_Show_Pending_Jobs.set_visible(count > 0);
    btn_Show_Pending_Jobs.set_selected(count > 0);
    btn_Show_Pending_Jobs.set_text(word("txt_Show_Pending_Jobs") + QString(" (%1)").arg(count));
}

// On the last step Next gives way to the finish button; on the first, Return is hidden.
void SH_OC_Steps::Show_Step_Buttons() {
    const Step_Rules::Buttons state = Step_Rules::buttons_at(cnt_Row_, int(lst_report_row_.size()));
    btn_OC_Return.set_visible(state != Step_Rules::Buttons::First);
    btn_OC_Next.set_visible(state != Step_Rules::Buttons::Last);
    btn_OC_Finalizar.set_visible(state == Step_Rules::Buttons::Last);
}

// WAITING has two faces: an hourglass with a connection, the offline icon without. Each recognised
// state enables the finish button, INCORRECT included; a null or unknown one returns early and
// leaves icon and button as they were.
void SH_OC_Steps::Change_OT_Icon(const QString& state) {
    const bool connected = ConnectionManager::Connected();
    if (state == u"CORRECT" || state == u"FULL_SERVICE_ROL") {
        img_OT_State.set_symbol("verified");
        img_OT_State.set_text(word("txt_OT_State_Correct"));
    } else if (state == u"INCORRECT" || state == u"ERROR_NO_CONTROLED") {
        img_OT_State.set_symbol("error");
        img_OT_State.set_text(word(state == u"INCORRECT" ? "txt_OT_State_Incorrect" : "txt_OT_State_Error"));
    } else if (state == u"WAITING" && connected) {
        img_OT_State.set_symbol("hourglass_top");
        img_OT_State.set_text(word("txt_OT_State_Waiting"));
    } else if (state == u"WAITING" || state == u"OFFLINE") {
        img_OT_State.set_symbol("cloud_off");
        img_OT_State.set_text(word("txt_OT_State_Offline"));
    } else {
        return;
    }
    btn_OC_Finalizar.set_enabled(true);
}

// Adjusts which work-order controls are offered, then hands the state on to Change_OT_Icon. An
// unknown state changes nothing. The code shown comes from the header in memory, so a caller with
// fresh data reloads the header first.
void SH_OC_Steps::Set_OT_Actual(const QString& state) {
    if (state.isNull())
        return;
    if (state == u"FULL_SERVICE_ROL") {
        btn_Editar_Num_OT.hide();
        btn_New_Pending_Jobs.hide();
        btn_Show_Pending_Jobs.hide();
    } else if (state == u"WAITING") {
        btn_Editar_Num_OT.hide();
    } else if (state == u"CORRECT" || state == u"INCORRECT" || state == u"OFFLINE" || state == u"ERROR_NO_CONTROLED") {
        btn_Editar_Num_OT.show();
        // The retry panel belongs to ERROR_NO_CONTROLED alone; the other accepted states hide it
        // below.
        pnl_Retry_OT_Validating.set_visible(state == u"ERROR_NO_CONTROLED");
    } else {
        return;
    }
    if (state != u"ERROR_NO_CONTROLED")
        pnl_Retry_OT_Validating.hide();
    if (Shared::Actual_Report_Header)
        txt_OT_Num.set_text(Shared::Actual_Report_Header->workorder_code);
    Change_OT_Icon(state);
}

void SH_OC_Steps::Change_Pnl_Downloading_OT_Status(bool status) {
    pnl_Downloading_OT.set_visible(status);
}

// WAITING is the one stored state whose icon depends on the connection. The arguments are not
// needed, because Change_OT_Icon asks for the connection itself.
void SH_OC_Steps::On_Connection_Changed(bool, const QString&) {
    if (validation_state() == u"WAITING")
        Change_OT_Icon("WAITING");
}

// Moving among the steps.

void SH_OC_Steps::Btn_Next_OnClick() {
    // Two separate waits are covered here: completion_ runs during the pause after a tap, and
    // busy_ holds while the signature image is awaited.
    if (busy_ || completion_.is_running())
        return;
    btn_OC_Next.set_enabled(false);
    // The step is dated as she taps, not as the pause ends.
    completion_ = complete_after_pause(Date_Time::now_utc());
}

// The tap time is taken by value because the coroutine outlives the call that started it.
// Exceptions are caught inside, so the button is enabled again after a failure too.
Routine SH_OC_Steps::complete_after_pause(Date_Time tapped) {
    co_await wait(100ms);
    try {
        Init_Next(tapped);
    } catch (const std::exception& error) {
        log(QString("FALLO") + error.what() + " ");
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Answer_Not_Correct"))->mark_as(Dialog_Mark::error);
    }
    btn_OC_Next.set_enabled(true);
}

// Decides by the state of the step. A step not done is tested before a completed one, because
// store marks it as completed as well; in the other order its own route would never be taken. An
// open step is checked, stored and left, or first sent to have its signature captured.
void SH_OC_Steps::Init_Next(const Date_Time& tapped) {
    log("-Reportes al pasar al siguiente paso: ");
    const int c = cnt_Row_;
    // A copy, since store changes the row in the list while this function still needs the step as
    // it was at the tap.
    const VDO_OC_Report_Row step = lst_report_row_[size_t(c)];
    const int last = int(lst_report_row_.size()) - 1;
    if (step.not_done) {
        // Taken up again: on to where it sends the technician.
        const int target = Step_Rules::after_not_done(lst_report_row_, c);
        // A target equal to the current position means there is no jump, so the scene goes on to
        // the next step, capped at the last. With six rows and c = 2, target 2 leads to 3 and
        // target 5 to 5.
        cnt_Row_ = target == c ? std::min(c + 1, last) : target;
        Manage_Pending_Job(step.report_row_uid, int(Flush::CANCEL));
        Draw_Row();
        return;
    }
    if (step.completed) {
        // If the owed jobs still cannot be stored this throws, the position does not move, and
        // complete_after_pause tells the technician. The next tap tries again.
        if (jobs_owed_ == step.report_row_uid)
            store_owed_jobs();
        cnt_Row_ = std::min(c + 1, last);
        Draw_Row();
        Manage_Pending_Job(step.report_row_uid, int(Flush::CANCEL));
        return;
    }
    if (!is_filled(step))
        return;
    // The bound is tested first, so the row after the last is never read; the last step therefore
    // never counts as a change of group.
    const bool change_group = c < last && lst_report_row_[size_t(c + 1)].report_group_uid != step.report_group_uid;
    if (step.signature) {
        // Stays set until on_signature runs, which blocks Next and Return although the Next button
        // itself is enabled again by then. The position, the group change and the tap time travel
        // with the callback.
        busy_ = true;
        pizarra.Take_Draw_Snapshot(owned(this, [this, c, change_group, tapped](const QImage& signature) {
            on_signature(c, change_group, signature, tapped);
        }));
        return;
    }
    // Draw_Row has set the shared row data for the step on screen, so it can be dereferenced here.
    // A step without the photo option is stored with no image.
    const QByteArray photo = step.template_row_photo_option ? Shared::Actual_Report_Row_Data->binary_photo : "";
    if (store(c, true, {}, photo, tapped))
        leave_done_step(c, change_group);
}

// The marks are set or cleared for every item on each check, so an item that has been put right
// loses its mark even while others are missing.
bool SH_OC_Steps::is_filled(const VDO_OC_Report_Row& step) {
    const Step_Rules::Step_State state{.verified = tgl_OC_Verify.checked(),
                                       .photo_required = step.template_row_photo_option,
                                       .has_photo = !snap_OC_Photo_.isNull(),
                                       .signature_required = step.signature,
                                       .is_signed = step.report_row_accomplished || pizarra.has_strokes()};
    // The missing items are word keys, used both to choose which controls to mark and as the text
    // of the list.
    const QStringList missing = Step_Rules::missing_items(state);
    txt_Verify_Needed.set_visible(!state.verified);
    btn_OC_Photo.set_invalid(missing.contains("txt_OC_Photo_Needed"));
    pizarra.set_invalid(missing.contains("txt_Pop_Up_Signature"));
    if (missing.isEmpty())
        return true;
    // The check, then the photo, then the signature: in the order in which the step shows them.
    if (!state.verified)
        first_wrong.reveal_item("pnl_Verify");
    else if (btn_OC_Photo.invalid())
        first_wrong.reveal(&btn_OC_Photo);
    else
        first_wrong.reveal(&pizarra);
    // Two missing items give two numbered lines, "1. " and "2. ", in the order of missing; the
    // last line break is trimmed.
    QString listed;
    for (int i = 0; i < missing.size(); ++i)
        listed += QString::number(i + 1) + ". " + word(missing[i]) + "\n";
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), listed.trimmed())->mark_as(Dialog_Mark::warning);
    return false;
}

// Writes to the database first and changes the row in memory only if that succeeded, so after a
// failure the step is still open and can be answered again.
bool SH_OC_Steps::store(int index, bool done, const QString& comment, const QByteArray& image,
                        const Date_Time& answered_at) {
    VDO_OC_Report_Row& step = lst_report_row_[size_t(index)];
    try {
        Operation_Work::store_step(step.report_row_uid, {.done = done,
                                                         .comment = comment,
                                                         .image = image,
                                                         .start_date = step.start_date,
                                                         .answered_at = answered_at});
    } catch (const std::exception& error) {
        log(QString("FALLO") + error.what() + " ");
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Answer_Not_Correct"))->mark_as(Dialog_Mark::error);
        return false;
    }
    // Read back for the uid under which the image was stored, which the viewer needs.
    const auto stored = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step.report_row_uid);
    step.completed = true;
    step.report_row_accomplished = done;
    step.report_row_comment = done ? QString("") : comment;
    step.not_done = !done;
    // An image is a signature only when a signature step is done. The same step marked as not done
    // stores its image as a photo.
    if (!image.isEmpty()) {
        (step.signature && done ? step.binary_signature : step.binary_photo) = image;
        step.binary_Uid = stored ? stored->photo_uid : QString();
    }
    if (stored)
        step.photo_uid = stored->photo_uid;
    // The photo now belongs to the stored step; the working copies are emptied so that they are
    // not taken for a new one.
    snap_OC_Photo_ = {};
    if (Shared::Actual_Report_Row_Data)
        Shared::Actual_Report_Row_Data->binary_photo = {};
    // Brings the header in memory in line with the database after the step was stored.
    reload_header();
    Shared::Actual_Report_Group = DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(step.report_group_uid);
    return true;
}

// busy_ is released before storing, so a failure does not lock the scene. In that case finishing_
// is reset, or a later tap on Next would end the report, and the strokes stay on the pad; they are
// wiped only after the signature is stored.
void SH_OC_Steps::on_signature(int index, bool change_group, const QImage& signature, const Date_Time& tapped) {
    busy_ = false;
    if (!store(index, true, {}, encode_jpeg(signature).toBase64(), tapped)) {
        finishing_ = false;
        return;
    }
    pizarra.borrar_Trazos();
    leave_done_step(index, change_group);
}

// Finishing comes before a change of group, and both before the plain move to the next step. On a
// change of group the position stays put, and the jobs are sent once the technician accepts the
// pop-up.
void SH_OC_Steps::leave_done_step(int index, bool change_group) {
    const QString uid = lst_report_row_[size_t(index)].report_row_uid;
    if (finishing_)
        return finish_report(uid);
    if (change_group)
        return PopUp_Change_Group();
    // Until they are stored, her jobs stay with the step, which is stored already.
    jobs_owed_ = uid;
    // If this throws, jobs_owed_ is still set and the position has not moved. The step is already
    // completed, so the next tap on Next takes the completed branch of Init_Next and tries again.
    store_owed_jobs();
    cnt_Row_ = std::min(index + 1, int(lst_report_row_.size()) - 1);
    Draw_Row();
}

void SH_OC_Steps::store_owed_jobs() {
    Manage_Pending_Job(jobs_owed_, int(Flush::SEND_ALL));
    // Reached only when the jobs were stored, since a failure throws past it.
    jobs_owed_.clear();
}

void SH_OC_Steps::PopUp_Change_Group() {
    Navigation::from_OC_To_Inprogress = true;
    Navigation::from_OC_To_Sent = false;
    // Report and step are copied now, because the answer to the pop-up comes later.
    const QString report = Shared::Actual_Report_Header->report_header_uid;
    const QString step = lst_report_row_[size_t(cnt_Row_)].report_row_uid;
    Pop_Up_Handler::Create_Warning(word("txt_OC_Information"), word("txt_iniciar_Servicio"),
                                   word("txt_iniciar_Servicio2"), owned(this, [this, report, step] {
                                       try {
                                           // The report must enter commissioning before the jobs
                                           // are sent and the scene is left; on failure the
                                           // technician is told and stays on the step.
                                           Operation_Work::enter_commissioning(report);
                                       } catch (const std::exception& error) {
                                           log(QString("FALLO") + error.what() + " ");
                                           Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"),
                                                                          word("txt_Answer_Not_Correct"))
                                               ->mark_as(Dialog_Mark::error);
                                           return;
                                       }
                                       Manage_Pending_Job(step, int(Flush::SEND_ALL));
                                       forget_not_done_dialog();
                                       Navigation::To_Previous_Scene();
                                   }));
}

// Points PJ_Row at the step being left before its jobs are handled, since a Draw_Row in between
// may have set it to another step. The mode is a Flush value passed as an int.
void SH_OC_Steps::Manage_Pending_Job(const QString& report_row_uid, int mode) {
    if (auto stored = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(report_row_uid))
        Shared::PJ_Row = std::make_shared<DO_OC_Report_Row>(std::move(*stored));
    IH_PJ_Sender_Functions::Manage_Maximo(Flush(mode));
}

// Going back stores nothing. The strokes are wiped first, so that an unfinished signature does not
// show up on another step.
void SH_OC_Steps::Btn_Return_OnClick() {
    if (busy_)
        return;
    pizarra.borrar_Trazos();
    cnt_Row_ = Step_Rules::back_from(lst_report_row_, cnt_Row_);
    Draw_Row();
}

// Switching the toggle off does not raise the warning; that is left to the next check in
// is_filled.
void SH_OC_Steps::Tgl_OC_Verified_OnValueChanged() {
    if (tgl_OC_Verify.checked())
        txt_Verify_Needed.set_visible(false);
}

void SH_OC_Steps::Btn_Signature_Bin_OnClick() {
    pizarra.borrar_Trazos();
}

void SH_OC_Steps::Btn_OC_Camera_OnClick() {
    const VDO_OC_Report_Row& step = lst_report_row_[size_t(cnt_Row_)];
    if (step.completed && step.report_row_accomplished && !step.binary_Uid.isEmpty())
        return IH_Image_PopUp::Instance_Image_PopUp(step.binary_Uid, App_Config::DB_Instruction_Binary);
    IH_Open_Camera::Open_Camera(owned(this, [this](const QImage& image) { Photo_Camera_Response(image); }));
}

// Keeps the photo in two forms: the image for the screen and for is_filled, and the base64 JPEG
// for store.
void SH_OC_Steps::Photo_Camera_Response(const QImage& image) {
    snap_OC_Photo_ = image;
    img_Btn_Photo.set_image(image);
    img_Btn_Photo.show();
    btn_OC_Photo.set_invalid(false);
    btn_OC_Photo.set_text(word("txt_OC_Retake_Photo"));
    // Kept for the step across a visit to another scene, and stored with it.
    auto& kept = Shared::Actual_Report_Row_Data;
    if (!kept)
        kept.emplace();
    // Draw_Row compares this uid with the step it draws, and so takes the photo up again only for
    // the step it was taken for.
    kept->report_row_uid = lst_report_row_[size_t(cnt_Row_)].report_row_uid;
    kept->binary_photo = encode_jpeg(image).toBase64();
}

void SH_OC_Steps::Btn_Img_OnClick() {
    const VDO_OC_Report_Row& step = lst_report_row_[size_t(cnt_Row_)];
    // Follows the same preference as draw_picture, so the pop-up opens what the step shows: the
    // signature if there is one, otherwise the illustration.
    const QString uid = !step.binary_signature.isEmpty() ? step.binary_Uid : step.template_row_img;
    IH_Image_PopUp::Instance_Image_PopUp(uid, App_Config::DB_Instruction_Binary);
}
