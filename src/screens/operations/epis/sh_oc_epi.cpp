/*
 * Runs the check of protective equipment and lock-out tools that comes before the steps of a
 * report. The list is read in the background while the detector's model is loaded once for the
 * visit. Every row must be ticked before going on; where a photo is required, it is analysed and
 * each detectable row becomes found or not found. If all are found the check is recorded at once,
 * otherwise the justification panel must be completed first. The longer work is done in coroutines
 * kept in members, which lets one wait for another or see that it is still running.
 */
#include "screens/operations/epis/sh_oc_epi.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/words.h"
#include "db/sqliteconnection.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/rules/ppe_mails.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "net/users/dao_user.h"
#include "screens/operations/epis/shared_epis.h"
#include "screens/operations/epis/slch_oc_epi.h"
#include "ui/capture/camera/ih_open_camera.h"
#include "ui/capture/image_tools.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

using namespace std::chrono_literals;

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show(text, Shared::modules::OC);
}

QString stored_reports() {
    return QString::number(DAO_OC_Report_Header::Select_Report_Headers().size());
}

bool is_pilot() {
    const auto person = DAO_User::Instance().User_Qod();
    return person && (person->piloto == u"2" || person->piloto == u"3");
}

/// A lock-out tool, listed and ticked as the equipment is; no photo shows it.
VDO_OC_Epi as_listed(const VDO_OC_Loto_Tool& tool) {
    VDO_OC_Epi row;
    row.epi_uid = tool.loto_tool_uid;
    row.epi_description = tool.loto_tool_description;
    row.epi_img_uid = tool.loto_tool_img_uid;
    row.binary = tool.binary;
    // Keeps the tool out of the photo's verdict: show_results skips it, and it cannot stop
    // all_found from being true.
    row.detectable = false;
    row.selected = false;
    return row;
}

// Lets one background read bring back both lists together.
struct Listed {
    std::vector<VDO_OC_Epi> equipment;
    std::vector<VDO_OC_Loto_Tool> tools;
};

} // namespace

SH_OC_Epi::SH_OC_Epi() {
    // Given as a function and not as a value, because Start has not yet run when the cell type is
    // set up.
    pnl_Scroll.add_cell<SLCH_OC_Epi>(SLCH_OC_Epi::qml, std::function<bool()>([this] { return photo_check(); }));
}

SH_OC_Epi::~SH_OC_Epi() {
    // Start sets this shared flag, so it is lowered however the scene is left.
    Shared::IsEPIScene = false;
}

void SH_OC_Epi::Start() {
    Shared::IsEPIScene = true;
    isPiloto = is_pilot();
    const auto& open = Shared::Actual_Report_Header;
    // All that follows needs the open report, so without one the scene reports the error and goes
    // back.
    if (!open) {
        report_error("OC-The protective equipment was opened without a report");
        Navigation::To_Previous_Scene();
        return;
    }
    txt_Report.set_text(open->report_header_name);
    loading_ = load_list(open->template_header_uid, open->epi_validation);

    // The open report is a copy: what the uploads have written since is in the stored one.
    const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(open->report_header_uid);
    // Asks for the work order's validation again only while the stored state has not settled.
    if (stored && !PPE_Mails::has_settled(stored->validation_state))
        Work_Order_Check::Instance().Send_OT_Validation_Data(*stored);
}

// The template's uid is taken by value, because the coroutine is suspended during the read and
// must not depend on the caller's string.
Routine SH_OC_Epi::load_list(QString template_header_uid, bool checks_equipment) {
    pnl_Loading_Sending.show();
    // Enabled again only once the rows are listed. After a failed read it stays disabled, so an
    // empty list cannot pass for a completed check.
    btn_Continue.set_enabled(false);
    log("OC-Reportes en la pantalla de epis: " + stored_reports());
    txt_OC_Error_EPIS.hide();

    Listed listed;
    try {
        listed = co_await in_background([template_header_uid] {
            return Listed{DAO_OC_EPI::Select_VDO_Epi_Tool_By_Header_Uid(template_header_uid),
                          DAO_OC_Loto_Tool::Select_VDO_Loto_Tool_By_Header_Uid(template_header_uid)};
        });
    } catch (const SQLite_Error&) {
        // Nothing goes on without what is to be checked.
        txt_OC_Error_EPIS.set_text(word("txt_Epis_Not_Read"));
        txt_OC_Error_EPIS.show();
        pnl_Loading_Sending.hide();
        co_return;
    }
    // Every item starts as not yet looked at; a photo later sets 1 for found or 2 for not found.
    for (VDO_OC_Epi& item : listed.equipment)
        item.detection_Status = 0;
    // Both are needed: the report must ask for the validation, and at least one item must be
    // detectable. It is worked out before the tools join the rows, which are not detectable
    // anyway.
    hasDetectionEPIS = checks_equipment &&
                       std::ranges::any_of(listed.equipment, [](const VDO_OC_Epi& item) { return item.detectable; });
    photo_.clear();

    std::vector<VDO_OC_Epi> rows = std::move(listed.equipment);
    for (const VDO_OC_Loto_Tool& tool : listed.tools)
        rows.push_back(as_listed(tool));
    pnl_Scroll.Add(rows);
    pnl_Loading_Sending.hide();
    btn_Continue.set_enabled(true);

    // The list does not wait for the model. The routine is kept in a member so that analyse can
    // wait for it if the photo comes first.
    if (!detectorInit)
        detector_loading_ = load_detector();
}

Routine SH_OC_Epi::load_detector() {
    detectorInit = true;
    // With no detector registered, detector_ready_ is not set here, and a photo then finds none of
    // the detectable items.
    if (Modules::all<PPE_Detector_Maker>().empty())
        co_return;
    detector_ = Modules::all<PPE_Detector_Maker>().front().make();
    // Held by both the callback and this coroutine: the one writes the answer, the other reads it
    // after resuming.
    auto ready = std::make_shared<bool>(false);
    // Turns the detector's callback into something to await: the coroutine stops here until load
    // answers and resume is called.
    co_await Pause{.arm = [this, ready](const Routine::Suspension& routine) {
        detector_->load(routine.context, [ready, resume = routine.resume](bool loaded) {
            *ready = loaded;
            resume();
        });
    }};
    detector_ready_ = *ready;
}

// Every row, tools included, must be ticked. Then either the photo is asked for, and accepting the
// message opens the camera, or the steps open directly without a check being recorded.
void SH_OC_Epi::Btn_Continue_OnClick() {
    log("OC-Reportes antes de pulsar en continuar en las epis: " + stored_reports());
    const Rows listed = rows();
    if (std::ranges::any_of(listed, [](const auto& row) { return !row->selected; })) {
        Pop_Up_Handler::Create_Extended_Comment(word("txt_Alert_Pop_Up"), word("txt_SelectableEpisError"))
            ->mark_as(Dialog_Mark::warning);
        return;
    }
    if (photo_check())
        Pop_Up_Handler::Create_Aceptar(word("txt_Alert_Pop_Up"), word("txt_Photo_Popup_EPI"),
                                       owned(this, &SH_OC_Epi::Btn_Camera_OnClick));
    else
        Go_To_Next_Scene();
}

void SH_OC_Epi::Btn_Cancel_OnClick() {
    Navigation::from_OC_To_Inprogress = true;
    Navigation::from_OC_To_Sent = false;
    Navigation::To_Previous_Scene();
}

void SH_OC_Epi::Btn_Camera_OnClick() {
    if (pnl_Justification)
        pnl_Justification->Hide();
    // A photo asked for from the scene starts afresh: the justification panel will open with its
    // type and text emptied.
    fromJustification = false;
    open_camera();
}

void SH_OC_Epi::Btn_Camera_OnClickFromJustification() {
    // A photo retaken from the panel keeps the type and the text already given.
    fromJustification = true;
    open_camera();
}

void SH_OC_Epi::open_camera() {
    // One analysis at a time: a second one would replace the routine in analysing_ and write to
    // the same rows and photo.
    if (analysing_.is_running())
        return;
    IH_Open_Camera::Open_Camera(owned(this, [this](const QImage& snap) { analysing_ = analyse(snap); }));
}

// The photo is taken by value because the coroutine goes on using it after the camera's callback
// has returned.
Routine SH_OC_Epi::analyse(QImage snap) {
    alert.OpenPopUp(word("txt_AnalyzingEPIS"));
    // The waiting message is therefore up for at least three seconds, however quick the analysis
    // is.
    co_await wait(3s);
    const QByteArray jpeg = co_await in_background([snap] { return encode_jpeg(snap); });
    // The model may still be loading when the photo is taken. Without this wait, detector_ready_
    // would still be false and every detectable item would be marked as not found.
    co_await detector_loading_;

    // Stays empty if the detector is not ready or cannot analyse the photo; show_results treats
    // both alike.
    auto analysis = std::make_shared<std::optional<PPE_Detector::Analysis>>();
    if (detector_ready_) {
        co_await Pause{.arm = [this, snap, analysis](const Routine::Suspension& routine) {
            detector_->analyse(routine.context, snap,
                               [analysis, resume = routine.resume](std::optional<PPE_Detector::Analysis> answer) {
                                   *analysis = std::move(answer);
                                   resume();
                               });
        }};
        co_await wait(1s);
    } else {
        log("Error during init of the TFLiteFile!!!");
    }
    show_results(*analysis);
    alert.ClosePopUp();
    // Kept as Base64 for the record, while the justification panel is given the plain JPEG.
    photo_ = jpeg.toBase64();

    const Rows listed = rows();
    // With a helmet at 1, gloves at 2 and a tool that is not detectable, the gloves alone make
    // this false and the justification opens. A detectable row still at 0, because no label
    // matched its tag, also makes it false.
    const bool all_found =
        std::ranges::all_of(listed, [](const auto& row) { return !row->detectable || row->detection_Status == 1; });
    if (all_found) {
        if (pnl_Justification)
            pnl_Justification->Close();
        CreateAndSendVerifications();
    } else {
        open_justification(jpeg);
    }
}

/// Every item that carries a label of the model is found or not. Without an analysis, none is found.
void SH_OC_Epi::show_results(const std::optional<PPE_Detector::Analysis>& analysis) {
    ResultsFromTensor = analysis ? analysis->lines : QStringList();
    for (const auto& row : rows()) {
        if (!row->detectable)
            continue;
        // A failed analysis does not block the user: the items become not found, which leads to
        // the justification.
        if (!analysis) {
            row->detection_Status = 2;
        } else {
            // A row whose tag matches none of the labels keeps the status it had.
            for (const auto& [label, found] : analysis->found)
                if (row->tag_digital_hub == label)
                    row->detection_Status = found ? 1 : 2;
        }
        pnl_Scroll.Modify(row);
    }
}

void SH_OC_Epi::open_justification(const QByteArray& jpeg) {
    // Created for the first photo that needs it and then reused, which is how the type and the
    // text survive a retake.
    if (!pnl_Justification) {
        pnl_Justification = Pop_Up_Handler::open<GH_PopUp_Justification>(GH_PopUp_Justification::path);
        if (!pnl_Justification)
            return;
        pnl_Justification->onContinue = owned(this, &SH_OC_Epi::OnContinueFromJustification);
        pnl_Justification->onRetake = owned(this, &SH_OC_Epi::Btn_Camera_OnClickFromJustification);
    }
    pnl_Justification->OpenJustificationPopUp(copies(), fromJustification, jpeg);
}

void SH_OC_Epi::OnContinueFromJustification(const QString& type, const QString& text) {
    // Kept in members because CreateAndSendVerifications is also reached without the panel, when
    // everything was found.
    justificationType = type;
    justification = text;
    CreateAndSendVerifications();
}

void SH_OC_Epi::CreateAndSendVerifications() {
    // A second tap before the steps open records nothing more.
    if (recorded_)
        return;
    try {
        Operation_Work::record_ppe_check(Shared::Actual_Report_Header->report_header_uid,
                                         {.items = copies(),
                                          .photo = photo_,
                                          .detector_results = ResultsFromTensor,
                                          .justification_type = justificationType,
                                          .justification = justification});
    } catch (const SQLite_Error&) {
        // recorded_ is still false here, so the user can try again. The panel comes back with
        // true, which keeps the type and the text, and with the photo decoded from its stored
        // form.
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_PPE_Check_Not_Stored"))
            ->mark_as(Dialog_Mark::error);
        if (pnl_Justification)
            pnl_Justification->OpenJustificationPopUp(copies(), true, QByteArray::fromBase64(photo_));
        return;
    }
    // Set only after the record was stored, and before leaving, so that a failure does not close
    // the way to another attempt.
    recorded_ = true;
    Go_To_Next_Scene();
}

void SH_OC_Epi::Go_To_Next_Scene() {
    Navigation::To_Next_Scene_Whitout_Tracking(App_Config::OC_Pasos);
}

// Copies the values out of the list's shared rows, so the record and the panel hold their own and
// a later change of status does not reach them.
std::vector<VDO_OC_Epi> SH_OC_Epi::copies() const {
    std::vector<VDO_OC_Epi> listed;
    for (const auto& row : rows())
        listed.push_back(*row);
    return listed;
}
