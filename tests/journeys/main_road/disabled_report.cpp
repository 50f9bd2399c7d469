#include "journeys/main_road/disabled_report.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "net/endpoints.h"
#include "support/db/full_disk.h"
#include "support/device/event_loop.h"
#include "sync/binaries/data_sync_binary.h"

#include <QImage>

using namespace std::chrono_literals;
using nlohmann::json;

namespace Disabled_Report {
namespace {

const QString report_uid = "blades paused";

Test_Backend* server = nullptr;
/// In this run of the application.
bool switched_on = false;
bool taken_whole = false;
QStringList found_on_device;

using namespace Rows;

/// Of the report on the server, in their tables.
QStringList groups_on(Test_Backend& backend) {
    QStringList uids;
    for (const json& group : where(backend, "oc_report_groups", "report_header_uid", {report_uid}))
        uids << text(group, "report_group_uid");
    return uids;
}
QStringList steps_on(Test_Backend& backend) {
    QStringList uids;
    for (const json& step : where(backend, "oc_report_rows", "report_group_uid", groups_on(backend)))
        uids << text(step, "report_row_uid");
    return uids;
}

/// As the server holds it, if at all.
json her_step_on(Test_Backend& backend) {
    const std::vector<json> steps = where(backend, "oc_report_rows", "report_row_uid", {step_uid});
    return steps.empty() ? json::object() : steps.front();
}

bool is_stored() {
    const auto step = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step_uid);
    // Once she has done it, the office disables the report: the device may have let it go since.
    return (step && step->completed && step->report_row_accomplished && !step->photo_uid.isEmpty()) ||
           (server && !flag(server->row("oc_reports", "report_header_uid", report_uid), "enabled"));
}

/// The office closes the inspection: the report, its phases, its steps and their photo records.
void disable_on_server() {
    Test_Backend& backend = *server;
    const QStringList steps = steps_on(backend);
    for (const json& record : where(backend, "oc_report_photos", "report_row_uid", steps))
        backend.disable("oc_report_photos", record["binary_uid"]);
    for (const QString& step : steps)
        backend.disable("oc_report_rows", step);
    for (const QString& group : groups_on(backend))
        backend.disable("oc_report_groups", group);
    backend.disable("oc_reports", report_uid);
}

void take_it_up(Journey& app) {
    // Taken up, it shows her step.
    Record_Check::tapped(Operation_Round::opened + step_tap, app);
    Operation_Round::open_from_the_menu(app, report_uid, true);
}

/// The inspection opens once its pictures are here: asked for them, she fetches them with her signal, and waits for
/// all of them. False when anything else stands in the way.
bool fetch_the_pictures(Journey& app) {
    if (app.pop_up_count() != 1 || !app.shows("accept_Button"))
        return false;
    app.tap("accept_Button");
    app.advance(200ms);
    if (!app.shows("btn_Descargar_Seleccion") || !app.finds_text(Operation_Round::paused_template))
        return false;
    const Screen_Area line = app.with_text(Operation_Round::paused_template);
    if (line.shows("tgl_Seleccion") && !line.is_on("tgl_Seleccion"))
        line.tap("tgl_Seleccion");
    if (app.is_enabled("btn_Descargar_Seleccion"))
        app.tap("btn_Descargar_Seleccion");
    // The pictures come in their own time, whatever the device's clock says, and closing would stop what is under way.
    using Module = DO_repository::Module;
    const auto has_fetched = [&] {
        app.draw();
        return std::ranges::none_of(std::array{Module::OC_TEMPLATES, Module::OC_INPROGRESS},
                                    [](Module module) { return Data_Sync_Binary::Instance().is_fetching(module); });
    };
    for (int second = 0; second < 60 && !eventually(has_fetched, 1s); ++second)
        app.advance(1s);
    if (!has_fetched())
        return false;
    app.tap("btn_Close");
    app.draw();
    return app.scene() == App_Config::OC_Menu && app.pop_up_count() == 0;
}

/// From the menu, with the signal that she has at the foot of the turbine, to the inspection's steps; up in the
/// nacelle, without one, the next step, verified with its photo; and back to the menu. She stops wherever the screen
/// tells her something.
void do_the_step(Journey& app) {
    app.device.set_online(true); // at the foot of the turbine
    take_it_up(app);
    if (app.scene() != App_Config::OC_Pasos && fetch_the_pictures(app))
        take_it_up(app);
    if (app.scene() != App_Config::OC_Pasos || app.pop_up_count() > 0)
        return;
    app.device.set_online(false);
    if (!Shared::Actual_Report_Row_Data || Shared::Actual_Report_Row_Data->report_row_uid != step_uid)
        throw std::logic_error("The inspection should go on at its second step");
    // The step is stored, and dated, as she goes on from it, however long her photo took.
    Lock_Out_Moves::do_step_with_photo(app, Samples::photo(photo_size),
                                       [&app] { Record_Check::tapped(step_tap, app); });
    if (!is_stored())
        return;
    disable_on_server();
    // The phase that it ends is told of.
    if (app.pop_up_count() == 1 && app.shows("accept_Button"))
        app.tap("accept_Button");
    if (app.pop_up_count() > 0)
        return;
    app.tap("btn_Return");
    app.advance(200ms);
    if (app.scene() == App_Config::BV_Home)
        app.tap("btn_OC");
    app.wait_for_scene(App_Config::OC_Menu);
    if (app.shows("btn_Accept_Filters"))
        app.tap("btn_Accept_Filters"); // she filters nothing out
}

/// Her steps done, as the device holds them.
QString steps_done(Journey&) {
    const Report_Rows steps = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report_uid);
    return QString::number(std::ranges::count_if(steps, &DO_OC_Report_Row::completed));
}

/// Switched off in the nacelle to keep its battery, and on again in the van, where she has a signal: the application
/// starts anew.
void switch_on_again(Journey& app) {
    app.stop();
    app.device.set_online(true);
    app.start();
    Application::begin();
    switched_on = true;
    app.draw();
}

/// Applied sends of the step, of its image and of its photo record, against what the server's lost answers and the
/// killed runs allow.
void count_sends(Test_Backend& backend, const QString& path, const char* member, const QString& value,
                 const QString& what, QStringList& doubled) {
    const auto names_it = [&](const json& body) { return text(body, member) == value; };
    int times = 0;
    int answers_lost = 0;
    for (const Received_Request& request : backend.requests(path)) {
        if (!request.applied)
            continue;
        const json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
        const bool named = body.is_array() ? std::ranges::any_of(body, names_it) : names_it(body);
        times += named;
        answers_lost += named && request.answer_lost;
    }
    if (times > 1 + answers_lost + answers_unheard_per_row)
        doubled << QString("%1, sent %2 times with %3 answers lost").arg(what).arg(times).arg(answers_lost);
}

} // namespace

bool shows_her_step_unstored() {
    return Shared::Actual_Report_Row_Data && Shared::Actual_Report_Row_Data->report_row_uid == step_uid && !is_stored();
}

const std::vector<Safety_Round::Task>& tasks() {
    static const std::vector<Safety_Round::Task> all{
        {.name = "do the next step of the paused inspection",
         .perform = do_the_step,
         .is_stored = is_stored,
         .scene = App_Config::OC_Menu,
         .way = {"btn_OC"},
         .look = steps_done},
        {.name = "switch the phone on again in the van",
         .perform = switch_on_again,
         .is_stored = [] { return switched_on; },
         .scene = App_Config::OC_Menu,
         .way = {"btn_OC"}},
    };
    return all;
}

void prepare(Test_Backend& backend) {
    serve_from(backend);
    switched_on = false;
    taken_whole = false;
    found_on_device.clear();
    Operation_Round::put_paused_report(backend, {.uid = report_uid,
                                                 .explanation = "Palas revisadas desde la góndola tras el temporal",
                                                 .work_order = "0004200002",
                                                 .id = 5800,
                                                 .first_step_done = true});
}

void serve_from(Test_Backend& backend) {
    server = &backend;
}

void look_at_the_device(Test_Backend& backend) {
    found_on_device.clear();
    auto& db = operations_db();
    for (const QString& group : texts_of(db, "SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid "
                                             "NOT IN (SELECT report_header_uid FROM DO_OC_Report_Header)"))
        found_on_device << "the phase " + group + ", without its report on the device";
    for (const QString& step : texts_of(db, "SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid NOT "
                                            "IN (SELECT report_group_uid FROM DO_OC_Report_Group)"))
        found_on_device << "the step " + step + ", without its phase on the device";
    for (const QString& photo : texts_of(db, "SELECT binary_uid FROM DO_OC_Report_Row_Photo WHERE report_row_uid NOT "
                                             "IN (SELECT report_row_uid FROM DO_OC_Report_Row)"))
        found_on_device << "the photo record " + photo + ", without its step on the device";

    // Whole while it is held: every phase and step that the server gave it, and the record of her photo.
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_uid);
    const QString image = text(her_step_on(backend), "photo_uid");
    taken_whole = !header;
    if (header) {
        const QStringList held =
            texts_of(db,
                     "SELECT report_row_uid FROM DO_OC_Report_Row WHERE report_group_uid IN "
                     "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?)",
                     report_uid);
        for (const QString& uid : steps_on(backend))
            if (!held.contains(uid))
                found_on_device << "the step " + uid + " of the inspection held without it";
        if (!image.isEmpty() &&
            texts_of(db, "SELECT binary_uid FROM DO_OC_Report_Row_Photo WHERE binary_uid = ?", image).isEmpty())
            found_on_device << "the photo record of the inspection's step, held without it";
    } else if (!image.isEmpty() &&
               !texts_of(operation_files_db(), "SELECT Binary_uid FROM DO_Binary WHERE Binary_uid = ?", image)
                    .isEmpty()) {
        found_on_device << "the image of the inspection's step, kept without its report";
    }
}

QSet<QString> held_until_the_next_download(Test_Backend& backend) {
    const std::vector<json> report = where(backend, "oc_reports", "report_header_uid", {report_uid});
    if (report.empty() || flag(report.front(), "enabled"))
        return {};
    QString downloaded, sent;
    for (const Received_Request& request : backend.requests(Server_Config::OC_Report_Header))
        if (request.applied)
            downloaded = std::max(downloaded, request.received_at);
    const QByteArray named = report_uid.toUtf8();
    for (const Received_Request& request : backend.requests())
        if (request.applied && !request.answer_lost && request.path.startsWith("kel/instruction/") &&
            request.path.contains("/create") && request.body.contains(named))
            sent = std::max(sent, request.received_at);
    if (sent.isEmpty() || sent < downloaded)
        return {};
    const QStringList steps = steps_on(backend);
    QStringList parts = QStringList{report_uid} + groups_on(backend) + steps;
    for (const json& record : where(backend, "oc_report_photos", "report_row_uid", steps))
        parts << text(record, "binary_uid");
    return {parts.begin(), parts.end()};
}

bool was_taken_whole() {
    return taken_whole;
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["reports"];
    QStringList& doubled = losses.doubled["reports"];
    lost += std::exchange(found_on_device, {});

    const json step = her_step_on(backend);
    const QString image = text(step, "photo_uid");
    if (!flag(step, "completed") || !flag(step, "report_row_accomplished") || image.isEmpty())
        lost << "the step of the paused inspection";
    const std::vector<json> records = where(backend, "oc_report_photos", "report_row_uid", {step_uid});
    if (!Operation_Round::holds_her_picture(backend, image, Samples::photo(photo_size), records))
        lost << "the photo of the paused inspection's step";
    if (records.size() > 1)
        doubled << QString("the photo of the paused inspection's step, there %1 times").arg(records.size());

    // A sent mark that a full disk refuses goes with the run that kept it: the next run sends again.
    if (Full_Disk::writes_refused() > 0)
        return losses;
    count_sends(backend, "kel/instruction/report/row/create/multiple", "report_row_uid", step_uid,
                "the step of the paused inspection", doubled);
    if (!image.isEmpty()) {
        count_sends(backend, "kel/instruction/binary/raw/create", "binary_uid", image,
                    "the image of the inspection's step", doubled);
        count_sends(backend, "kel/instruction/binary/create", "binary_uid", image,
                    "the photo record of the inspection's step", doubled);
    }
    return losses;
}

} // namespace Disabled_Report
