/*
 * Walks a technician through the screen of operation steps and checks two things side by side:
 * what the screen shows and what the device's databases hold afterwards. The fixture creates a
 * report from the lock-out template, keeps its uid and hands its header to the scene through
 * shared state, so a report has to be created before the scene is opened. Taps go through the
 * screen, while the checks read the rows again from the database. Tests that need the server's
 * answer let the queue drain; the others go offline first. Where walking the screen would be
 * beside the point, steps are stored or rows changed directly.
 */
#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/operations/print/printer.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "screens/operations/steps/sh_oc_steps.h"
#include "screens/operations/steps/step_state.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/dao_binary.h"
#include "ui/scenes/navigation.h"

namespace {

using namespace std::chrono_literals;
using App_Config::OC_Pasos;

/// Lucía works through the lock-out of medium voltage: four steps of lock-out, then three of the return to service,
/// the last of which she signs. She does not take part in the photo check of the equipment.
struct Operation_Steps : Field_Journey {
    // GoogleTest builds a new fixture for each test, so each one begins at the home screen with no
    // report created.
    Operation_Steps() { reach_home(); }

    // Takes the first machine of the backend and looks the template up by its name; if no name
    // matched, the template uid would stay empty. The uid of the new report replaces the one in
    // `report`, so after a second call the helpers speak of the second report. A test that still
    // needs the first must keep its uid.
    QString create(const QString& workorder_code = "4200001") {
        const auto machine = backend.rows("machines")[0];
        QString lock_out;
        for (const auto& row : backend.rows("oc_templates"))
            if (row["template_header_name"].get<QString>() == "Consignación de media tensión")
                lock_out = row["template_header_uid"].get<QString>();
        report = Operation_Work::create({.template_header_uid = lock_out,
                                         .deployment_uid = machine["deployment_uid"].get<QString>(),
                                         .machine_uid = machine["machine_uid"].get<QString>(),
                                         .workorder_code = workorder_code,
                                         .explanation = "Cambio del transformador",
                                         .technician = "Ferrer, Lucía (LFERRER)",
                                         .supervisor = "Navarro, Elena (ENAVARRO)"});
        return report;
    }

    /// As the menu does when she picks it up.
    void open_steps() {
        // The scene is given a header read from the database at this moment, so opening it again
        // starts from what has been stored since, not from the copy of an earlier visit.
        Shared::Actual_Report_Header = header();
        open(OC_Pasos);
        wait_for_scene(OC_Pasos);
    }

    // Dereferences the result of the lookup without asking, so it may be called only while the
    // report is on the device. The test of a report closed on the server therefore asks the DAO
    // itself.
    DO_OC_Report_Header header() const { return *DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report); }
    // Reads the rows anew at each call. The index starts at zero, so the step shown as "2 / 7" is
    // `steps()[1]`. To compare a step before and after an action, keep a copy.
    Report_Rows steps() const { return DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report); }
    static SH_OC_Steps& scene_handler() { return *SH_OC_Steps::Instance(); }

    // The screen acts on the tap after a pause; without moving the time on, the checks that follow
    // would still see the step before.
    void next() {
        tap("btn_OC_Next");
        advance(200ms);
    }
    void tick_and_next() {
        tap("tgl_OC_Verify");
        next();
    }
    // Waits for the picture on the button, so that the photo has reached the step before the test
    // goes on.
    void photograph() {
        tap("btn_OC_Photo");
        take_photo(*this);
        wait_for("img_Btn_Photo");
    }
    QString counter() { return page().read("txt_Step_Number"); }
    /// Her clock near the end of the next second, where a moment taken a little after her tap would fall into the
    /// second after: that second, as the report's dates are written.
    QString late_in_a_second() {
        // With the clock at 10:00:03.400, `next` is 10:00:04.400, the clock is set to 10:00:04.950
        // and the text ends in "10:00:04.000". The 200 ms of `next()` then carry it to
        // 10:00:05.150, so a date taken after the pause instead of at the tap would be a second
        // off and fail the comparison.
        const QDateTime next = device.clock().now_utc().addSecs(1);
        // Date and time both come from `next`, so a second that crosses midnight lands on the
        // right day. The clock moves forward in each case: from .999 it still gains 951 ms.
        device.clock().set_now(QDateTime(
            next.date(), QTime(next.time().hour(), next.time().minute(), next.time().second(), 950), Qt::UTC));
        return next.toString("yyyy-MM-dd HH:mm:ss") + ".000";
    }

    /// Offline, under a work order that Maximo has confirmed, from the menu (which is where the job learns that it
    /// belongs to an operation) to a new job on the first step, raised without the classification that the template
    /// proposes for this turbine.
    void open_a_new_job_on_a_step() {
        device.set_online(false);
        create();
        Operation_Work::change_work_order(report, "4200001", true);
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        close_pop_ups();
        // Read after the change of work order, so that the scene, and the job raised from it, get
        // the confirmed one.
        Shared::Actual_Report_Header = header();
        Navigation::To_Next_Scene(OC_Pasos);
        wait_for_scene(OC_Pasos);
        tap("btn_New_Pending_Jobs");
        wait_for("btn_New_Pending_Job");
        tap("btn_New_Pending_Job");
        dialog().wait_for("btn_New_Pending_Job");
        // The button in the dialog bears the same name as the one on the page that opened it,
        // hence the tap through `dialog()`.
        dialog().tap("btn_New_Pending_Job");
        wait_for_scene(App_Config::Pending_Job_OT);
    }

    // The uid of the report created last, empty until `create()` has run; `header()` and `steps()`
    // look up by it.
    QString report;
};

// Step 1 passes with the tick alone, step 2 needs a photo as well. A refused step stays on screen
// and is not stored; an accepted one is stored at once, before the report is finished.
TEST_F(Operation_Steps, each_step_asks_for_what_it_lacks_and_is_stored_as_it_is_left) {
    device.set_online(false);
    create();
    open_steps();
    EXPECT_EQ(counter(), "1 / 7");
    EXPECT_FALSE(shows("btn_OC_Return"));
    picture("first");

    // The turbine's documents, and back to the same step.
    tap("btn_Go_To_Documentation");
    wait_for_scene(App_Config::KEL_Documentos);
    open_steps();
    EXPECT_EQ(counter(), "1 / 7");

    next();
    // What is missing comes as a numbered list, even when it is a single thing. On step 2 below
    // the tick is already set, so the photo takes number 1 there.
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_OC_Confirmar_Paso"));
    picture("missing");
    dialog().tap("accept_Button");
    EXPECT_FALSE(steps()[0].completed);

    tick_and_next();
    EXPECT_EQ(counter(), "2 / 7");
    EXPECT_TRUE(steps()[0].completed && steps()[0].report_row_accomplished);
    EXPECT_FALSE(steps()[0].end_date.isEmpty());

    tick_and_next();
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_OC_Photo_Needed"));
    dialog().tap("accept_Button");
    EXPECT_EQ(read("btn_OC_Photo"), word("txt_OC_Take_Photo"));
    photograph();
    EXPECT_EQ(read("btn_OC_Photo"), word("txt_OC_Retake_Photo"));
    picture("photo");
    next();
    EXPECT_EQ(counter(), "3 / 7");
    EXPECT_FALSE(steps()[1].photo_uid.isEmpty());
    // The device is offline, so the stored steps leave the report marked as pending.
    EXPECT_TRUE(header().pending);
}

// The photo not yet stored outlives the scene as long as the same step of the same report comes
// back. Showing another step, or opening another report, drops it.
TEST_F(Operation_Steps, a_photo_stays_with_its_own_step_across_a_visit_and_no_other) {
    device.set_online(false);
    create();
    open_steps();
    tick_and_next();
    photograph();

    // A visit to the pending jobs or the documents loads the scene again.
    open(App_Config::BV_Home);
    wait_for_scene(App_Config::BV_Home);
    open_steps();
    EXPECT_EQ(counter(), "2 / 7");
    EXPECT_TRUE(shows("img_Btn_Photo")) << "the photo taken for the step is still there";

    tap("btn_OC_Return");
    EXPECT_EQ(counter(), "1 / 7");
    // No tick is needed here: step 1 was stored as done before, so it lets her pass again.
    next();
    EXPECT_EQ(counter(), "2 / 7");
    EXPECT_FALSE(shows("img_Btn_Photo")) << "once another step was shown, the photo is gone";
    tap("tgl_OC_Verify");
    next();
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_OC_Photo_Needed"));
    EXPECT_TRUE(steps()[1].photo_uid.isEmpty());

    // Nor does it go with the next report that is opened.
    dialog().tap("accept_Button");
    photograph();
    // The second `create()` overwrites `report`, so the first uid is kept to prove at the end that
    // a new report was on screen.
    const QString first = report;
    create();
    open_steps();
    tick_and_next();
    // Ticks step 2 of the new report without a photo. Had the photo of the first report been
    // carried over, the step would pass and no message would come up.
    tick_and_next();
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_OC_Photo_Needed"));
    EXPECT_NE(report, first);
}

// Opening the dialog and cancelling it must neither store the step as not done nor take away the
// photo taken before. The proof is that a tick is then enough to pass step 2.
TEST_F(Operation_Steps, a_cancelled_not_done_dialog_leaves_the_step_as_it_was_with_its_photo) {
    device.set_online(false);
    create();
    open_steps();
    tick_and_next();
    photograph();
    tap("btn_OC_Not_Done");
    dialog().tap("btn_Cancel");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_TRUE(shows("img_Btn_Photo"));

    tap("tgl_OC_Verify");
    next();
    EXPECT_EQ(pop_up_count(), 0) << "the photo on the button is the step's";
    EXPECT_EQ(counter(), "3 / 7");
    EXPECT_FALSE(steps()[1].photo_uid.isEmpty());
    EXPECT_TRUE(steps()[1].report_row_accomplished);
}

// Each is dated at her tap, which the screen acts on after a pause or a snapshot of the signature.
TEST_F(Operation_Steps, the_change_of_phase_returns_the_report_in_service_and_the_signed_end_finishes_it) {
    device.set_online(false);
    create();
    open_steps();
    // Holds the second of each tap, counted from zero: the tap on step 4 goes into `tapped[3]`. At
    // the end they are compared with the stored dates.
    std::vector<QString> tapped(7);
    tapped[0] = late_in_a_second();
    tick_and_next();
    for (int step = 2; step <= 4; ++step) {
        tap("tgl_OC_Verify");
        photograph();
        // Set after the photo and right before the tap, so that the time spent on taking the photo
        // does not get between the two.
        tapped[size_t(step - 1)] = late_in_a_second();
        next();
    }
    // Leaving step 4, the last of the lock-out, brings up the notice of the change of phase
    // instead of step 5.
    EXPECT_EQ(dialog().read("message"), word("txt_iniciar_Servicio"));
    EXPECT_EQ(top_dialog_mark(), "info");
    picture("change-of-phase");
    // The change of phase is dated when she accepts the notice, not when she left step 4, so it
    // needs a moment of its own.
    const QString changed = late_in_a_second();
    dialog().tap("accept_Button");
    draw();
    EXPECT_NE(scene(), OC_Pasos);
    EXPECT_EQ(header().report_status_uid, Shared::Report_Status_Commissioning);
    EXPECT_EQ(header().report_header_change_date, changed);
    EXPECT_TRUE(Navigation::from_OC_To_Inprogress);

    open_steps();
    EXPECT_EQ(counter(), "5 / 7") << "taken up where the return to service begins";
    for (int step = 5; step <= 6; ++step) {
        tap("tgl_OC_Verify");
        photograph();
        tapped[size_t(step - 1)] = late_in_a_second();
        next();
    }
    EXPECT_EQ(counter(), "7 / 7");
    EXPECT_TRUE(shows("btn_OC_Finalizar"));
    tap("tgl_OC_Verify");
    tap("btn_OC_Finalizar");
    // The tick is set, so the signature is the first and only thing on the list. The report stays
    // open until she signs.
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_Pop_Up_Signature"));
    dialog().tap("accept_Button");
    sign(*this, "pizarra");
    picture("signed");
    tapped[6] = late_in_a_second();
    tap("btn_OC_Finalizar");
    // Finishing takes a snapshot of the signature first, so the end is waited for rather than
    // expected right after the tap.
    wait_until([this] { return header().finished(); }, "the report to be finished");
    draw();
    EXPECT_NE(scene(), OC_Pasos);
    EXPECT_EQ(header().report_status_uid, Shared::Report_Status_Finished_OK);
    // The report ends at the very moment of its last step: both dates are that of the same tap.
    EXPECT_EQ(header().report_header_end_date, tapped[6]);
    EXPECT_FALSE(steps()[6].photo_uid.isEmpty()) << "the signature";
    for (size_t step = 0; step < tapped.size(); ++step) {
        EXPECT_EQ(steps()[step].end_date, tapped[step]) << "step " << step + 1;
        // The file name of a photo is the date of its step. Step 1 has no photo, so the lookup may
        // come back empty for index 0 alone; for the other six the `else` branch fails the test.
        // The signature of step 7 is looked up in the same way.
        if (const auto photo = DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(steps()[step].photo_uid))
            EXPECT_EQ(photo->binary_filename, tapped[step]) << "the photo of step " << step + 1;
        else
            EXPECT_EQ(step, 0U) << "step " << step + 1 << " has its photo or signature";
    }
    EXPECT_TRUE(Navigation::from_OC_To_Sent);
    EXPECT_GT(header().spend_time_decommissioning + header().spend_time_commissioning, -1);
}

// Runs online and drains first, so that the work order is confirmed as correct before she starts.
// The dialog is then tried with nothing filled in, with comment and photo but no job, and at last
// with the job declared not required.
TEST_F(Operation_Steps, a_step_not_done_needs_its_reason_photo_and_job_and_sends_her_on_to_its_target) {
    create();
    drain();
    ASSERT_EQ(header().validation_state, "CORRECT");
    open_steps();
    tick_and_next();
    for (int step = 2; step <= 3; ++step) {
        tap("tgl_OC_Verify");
        photograph();
        next();
    }
    EXPECT_EQ(counter(), "4 / 7");

    tap("btn_OC_Not_Done");
    dialog().tap("btn_Accept");
    EXPECT_EQ(dialog().read("message2"), word("txt_Not_PJ_In_Not_Realized"));
    dialog().tap("accept_Button");
    // Closing the notice leaves one pop-up, the dialog itself, so what she has filled in is not
    // lost with the refusal.
    EXPECT_EQ(pop_up_count(), 1) << "the dialog stays with what is missing marked";
    EXPECT_TRUE(find_in_scene<Pop_Up_Handler_Photo>()->if_Comment.invalid());
    dialog().type("if_Comment", "Falta la tarjeta de consignación");
    dialog().tap("btn_Photo");
    take_photo(*this);
    dialog().wait_for("img_Comment");
    picture("not-done");
    dialog().tap("btn_Accept");
    // Comment and photo are there now, yet it is refused again: a job is still required and none
    // has been raised.
    EXPECT_EQ(dialog().read("message2"), word("txt_Not_PJ_In_Not_Realized"));
    dialog().tap("accept_Button");
    EXPECT_FALSE(steps()[3].completed);

    // Without a job required, it is accepted: the template sends her straight on to the last step of the return to
    // service, past those before it.
    dialog().tap("tgl_Pending_Job_Option");
    dialog().tap("btn_Accept");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(counter(), "7 / 7");
    EXPECT_FALSE(steps()[4].completed || steps()[5].completed) << "the steps jumped over are left open";
    // `completed` says that the step has been dealt with, `report_row_accomplished` that it was
    // really carried out. A step not done sets the first and leaves the second false.
    const DO_OC_Report_Row not_done = steps()[3];
    EXPECT_TRUE(not_done.completed);
    EXPECT_FALSE(not_done.report_row_accomplished);
    EXPECT_EQ(not_done.report_row_comment, "Falta la tarjeta de consignación");
    EXPECT_FALSE(not_done.photo_uid.isEmpty());
    // The jump from step 4 to step 7 enters the return to service, so the status changes here too,
    // though no notice of the change of phase was shown.
    EXPECT_EQ(header().report_status_uid, Shared::Report_Status_Commissioning);
    // The shared image is emptied once the step is stored; otherwise it would be there for the
    // next step.
    EXPECT_TRUE(Shared::img_Step.isNull());
}

// The notice of a refused job takes her to the job's editor and back while the not-done dialog is
// half filled in. Comment and photo must survive the trip, and the dialog must still be able to
// store the step.
TEST_F(Operation_Steps, a_refusal_corrected_from_its_notice_leaves_the_not_done_dialog_as_she_left_it) {
    create();
    drain();
    open_steps();
    tap("btn_OC_Not_Done");
    dialog().type("if_Comment", "Falta la tarjeta de consignación");
    dialog().tap("btn_Photo");
    take_photo(*this);
    dialog().wait_for("img_Comment");

    // The fault is used up by one request: the first change of the job is refused, and the
    // corrected one sent from the editor goes through.
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                      Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
    DO_Pending brushes = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
    brushes.Description = "Escobillas cambiadas";
    brushes.Reqmat = "2";
    Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), brushes, {}, "n");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
    tap("btn_Resolve_Now");
    // Waits until the editor has loaded the refused text; typing earlier could be overwritten by
    // the loading.
    wait_until([this] { return read("IF_Description") == "Escobillas cambiadas"; }, "the refused job");
    enter("IF_Description", "Escobillas de fase cambiadas");
    tap("btn_Add_Pending");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().empty(); }, "the conflict to go");
    draw();

    EXPECT_EQ(scene(), OC_Pasos);
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(dialog().read("if_Comment"), "Falta la tarjeta de consignación");
    dialog().tap("tgl_Pending_Job_Option");
    dialog().tap("btn_Accept");
    EXPECT_EQ(pop_up_count(), 0);
    const DO_OC_Report_Row not_done = steps()[0];
    EXPECT_TRUE(not_done.completed);
    EXPECT_FALSE(not_done.report_row_accomplished);
    EXPECT_EQ(not_done.report_row_comment, "Falta la tarjeta de consignación");
    EXPECT_FALSE(not_done.photo_uid.isEmpty());
}

TEST_F(Operation_Steps, a_refused_work_order_blocks_the_end_until_it_is_mended_and_a_report_sent_back_only_ends) {
    create();
    drain();
    // The report was finished and sent back: Maximo then refused its work order.
    for (const DO_OC_Report_Row& step : steps())
        Operation_Work::store_step(
            step.report_row_uid,
            {.image = step.signature || step.template_row_photo_option ? QByteArray("Zm90bw==") : QByteArray()});
    // Written straight into the table, to put the report in the state it has after being sent
    // back: all steps stored, back in the return to service, its work order refused. With no step
    // left open, the scene then opens on the last one.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set(
        "report_status_uid = ?, validation_state = 'INCORRECT', wo_validated = 0", Shared::Report_Status_Commissioning);
    // A copy from before the end, compared below to show that finishing did not store the step a
    // second time.
    const DO_OC_Report_Row last = steps().back();
    open_steps();
    EXPECT_EQ(counter(), "7 / 7");

    tap("btn_OC_Finalizar");
    EXPECT_EQ(dialog().read("message"), word("txt_Not_Valid_OT_Finish"));
    picture("refused-work-order");
    dialog().tap("accept_Button");
    EXPECT_TRUE(header().in_progress());

    tap("btn_Editar_Num_OT");
    dialog().type("if_OC_Work_Order", "4200001");
    dialog().tap("btn_Accept");
    drain();
    // She types seven digits and the device holds ten: "4200001" comes back from the server as
    // "0004200001".
    EXPECT_EQ(header().workorder_code, "0004200001");
    EXPECT_EQ(header().validation_state, "CORRECT");
    EXPECT_EQ(scene_handler().img_OT_State.text(), word("txt_OT_State_Correct"));

    // Neither tick nor signature is given before this tap. The last step was already stored, so
    // finishing has only the report itself to close.
    tap("btn_OC_Finalizar");
    wait_until([this] { return header().finished(); }, "the report to be finished");
    const DO_OC_Report_Row after = steps().back();
    EXPECT_EQ(after.photo_uid, last.photo_uid) << "the last step keeps its signature";
    EXPECT_EQ(after.end_date, last.end_date) << "and is not stored again";
}

TEST_F(Operation_Steps, a_step_that_cannot_be_stored_stays_on_screen_with_its_photo_and_is_stored_once_there_is_room) {
    device.set_online(false);
    create();
    open_steps();
    tick_and_next();
    tap("tgl_OC_Verify");
    photograph();
    // The disk fills up at ever later writes, until there is room for all of them.
    int room = 0;
    // `room` is the number of writes that still succeed. With 0 the first write fails, with 1 the
    // second, and so on until the step fits whole. Wherever the failure falls, the step must be
    // left as it was, with no half of it stored.
    for (;; ++room) {
        // Both guards live for one pass, so the disk has room again before the next pass begins.
        const Captured_Errors errors;
        const Full_Disk disk(room);
        next();
        if (pop_up_count() == 0)
            break;
        // The loop has no upper bound of its own. An ASSERT leaves the test at the first surprise,
        // where an EXPECT would let it go round again.
        ASSERT_EQ(dialog().read("message"), word("txt_Answer_Not_Correct"));
        EXPECT_EQ(top_dialog_mark(), "error_outline");
        dialog().tap("accept_Button");
        ASSERT_EQ(counter(), "2 / 7");
        ASSERT_FALSE(steps()[1].completed);
        ASSERT_TRUE(shows("img_Btn_Photo")) << "with " << room << " writes";
    }
    // Shows that at least one pass did fail; a loop that got through at once would have tested
    // nothing.
    EXPECT_GT(room, 0);
    EXPECT_EQ(counter(), "3 / 7");
    EXPECT_FALSE(steps()[1].photo_uid.isEmpty());
}

TEST_F(Operation_Steps, a_closed_work_order_blocks_the_end_but_one_unknown_to_the_device_does_not) {
    device.set_online(false);
    create();
    open_steps();
    // Stores steps 1 to 6, at indices 0 to 5, without the screen, and leaves the seventh open. The
    // scene on display knows nothing of this, so it is opened again afterwards.
    for (int step = 1; step < 7; ++step)
        Operation_Work::store_step(steps()[size_t(step - 1)].report_row_uid, {.image = "Zm90bw=="});
    open_steps();
    EXPECT_EQ(counter(), "7 / 7");

    DO_OT closed;
    // The row bears the code of the report's own work order, so that the check made at the end
    // finds it.
    closed.workorder_code = header().workorder_code;
    closed.status = "16";
    checklist_db().InsertOrReplace(closed);
    tap("btn_OC_Finalizar");
    // The work order is checked before the step: neither tick nor signature has been given, yet
    // the message speaks of the work order.
    EXPECT_EQ(dialog().read("message"), word("txt_Not_Valid_OT_Finish"));
    dialog().tap("accept_Button");
    EXPECT_FALSE(steps()[6].completed);
    EXPECT_TRUE(header().in_progress());

    // Of a work order that it has never seen, the device forbids nothing.
    checklist_db().Execute("DELETE FROM DO_OT");
    tap("tgl_OC_Verify");
    sign(*this, "pizarra");
    tap("btn_OC_Finalizar");
    wait_until([this] { return header().finished(); }, "the report to be finished");
}

TEST_F(Operation_Steps, a_report_without_steps_is_not_carried_on) {
    device.set_online(false);
    create();
    // Empties the whole table, which is enough here because this test creates a single report.
    operations_db().Execute("DELETE FROM DO_OC_Report_Row");
    open_steps();
    EXPECT_EQ(dialog().read("message"), word("txt_OC_No_Steps"));
    EXPECT_EQ(top_dialog_mark(), "warning");
    EXPECT_FALSE(shows("btn_OC_Next"));
    dialog().tap("accept_Button");
    draw();
    EXPECT_NE(scene(), OC_Pasos);
}

TEST_F(Operation_Steps, a_report_closed_on_the_server_takes_her_back_to_the_menu_but_another_one_does_not) {
    // Created first, so that `report` ends up naming the second one, which is on screen; this uid
    // is kept apart.
    const QString other = create("4200002");
    create();
    drain();
    open_steps();

    backend.change("oc_reports", other.toStdString(), {{"_closed", true}});
    // A step stored for the other report gives the queue something to send for it, and the answer
    // tells the device that the report is closed. It then goes from the device without a pop-up
    // and without moving her from her step.
    Operation_Work::store_step(DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(other)[0].report_row_uid,
                               {.comment = "Hecho"});
    drain();
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(other));
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(counter(), "1 / 7");

    backend.change("oc_reports", report.toStdString(), {{"_closed", true}});
    tick_and_next();
    drain();
    wait_for_text(word("txt_Reasignado_Usuario"));
    picture("closed-on-the-server");
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report));
    dialog().tap("accept_Button");
    wait_for_scene(App_Config::OC_Menu);
}

TEST_F(Operation_Steps, in_english) {
    // Set before the scene is opened, so that its texts are loaded in English. The test itself
    // compares no texts; it takes the pictures.
    LocalizationManager::SetLang("en_US");
    create();
    drain();
    open_steps();
    picture("english");
    tap("btn_OC_Not_Done");
    picture("not-done-english");
}

TEST_F(Operation_Steps, leaving_through_the_header_drops_the_jobs_raised_on_the_step) {
    device.set_online(false);
    create();
    open_steps();
    EXPECT_TRUE(Shared::IsStepsScene);
    EXPECT_TRUE(Shared::From_APP_To_Pending_Jobs);
    // An empty request put straight into the shared list stands for a job raised on this step. The
    // step is not stored, so leaving must empty the list.
    Shared::lst_Request_Pending_Jobs_Create.push_back({});
    tap("btn_Return");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_TRUE(Shared::lst_Request_Pending_Jobs_Create.empty());
    EXPECT_FALSE(Shared::IsStepsScene);
}

/// Through the print job to the stand-in printer.
TEST_F(Operation_Steps, the_label_of_the_step_on_screen_is_printed_in_the_copies_chosen) {
    device.set_online(false);
    create();
    open_steps();
    tick_and_next();
    EXPECT_EQ(counter(), "2 / 7");
    tap("btn_Print");
    EXPECT_EQ(dialog().read("message"), word("txt_Page_Number_Printer_Content"));
    picture("label-copies");
    // The dialog starts at one copy, so a single tap makes two, the number of labels counted at
    // the end.
    dialog().tap("btn_Plus");
    dialog().tap("accept_Button");
    EXPECT_EQ(pop_up_count(), 1) << "the job says that it is sending";
    advance(1s);
    wait_until([] { return !Printer::is_printing(); }, "the end of the print");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(device.printer_ports().labels.size(), 2u);
    // The connection to the printer must be closed again once the labels are out.
    EXPECT_EQ(device.printer_ports().links_open, 0);
}

// Going off to raise a job keeps the comment and the photo in shared state, and the scene opens
// the dialog again by itself when it is loaded. Cancelling clears that state, so the next dialog
// starts empty.
TEST_F(Operation_Steps, the_not_done_dialog_left_for_a_pending_job_opens_again_as_it_was) {
    create();
    drain();
    open_steps();
    tap("btn_OC_Not_Done");
    dialog().type("if_Comment", "Candado dañado");
    dialog().tap("btn_Photo");
    take_photo(*this);
    dialog().wait_for("img_Comment");
    dialog().tap("btn_Add_Pending_Jobs");
    ASSERT_TRUE(Shared::Not_Realized_Pop_Up_Opened);

    // The job's editor ends the scene, which is loaded again once the job is saved.
    close_pop_ups();
    open_steps();
    EXPECT_EQ(dialog().read("if_Comment"), "Candado dañado");
    EXPECT_TRUE(dialog().shows("img_Comment"));

    dialog().tap("btn_Cancel");
    EXPECT_TRUE(Shared::img_Step.isNull());
    EXPECT_TRUE(Shared::comment_Step.isEmpty());
    tap("btn_OC_Not_Done");
    EXPECT_EQ(dialog().read("if_Comment"), "") << "a dialog starts with nothing of the last";
    EXPECT_FALSE(dialog().shows("img_Comment"));
}

} // namespace

namespace {

/// A job raised on a step that is then stored, the disk full for the job itself, is not dropped as she leaves.
TEST_F(Operation_Steps, a_job_that_a_full_disk_keeps_from_being_stored_with_its_done_step_is_stored_as_she_leaves) {
    open_a_new_job_on_a_step();
    const QString description = "Pinza del freno gastada";
    enter("IF_Description", description);
    enter("IF_Details", "Cambiar la pinza del freno");
    page().choose("dd_Reportedpriority", "1-Alta");
    enter("IF_Duration_H", "1");
    enter("IF_Duration_Min", "30");
    page().choose("dd_Reqmat", "2-Sin Material");
    tap("btn_Add_Pending");
    advance(200ms);
    ASSERT_EQ(scene(), OC_Pasos);
    ASSERT_EQ(pop_up_count(), 0);
    // Looks for the job by its description in the database of writes, which is where a job raised
    // offline ends up once it is stored.
    const auto is_stored = [&] {
        return std::ranges::any_of(write_db().Table<Pending_Write_Data>().ToList(),
                                   [&](const Pending_Write_Data& job) { return job.Description == description; });
    };
    // The disk fills up at ever later writes, until the step is stored and its job is not.
    tap("tgl_OC_Verify");
    // Unlike the other loop over a full disk, this one stops when the step is stored, not when the
    // pop-ups stop. In that last pass the step fitted and the job did not, so a notice still comes
    // up.
    for (int room = 0; !steps()[0].completed; ++room) {
        // Keeps the loop from running on for ever if the step is not stored however much room
        // there is.
        ASSERT_LT(room, 100);
        const Captured_Errors errors;
        const Full_Disk disk(room);
        next();
        ASSERT_EQ(pop_up_count(), 1) << "with " << room << " writes";
        dialog().tap("accept_Button");
    }
    // Makes sure that the loop ended in the case wanted, with the step stored and the job not;
    // otherwise the check after leaving would prove nothing.
    ASSERT_FALSE(is_stored());
    // The disk has room again here. The step is done, so leaving stores its job, whereas jobs of a
    // step not stored are dropped on the same way out.
    tap("btn_Return");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_TRUE(is_stored());
}

/// A fault found on a step is raised as a job of the report's turbine and work order.
TEST_F(Operation_Steps, a_job_raised_on_a_step_is_placed_on_the_reports_turbine_and_work_order) {
    open_a_new_job_on_a_step();
    // Compared as numbers, so that leading zeros do not count: "0004200001" and "4200001" both
    // give 4200001.
    EXPECT_EQ(page().read("IF_Otactual").toInt(), header().workorder_code.toInt());
    const auto turbine = DAO_KEL::Select_Machine_By_Uid(header().machine_uid);
    ASSERT_TRUE(turbine);
    // The field may hold more than the name of the turbine, so the name is looked for within it.
    EXPECT_THAT(page().read("IF_Location").toStdString(), testing::HasSubstr(turbine->Machine_txt.toStdString()));
    picture("job-from-a-step");
}

} // namespace
