#include "journeys/main_road/step_job_task.h"

#include "core/app_config.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "support/device/event_loop.h"
#include "sync/binaries/data_sync_binary.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace Step_Job_Task {
namespace {

const QString report_uid = "inspection under way";
const QString work_order = "0004200002"; ///< which Maximo knows for her turbine

using namespace Rows;

/// The inspection opens once its pictures are here: asked for them, she fetches them with her signal, and waits for all
/// of them. False when anything else stands in the way.
bool fetch_the_pictures(Journey& app) {
    if (app.pop_up_count() != 1 || !app.shows("accept_Button"))
        return false;
    app.tap("accept_Button");
    // Closing would stop what is under way, and the pictures come in their own time, whatever the device's clock says.
    using Module = DO_repository::Module;
    const auto has_fetched = [&] {
        app.draw();
        return std::ranges::none_of(std::array{Module::DOC, Module::OC_TEMPLATES, Module::OC_INPROGRESS},
                                    [](Module module) { return Data_Sync_Binary::Instance().is_fetching(module); });
    };
    for (int turn = 0; turn < 30 && app.shows("btn_Descargar_Seleccion") && Operation_Round::download_for_it(app);
         ++turn) {
        (void)eventually(has_fetched, 1s);
        app.advance(1s);
    }
    for (int second = 0; second < 60 && !eventually(has_fetched, 1s); ++second)
        app.advance(1s);
    if (!app.shows("btn_Descargar_Seleccion") || !has_fetched())
        return false;
    app.tap("btn_Close");
    app.draw();
    return app.scene() == App_Config::OC_Menu && app.pop_up_count() == 0;
}

/// A job on a step needs the report's work order confirmed by Maximo: when the check could not be made, she asks again
/// and waits a while for it.
void await_the_work_order(Journey& app) {
    // Maximo answers in its own time, whatever the device's clock says.
    const auto is_confirmed = [&] {
        app.draw();
        const auto report = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_uid);
        return !report || report->validation_state == u"CORRECT";
    };
    for (int second = 0; second < 30 && !eventually(is_confirmed, 1s); ++second) {
        if (app.shows("btn_Retry_Validation_OT"))
            app.tap("btn_Retry_Validation_OT");
        app.advance(1s);
    }
}

/// From the open checklist, through its "more" pop-up, to the steps of the report under way, and the job saved there.
/// She stops wherever the screen tells her something, and the next turn takes it from there.
void raise_it(Journey& app) {
    app.tap("btn_More");
    app.tap("btn_Operaciones_Criticas");
    app.wait_for_scene(App_Config::OC_Menu);
    app.draw();
    if (app.shows("btn_Accept_Filters"))
        app.tap("btn_Accept_Filters"); // she filters nothing out
    if (app.pop_up_count() > 0)
        return;
    Operation_Round::open_from_the_menu(app, report_uid, true);
    if (app.scene() != App_Config::OC_Pasos && fetch_the_pictures(app))
        Operation_Round::open_from_the_menu(app, report_uid, true);
    if (app.scene() != App_Config::OC_Pasos || app.pop_up_count() > 0)
        return;
    await_the_work_order(app);
    app.tap("btn_New_Pending_Jobs");
    for (int turn = 0; turn < 20 && !app.shows("btn_New_Pending_Job") && !app.shows("accept_Button"); ++turn)
        app.advance(100ms);
    // Told that the work order is still not confirmed, she leaves it for now.
    if (!app.shows("btn_New_Pending_Job"))
        return;
    app.tap("btn_New_Pending_Job"); // the turbine's jobs
    app.dialog().wait_for("txt_Operation");
    app.dialog().tap("btn_New_Pending_Job"); // none of the classifications proposed
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.enter("IF_Description", description);
    description = app.read("IF_Description"); // what reaches the server is what the fields hold
    app.enter("IF_Details", details);
    details = app.read("IF_Details");
    app.page().choose("dd_Reportedpriority", "1-Alta");
    app.enter("IF_Duration_H", "1");
    app.enter("IF_Duration_Min", "30");
    app.page().choose("dd_Reqmat", "2-Sin Material"); // the brake's own spare clamp is at the turbine
    Record_Check::tapped("raise the job on the step", app);
    Record_Check::tapped(Operation_Round::opened + step_tap, app);
    app.tap("btn_Add_Pending");
    app.advance(200ms);
    if (app.scene() != App_Config::OC_Pasos || app.pop_up_count() > 0)
        return;
    // The job waits with the step, and goes once she has done it.
    if (!app.is_on("tgl_OC_Verify"))
        app.tap("tgl_OC_Verify");
    Record_Check::tapped(step_tap, app);
    app.tap("btn_OC_Next");
    app.advance(200ms);
}

bool is_stored() {
    const auto step = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report_uid);
    if (step.empty() || !step.front().completed)
        return false;
    const auto is_hers = [](const QString& typed) { return typed == description; };
    return std::ranges::any_of(write_db().Table<Pending_Write_Data>().ToList(), is_hers,
                               &Pending_Write_Data::Description) ||
           std::ranges::any_of(read_db().Table<DO_Pending>().ToList(), is_hers, &DO_Pending::Description);
}

} // namespace

Safety_Round::Task task() {
    return {.name = "report the clamp on the inspection's step",
            .perform = raise_it,
            .is_stored = is_stored,
            .needs_signal = true};
}

void prepare(Test_Backend& backend) {
    Operation_Round::put_paused_report(backend, {.uid = report_uid,
                                                 .explanation = "Inspección de palas tras la tormenta",
                                                 .work_order = work_order,
                                                 .id = 5900});
}

bool is_its_ticket(const json& ticket) {
    return text(ticket, "description") == description;
}

std::vector<json> raised_tickets(Test_Backend& backend, bool on_the_step) {
    std::vector<json> tickets = backend.rows("pending_jobs");
    std::erase_if(tickets,
                  [&](const json& job) { return !job.contains("_created_from") || is_its_ticket(job) != on_the_step; });
    return tickets;
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    const std::vector<json> tickets = raised_tickets(backend, true);
    once(tickets.size(), "the job on the step", losses.lost["jobs"], losses.doubled["jobs"]);
    if (tickets.empty())
        return losses;
    // What the job says, on its turbine and under its work order, is compared whole with what she entered
    // (`Whole_Records`); here, that it is there once, and the step that it waited for, done.
    std::vector<json> steps = where(backend, "oc_report_rows", "report_group_uid", {step_group});
    std::ranges::sort(steps, {}, [](const json& step) {
        return step["report_row_order"].is_number() ? step["report_row_order"].get<int>() : 0;
    });
    if (steps.empty() || !flag(steps.front(), "completed") || !flag(steps.front(), "report_row_accomplished"))
        losses.lost["reports"] << "the step of the inspection, done";
    return losses;
}

} // namespace Step_Job_Task
