#include "journeys/main_road/operation_round.h"

#include "core/app_config.h"
#include "core/background.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "journeys/label_print/label_files.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/contents.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/open_report.h"
#include "modules/operations/printer/file_access.h"
#include "modules/operations/printer/label_builder.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "screens/operations/menu/slch_oc_inprogress.h"
#include "screens/operations/menu/slch_oc_master.h"
#include "screens/operations/print/printer.h"
#include "support/device/event_loop.h"
#include "support/device/stand_in_printer.h"
#include "support/journey/capture.h"
#include "ui/scenes/handler.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

using namespace std::chrono_literals;
using nlohmann::json;

namespace Operation_Round {
namespace {

using namespace Rows;

/// When the steps last showed another step to her.
QDateTime step_shown;
/// The step that she last tried to keep, and since when it showed: a step that the device refused to store stays
/// where it was, shown since then, and she tries it again.
struct Try {
    size_t index = SIZE_MAX;
    QDateTime shown;
} last_try;

QString technician() {
    return "Ferrer, " + technician_first_name + " (LFERRER)";
}
const QString known_work_order = "0004200001";

QString supervisor() {
    return "Navarro, " + supervisor_first_name + " (ENAVARRO)";
}

/// The one that asks for the check of the protective equipment: the lock-out of medium voltage.
DO_OC_Template_Header lock_out_template() {
    const auto templates = operations_db().Table<DO_OC_Template_Header>().Where("epi_validation = 1").ToList();
    if (templates.size() != 1)
        throw std::logic_error("The device should hold one template of a lock-out that checks the equipment");
    return templates.front();
}

/// As the device keeps it: a short number with the leading zeros that Maximo writes.
QString as_stored(const QString& code) {
    return code.size() < 10 ? code.rightJustified(10, '0') : code;
}

Report_Rows steps_of_the_report() {
    const auto report = the_report();
    return report ? DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report->report_header_uid)
                  : Report_Rows();
}

std::optional<DO_OC_Report_Row> stored_step(size_t index) {
    const Report_Rows rows = steps_of_the_report();
    return rows.size() == steps.size() ? std::optional(rows[index]) : std::nullopt;
}

/// The cell of the menu that shows that report, or that template.
QQuickItem* cell_of(Journey& app, const QString& uid) {
    std::vector<QQuickItem*> items{app.window().contentItem()};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        QObject* handler = item->property("handler").value<QObject*>();
        const auto* report = qobject_cast<SLCH_OC_InProgress*>(handler);
        const auto* chosen = qobject_cast<SLCH_OC_Master*>(handler);
        if (item->isVisible() && item->objectName().startsWith("cell ") &&
            ((report && report->report_header_uid() == uid) || (chosen && chosen->template_header_uid() == uid)))
            return item;
        std::ranges::copy(item->childItems(), std::back_inserter(items));
    }
    return nullptr;
}

/// A work order that Maximo refuses forbids the rest: she types the one that she knows to be right.
void mend_work_order(Journey& app) {
    const auto report = the_report();
    if (!report || report->validation_state != u"INCORRECT" || !app.shows("btn_Editar_Num_OT"))
        return;
    app.tap("btn_Editar_Num_OT");
    app.dialog().enter("if_OC_Work_Order", known_work_order.mid(known_work_order.indexOf(QRegularExpression("[^0]"))));
    work_orders_typed << workorder_code;
    workorder_code = app.dialog().read("if_OC_Work_Order");
    app.dialog().tap("btn_Accept");
    app.advance(1s);
}

/// Picks a colleague by the code that Maximo knows him by.
void pick_colleague(Journey& app, const QString& field, const QString& code) {
    app.tap(field);
    app.dialog().type("if_Code", code.toLower());
    app.dialog().tap_text(code);
}

/// With a signal, the form looks up the turbine's open work orders in Maximo: she finds hers among them, which fills
/// it in, before she types it as she knows it.
void look_up_work_orders(Journey& app) {
    if (!app.shows("btn_OC_Work_Order_Search"))
        return;
    app.tap("btn_OC_Work_Order_Search");
    // Maximo answers in its own time, whatever the device's clock says.
    const auto has_answered = [&] {
        app.draw();
        return app.shows_text(known_work_order) || app.shows("accept_Button");
    };
    for (int second = 0; second < 60 && !eventually(has_answered, 1s); ++second)
        app.advance(1s);
    if (app.shows("accept_Button")) // Maximo could not be asked, or knows none: she types it
        app.tap("accept_Button");
    else if (app.shows_text(known_work_order))
        app.dialog().tap_text(known_work_order);
}

/// The lock-out of an earlier day that she has under way on her turbine, whose work orders Maximo knows.
DO_OC_Report_Header report_under_way() {
    for (const DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        if (report.in_progress() && report.report_header_explanation != explanation &&
            report.template_header_uid == lock_out_template().template_header_uid)
            return report;
    throw std::logic_error("The device should hold the lock-out under way on the server");
}

/// The form, filled in anew: what a refusal left in it is typed over.
void open_report(Journey& app) {
    const DO_OC_Report_Header under_way = report_under_way();
    app.tap("Btn_Parque");
    app.tap_text(DAO_Listable::name_of(Structure_Level::deployment, under_way.deployment_uid));
    app.tap("Btn_Maquina");
    app.tap_text(DAO_Listable::name_of(Structure_Level::machine, under_way.machine_uid));
    look_up_work_orders(app);
    pick_colleague(app, "if_OC_Operator", "LFERRER");
    pick_colleague(app, "if_OC_Supervisor", "ENAVARRO");
    app.enter("if_OC_Work_Order", workorder_code);
    workorder_code = app.read("if_OC_Work_Order"); // what reaches the server is what the field holds
    app.enter("if_OC_Explanation", explanation);
    explanation = app.read("if_OC_Explanation");
    // The report starts at the moment that its form shows her, to the second in the device's zone: when it opened.
    const QDateTime shown = QDateTime::fromString(app.read("if_OC_Accomplishment_Date"), Shared::time_Format());
    Record_Check::tapped("open the lock-out report",
                         QDateTime(shown.date(), shown.time(), Record_Check::local()).toUTC());
    app.tap("btn_Init");
    app.advance(200ms);
}

bool has_a_check() {
    const auto report = the_report();
    return report && operations_db()
                         .Table<DO_DS_Verification>()
                         .Where("report_header_uid = ?", report->report_header_uid)
                         .FirstOrDefault()
                         .has_value();
}

/// The step of the report that the scene shows, if it is the one wanted.
bool shows_step(size_t index) {
    const auto row = stored_step(index);
    return row && Shared::Actual_Report_Row_Data &&
           Shared::Actual_Report_Row_Data->report_row_uid == row->report_row_uid;
}

/// Left open, since a step not done before it sent her on past it: on the server as on the device.
bool jumped_on_server(const std::vector<json>& rows, size_t index) {
    for (size_t from = 0; from < index; ++from) {
        const json& row = rows[from];
        if (!flag(row, "completed") || flag(row, "report_row_accomplished"))
            continue;
        const QString target = text(row, "following_row_uid");
        const auto found = std::ranges::find_if(
            rows, [&](const json& other) { return !target.isEmpty() && text(other, "report_row_uid") == target; });
        if (found != rows.end() && size_t(found - rows.begin()) > index)
            return true;
    }
    return false;
}

/// As on the server.
bool is_jumped(const Report_Rows& rows, size_t index) {
    std::vector<json> as_sent;
    for (const DO_OC_Report_Row& row : rows)
        as_sent.push_back({{"completed", row.completed},
                           {"report_row_accomplished", row.report_row_accomplished},
                           {"report_row_uid", row.report_row_uid},
                           {"following_row_uid", row.following_row_uid}});
    return jumped_on_server(as_sent, index);
}

/// Under a work order that Maximo has not confirmed yet she asks again, and waits a while.
void await_confirmation(Journey& app) {
    for (int second = 0; second < 30; ++second) {
        const auto report = the_report();
        if (!report || report->validation_state == u"CORRECT")
            return;
        if (second == 0 && app.shows("btn_Retry_Validation_OT"))
            app.tap("btn_Retry_Validation_OT");
        app.advance(1s);
    }
}

void keep_step(Journey& app, size_t index) {
    if (!shows_step(index))
        throw std::logic_error("The steps should show \"" + steps[index].name.toStdString() + "\" next");
    const Step& step = steps[index];
    // Signed and stored by an End that could not then end the report: she taps End again at once.
    if (const auto stored = stored_step(index); step.signature && stored && stored->completed)
        return finish_again(app);
    if (last_try.index == index)
        step_shown = last_try.shown;
    last_try = {index, step_shown};
    Record_Check::tapped(opened + step.name, step_shown);
    // Each step takes her a few minutes, in both phases, which the report counts. Only the clock moves: what the
    // device waits for keeps its length, as while she works.
    if (index > 0)
        app.device.clock().set_now(app.device.clock().now_utc().addSecs(minutes_on_a_step * 60));
    if (step.done && !app.is_on("tgl_OC_Verify"))
        app.tap("tgl_OC_Verify");
    if (step.signature)
        sign(app, "pizarra");
    else if (step.done)
        Lock_Out_Moves::photograph_step(app, Samples::photo(*step.photo));
    if (step.signature || !step.done) {
        mend_work_order(app);
        await_confirmation(app);
    }
    if (!step.done) {
        app.tap("btn_OC_Not_Done");
        if (app.pop_up_count() == 0)
            return;
        app.dialog().enter("if_Comment", not_done_comment);
        not_done_comment = app.dialog().read("if_Comment");
        if (!app.dialog().shows("img_Comment")) {
            app.dialog().tap("btn_Photo");
            take_photo(app, Samples::photo(*step.photo));
            app.dialog().wait_for("img_Comment");
        }
        // No job is raised for it.
        if (app.dialog().is_on("tgl_Pending_Job_Option"))
            app.dialog().tap("tgl_Pending_Job_Option");
    }
    Record_Check::tapped(step.name, app);
    if (step.signature)
        Record_Check::tapped(report_ended, app);
    step_shown = app.device.clock().now_utc(); // the next step opens as this one is stored
    if (!step.done)
        app.dialog().tap("btn_Accept");
    else
        app.tap(step.signature ? "btn_OC_Finalizar" : "btn_OC_Next");
    app.advance(step.signature ? 500ms : 200ms);
}

Safety_Round::Task step_task(size_t index) {
    const auto is_stored = [index] {
        const auto row = stored_step(index);
        const Step& step = steps[index];
        if (row && !row->completed && is_jumped(steps_of_the_report(), index))
            return true; // she never comes to it
        return row && row->completed && row->report_row_accomplished == step.done &&
               (step.done || row->report_row_comment == not_done_comment) && !row->photo_uid.isEmpty() &&
               (!step.signature || the_report()->finished());
    };
    return {.name = steps[index].name,
            .perform = [index](Journey& app) { keep_step(app, index); },
            .is_stored = is_stored,
            .scene = App_Config::OC_Pasos,
            .way = {"btn_OC"},
            // The last leaves the scene.
            .look = steps[index].signature ? std::function<QString(Journey&)>() : Lock_Out_Moves::step_counter,
            .needs_signal = true};
}

/// What she saw the printer give in this run of the application.
int copies_seen = 0;
/// What she expects on the label: of her report, its phase, the step's place in it, and the moment of her print.
std::optional<PDF_Print> label_expected;
/// The page that went to the printer, as she printed it.
QByteArray label_page;

/// In the sent tab, once the server has all of it, she takes the finished report off the device with its cell's bin;
/// while anything of it waits, the cell offers none, and she waits for it.
void throw_the_report_away(Journey& app) {
    app.tap("txt_Sent");
    // Hers is the one finished with a step not done; the other is of an earlier day.
    const QString ended_so = word("txt_Finished_No_OK");
    if (!app.finds_text(ended_so) || !app.with_text(ended_so).shows("btn_Bin"))
        return app.advance(10s);
    before_throwing_away();
    app.with_text(ended_so).tap("btn_Bin");
    if (app.shows("accept_Button"))
        app.tap("accept_Button");
}

Safety_Round::Task throw_away() {
    return {.name = "throw the sent report away",
            .perform = throw_the_report_away,
            .is_stored = [] { return !the_report().has_value(); },
            .scene = App_Config::OC_Menu,
            .way = {"btn_OC"},
            .look = [](Journey&) { return QString(the_report() ? "kept" : "thrown away"); },
            .needs_signal = true};
}

/// The copies of the label, from the step of the voltage test, before the padlock on which it hangs.
Safety_Round::Task print_label() {
    const auto perform = [](Journey& app) {
        if (!shows_step(1))
            throw std::logic_error("The label is printed from the step of the voltage test");
        app.tap("btn_Print");
        for (int more = 1; more < copies; ++more)
            app.dialog().tap("btn_Plus");
        const auto report = the_report();
        // Her report's phase, as the menu tells where it stands.
        const auto shown = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo(report->report_header_uid);
        label_expected = PDF_Print{.Agent_Name = technician(),
                                   .Wind_Farm_And_Machine =
                                       DAO_Listable::name_of(Structure_Level::deployment, report->deployment_uid) +
                                       "   " + DAO_Listable::name_of(Structure_Level::machine, report->machine_uid),
                                   .Header_Name_And_Status = report->report_header_name + ": " +
                                                             (shown ? shown->report_group_description : QString()),
                                   .Step_Index_And_Header_Description =
                                       report->report_header_description + QString(" (2/%1)").arg(steps.size()),
                                   .Print_Date = Printer::general_date_time(app.device.clock().now_local())};
        app.dialog().tap("accept_Button");
        app.wait_until(
            [&app] {
                app.advance(500ms);
                return !Printer::is_printing();
            },
            "the end of the print");
        label_page = Contents::label_printed();
        copies_seen = int(app.device.printer_ports().labels.size());
    };
    // The printer is in her hand: she sees what it gave.
    return {.name = "print the label",
            .perform = perform,
            .is_stored = [] { return copies_seen >= copies; },
            .scene = App_Config::OC_Pasos,
            .way = {"btn_OC"},
            .look = [](Journey& app) { return QString::number(app.device.printer_ports().labels.size() / copies); },
            .needs_signal = true};
}

/// The device writes some numbers as text.
int number(const json& row, const char* member) {
    if (!row.contains(member))
        return -1;
    return row[member].is_number() ? row[member].get<int>() : text(row, member).toInt();
}

/// Lost when the server has fewer of it than it should, doubled when it has more.
void once(Losses& losses, size_t times, const QString& what, size_t expected = 1) {
    if (times != expected)
        (times < expected ? losses.lost : losses.doubled)["reports"]
            << QString("%1: the server has %2 of %3").arg(what).arg(times).arg(expected);
}

/// Of the steps of her report on the server, in the order of their phases, then their own.
std::vector<json> steps_on_server(Test_Backend& backend, const std::vector<json>& groups) {
    QStringList uids;
    std::map<QString, int> order_of_group;
    for (const json& group : groups) {
        uids += text(group, "report_group_uid");
        order_of_group[uids.last()] = number(group, "report_group_order");
    }
    std::vector<json> rows = where(backend, "oc_report_rows", "report_group_uid", uids);
    std::ranges::sort(rows, std::less{}, [&](const json& row) {
        return std::pair{order_of_group[text(row, "report_group_uid")], number(row, "report_row_order")};
    });
    return rows;
}

/// Each step there once, with the image that she took or signed and its record, once; those that a step not done
/// sent her past left open.
void judge_steps(Test_Backend& backend, const std::vector<json>& rows, Losses& losses) {
    QStringList& lost = losses.lost["reports"];
    once(losses, rows.size(), "the lock-out report's steps", steps.size());
    for (size_t index = 0; index < std::min(rows.size(), steps.size()); ++index) {
        const Step& step = steps[index];
        const json& row = rows[index];
        const QString image = text(row, "photo_uid");
        if (jumped_on_server(rows, index)) {
            if (flag(row, "completed") || !image.isEmpty())
                lost << "the step jumped over \"" + step.name + '"';
            continue;
        }
        if (!flag(row, "completed"))
            lost << "the step \"" + step.name + '"';
        const std::vector<json> records =
            where(backend, "oc_report_photos", "report_row_uid", {text(row, "report_row_uid")});
        const QString what = "the image of \"" + step.name + '"';
        if (!holds_her_picture(backend, image, step.photo ? std::optional(Samples::photo(*step.photo)) : std::nullopt,
                               records))
            lost << what;
        if (records.size() > 1)
            losses.doubled["reports"] << QString("%1, there %2 times").arg(what).arg(records.size());
    }
}

/// Of the template's items, those that the detector looks for.
std::vector<json> detectable_items(Test_Backend& backend, const QString& template_uid) {
    std::vector<json> items;
    for (const json& link : where(backend, "oc_template_epis", "template_header_uid", {template_uid}))
        if (const json item = backend.row("oc_epis", "epi_uid", text(link, "epi_uid")); flag(item, "detectable"))
            items.push_back(item);
    return items;
}

/// Its photo, and the detector's result for each item that it looks for, once.
void judge_check(Test_Backend& backend, const json& report, const json& check, Losses& losses) {
    const QString photo = text(check, "epi_validation_photo_uid");
    if (!holds_her_picture(backend, photo, Lock_Out_Moves::helmet_and_gloves(),
                           where(backend, "oc_ppe_photos", "binary_uid", {photo})))
        losses.lost["reports"] << "the photo of the equipment";
    const std::vector<json> results =
        where(backend, "oc_ppe_items", "kel_ds_verification_uid", {text(check, "kel_ds_verification_uid")});
    for (const json& item : detectable_items(backend, text(report, "template_header_uid"))) {
        const QString expected = text(item, "epi_code") == missing_item ? "KO" : "OK";
        const auto is_its_result = [&](const json& result) {
            return text(result, "epi_uid") == text(item, "epi_uid") &&
                   text(result, "verification_epi_result") == expected;
        };
        once(losses, size_t(std::ranges::count_if(results, is_its_result)), "the check of " + text(item, "epi_code"));
    }
}

/// The work order as it stood at the check, and the outcome of its own check. One that could not be made for want of
/// Maximo is told as incorrect, though a later one may confirm it.
bool tells_the_outcome(const QString& body, const json& report) {
    QStringList typed_for_it = work_orders_typed; // each that she typed for the report, the last one standing
    typed_for_it.removeAll(workorder_code);
    return std::ranges::any_of(typed_for_it << workorder_code, [&](const QString& typed) {
        const QString code = escaped(as_stored(typed));
        const bool as_text = code == as_stored(typed) || !body.contains(as_stored(typed));
        return as_text && (body.contains(code + " (Incorrecta)") ||
                           (number(report, "wo_validated") == 1 && typed == workorder_code &&
                            body.contains(code + " (Correcta)")));
    });
}

/// Each of the two mails of her checks, as often as `lost_on_server` tells. `Whole_Records` compares each with what she
/// did; here, that each tells the outcome of its work order, carries her photo by its pixels, hides nothing, and
/// carries her texts only as HTML must.
void judge_mails(Test_Backend& backend, const json& report, size_t made, Losses& losses) {
    const QString number_text = QString::number(number(report, "report_header_id"));
    for (const bool results : {true, false}) {
        const QString subject = results ? "KEL: Resultado validación EPIs - OPC " + number_text
                                        : "KEL: Validación EPIs NO encontradas – OPC " + number_text;
        const QString name = results ? "the mail of the results" : "the mail of the missing equipment";
        const std::vector<json> copies = where(backend, "oc_ppe_mails", "email_subject", {subject});
        if (copies.empty())
            losses.lost["reports"] << name;
        const auto answers_lost =
            std::ranges::count_if(backend.requests("common/mail/send/mail_ds"), [&](const Received_Request& request) {
                return request.answer_lost && text(request.json(), "email_subject") == subject;
            });
        if (copies.size() > made + size_t(std::max<qsizetype>(answers_lost, mails_unread.count(subject))))
            losses.doubled["reports"]
                << QString("the mail \"%1\", %2 for %3 checks").arg(subject).arg(copies.size()).arg(made);
        QStringList told{text(backend.row("oc_templates", "template_header_uid", text(report, "template_header_uid")),
                              "template_header_name")};
        if (!results) {
            told << technician() << supervisor() << justification_type << justification;
            for (const json& item : detectable_items(backend, text(report, "template_header_uid")))
                if (text(item, "epi_code") == missing_item)
                    told << text(item, "epi_description");
        }
        for (const json& mail : copies) {
            const QString body = text(mail, "email_body");
            const bool says_all = std::ranges::all_of(told, [&](const QString& value) {
                return body.contains(escaped(value)) && (escaped(value) == value || !body.contains(value));
            });
            const bool has_photo =
                mail.contains("files") && std::ranges::any_of(mail["files"], [&](const json& file) {
                    return Record_Check::unlike(QImage::fromData(QByteArray::fromBase64(text(file, "data").toLatin1())),
                                                Lock_Out_Moves::helmet_and_gloves())
                        .isEmpty();
                });
            if (!says_all || !tells_the_outcome(body, report) || !has_photo || body.contains("****"))
                losses.lost["reports"] << name;
        }
    }
}

} // namespace

void prepare(Test_Backend& backend) {
    work_orders_typed.clear();
    last_try = {};
    copies_seen = 0;
    label_expected.reset();
    label_page.clear();
    backend.change("persons", "LFERRER", {{"piloto", "2"}});
}

void open_from_the_menu(Journey& app, const QString& uid, bool in_progress) {
    app.tap(in_progress ? "txt_InProgress" : "txt_Masters");
    app.draw();
    QQuickItem* cell = cell_of(app, uid);
    if (!cell)
        throw std::runtime_error("The operations' menu does not list " + uid.toStdString());
    if (in_progress)
        step_shown = app.device.clock().now_utc();
    app.page().inside(cell->objectName()).tap("txt_Maneuver");
    app.advance(200ms);
}

bool from_the_menu(Journey& app) {
    const auto report = the_report();
    if (report && !report->in_progress())
        return false;
    open_from_the_menu(app, report ? report->report_header_uid : lock_out_template().template_header_uid,
                       report.has_value());
    return true;
}

bool download_for_it(Journey& app) {
    // The template opens once its pictures and those of the lock-out's tools and equipment are here: she waits for all
    // that she asked for, since leaving would stop what is under way. So with those of the reports she has under way.
    std::vector<DO_OC_Template_Header> templates{lock_out_template()};
    for (const DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        if (report.in_progress())
            if (const auto chosen = DAO_OC_Template_Header::Select_Template_Header_By_Uid(report.template_header_uid))
                templates.push_back(*chosen);
    QStringList wanted{"LOTO - EPIS"};
    for (const DO_OC_Template_Header& chosen : templates) {
        wanted << chosen.template_header_name;
        const auto document = DAO_KEL_repository::Select_Repository_By_Id(chosen.repository_id);
        if (document && document->Repository_Status != DO_repository::Repository_Status::DOWNLOADED)
            wanted << document->Repository_name;
    }
    wanted.removeDuplicates();
    const QRegularExpression all_of_them(R"(^(\d+)/\1\b)");
    bool chosen_any = false;
    bool chosen_a_document = false;
    for (const QString& name : wanted) {
        if (!app.finds_text(name))
            continue;
        const Screen_Area line = app.with_text(name);
        if (!line.texts().filter(all_of_them).isEmpty())
            continue;
        // A group of pictures, or a document.
        const QString tick = line.shows("tgl_Seleccion") ? "tgl_Seleccion" : "tgl_Seleccion_Descarga";
        if (!line.shows(tick))
            continue; // here already
        if (!line.is_on(tick))
            line.tap(tick);
        chosen_any = true;
        chosen_a_document = chosen_a_document || tick == "tgl_Seleccion_Descarga";
    }
    if (chosen_a_document)
        Record_Check::tapped("download a document", app);
    // Once asked for, they are on their way.
    if (chosen_any && app.is_enabled("btn_Descargar_Seleccion"))
        app.tap("btn_Descargar_Seleccion");
    else if (chosen_any)
        app.advance(10s);
    return chosen_any;
}

bool shows_a_stored_step() {
    const auto shown = Shared::Actual_Report_Row_Data;
    if (!shown)
        return false;
    const auto row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(shown->report_row_uid);
    if (!row || !row->completed)
        return false;
    // The last, stored by an End that then could not store the report's end: End is what is left to do there.
    const auto report = the_report();
    const Report_Rows rows = steps_of_the_report();
    return !report || report->finished() || rows.empty() || rows.back().report_row_uid != row->report_row_uid;
}

/// Ticks every item, photographs them for the detector, and says why it missed what it did.
void check_again(Journey& app) {
    app.wait_until([] { return !SH_OC_Epi::Instance() || !SH_OC_Epi::Instance()->is_loading(); },
                   "the equipment listed");
    if (app.scene() != App_Config::OC_Epis)
        return;
    if (!find_in_scene<GH_PopUp_Justification>()) {
        // Those ticked before a refusal stay so.
        for (const auto& row : SH_OC_Epi::Instance()->rows())
            if (!row->selected)
                app.tap_text(row->epi_description);
        // Her photo comes after the worker that loaded the detector has ended, as it does after half a minute.
        Background::wait_for_workers();
        Lock_Out_Moves::photograph_ticked_equipment(app);
    }
    // The check is made as the detector ends, or as she gives her reason for what it missed; a full disk may refuse it,
    // and then it is made when she gives her reason again.
    Record_Check::tapped("check the protective equipment", app);
    if (!find_in_scene<GH_PopUp_Justification>())
        return;
    // What reaches the server is what the field held; the steps open as she goes on.
    step_shown = app.device.clock().now_utc();
    justification = Lock_Out_Moves::justify(app, justification_type, justification);
    app.advance(200ms);
}

void put_paused_report(Test_Backend& backend, const Paused_Report& paused) {
    // As the last of hers under way.
    json report = where(backend, "oc_reports", "report_status_uid", {Shared::Report_Status_Discharge}).back();
    const json pause = backend.row("oc_templates", "template_header_name", paused_template);
    const QString template_uid = text(pause, "template_header_uid");
    report.update({{"report_header_uid", paused.uid},
                   {"template_header_uid", template_uid},
                   {"report_header_name", pause["template_header_name"]},
                   {"report_header_description", pause["template_header_description"]},
                   {"report_header_explanation", paused.explanation},
                   {"workorder_code", paused.work_order},
                   {"report_header_id", paused.id}});
    backend.put("oc_reports", report);
    int order = 1;
    for (const json& group : backend.rows("oc_template_groups")) {
        if (text(group, "template_header_uid") != template_uid)
            continue;
        const QString group_uid = QString("%1 group %2").arg(paused.uid).arg(order);
        backend.put("oc_report_groups", {{"report_group_uid", group_uid},
                                         {"report_group_description", group["template_group_description"]},
                                         {"report_group_order", order},
                                         {"template_group_uid", group["template_group_uid"]},
                                         {"report_header_uid", paused.uid},
                                         {"template_group_type_uid", group["template_group_type_uid"]},
                                         {"user_uid", "lferrer"},
                                         {"enabled", true}});
        for (const json& step : backend.rows("oc_template_rows")) {
            if (text(step, "template_group_uid") != text(group, "template_group_uid"))
                continue;
            const bool done = paused.first_step_done && order == 1 && step["template_row_order"] == 1;
            backend.put(
                "oc_report_rows",
                {{"report_row_uid", QString("%1 step %2").arg(group_uid).arg(step["template_row_order"].get<int>())},
                 {"report_row_description", step["template_row_description"]},
                 {"report_row_order", step["template_row_order"]},
                 {"report_row_accomplished", done},
                 {"template_row_uid", step["template_row_uid"]},
                 {"report_group_uid", group_uid},
                 {"signature", step["signature"]},
                 {"user_uid", "lferrer"},
                 {"photo_uid", ""},
                 {"template_row_img", step["template_row_img"]},
                 {"template_row_photo_option", step["template_row_photo_option"]},
                 {"completed", done},
                 {"enabled", true}});
        }
        ++order;
    }
}

const std::vector<Safety_Round::Task>& tasks() {
    static const std::vector<Safety_Round::Task> all = [] {
        std::vector<Safety_Round::Task> listed{
            {.name = "open the lock-out report",
             .perform = open_report,
             .is_stored = [] { return the_report().has_value(); },
             .scene = App_Config::OC_Information,
             .way = {"btn_OC"},
             .needs_signal = true},
            {.name = "check the protective equipment",
             .perform = check_again,
             .is_stored = has_a_check,
             .scene = App_Config::OC_Epis,
             .way = {"btn_OC"},
             .needs_signal = true},
        };
        for (size_t index = 0; index < steps.size(); ++index) {
            if (index == 1)
                listed.push_back(print_label());
            listed.push_back(step_task(index));
        }
        listed.push_back(throw_away());
        return listed;
    }();
    return all;
}

std::optional<DO_OC_Report_Header> the_report() {
    for (DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        if (report.report_header_explanation == explanation)
            return std::move(report);
    return std::nullopt;
}

bool needs_finishing_again() {
    const auto report = the_report();
    return report && report->in_progress() && report->wo_validated != DO_OC_Report_Header::invalid &&
           std::ranges::all_of(steps_of_the_report(), &DO_OC_Report_Row::completed);
}

void finish_again(Journey& app) {
    Record_Check::tapped(report_ended, app);
    app.tap("btn_OC_Finalizar");
    app.advance(500ms);
}

Losses lost_on_printer(Journey& app) {
    Losses losses;
    QStringList& lost = losses.lost["reports"];
    const std::vector<QImage>& labels = app.device.printer_ports().labels;
    if (labels.empty()) {
        lost << "the label"; // printed in an earlier run of the application, if at all
        return losses;
    }
    if (labels.size() % copies != 0)
        (labels.size() < copies ? lost : losses.doubled["reports"])
            << QString("a copy of the label, %1 printed of %2").arg(labels.size()).arg(copies);
    // Her texts, as the label builder lays them out.
    if (!label_expected) {
        lost << "the texts of the label";
        return losses;
    }
    Modules::all<Label_Builder>().front().build(*label_expected, 1);
    const QImage page = expected_dots(File_Access::Get_File_Path("EtiquetaResized.pdf"));
    if (page.isNull() || std::ranges::any_of(labels, [&](const QImage& label) { return label != page; }))
        lost << "the label with her texts";
    losses += Contents::label_texts(*label_expected, label_page);
    return losses;
}

Losses lost_on_server(Test_Backend& backend) {
    Losses losses;
    const std::vector<json> reports = where(backend, "oc_reports", "report_header_explanation", {explanation});
    once(losses, reports.size(), "the lock-out report");
    if (reports.empty())
        return losses;
    // Its header, its steps and its checks are compared whole with what she did (`Whole_Records`); here, that each is
    // there once, with the pictures that she took.
    const json& report = reports.front();
    const QString uid = text(report, "report_header_uid");
    const std::vector<json> groups = where(backend, "oc_report_groups", "report_header_uid", {uid});
    once(losses, groups.size(), "the lock-out report's phases", 2);
    judge_steps(backend, steps_on_server(backend, groups), losses);
    // Her report taken up again from the menu passes the check anew: each is whole, with its mails.
    const std::vector<json> checks = where(backend, "oc_ppe_checks", "report_header_uid", {uid});
    if (checks.empty())
        losses.lost["reports"] << "the check of the equipment";
    for (const json& check : checks)
        judge_check(backend, report, check, losses);
    judge_mails(backend, report, std::max<size_t>(checks.size(), 1), losses);
    return losses;
}

bool holds_her_picture(Test_Backend& backend, const QString& uid, const std::optional<QImage>& taken,
                       const std::vector<json>& records) {
    const QImage stored = stored_picture(backend, uid);
    return !uid.isEmpty() && (taken ? Record_Check::unlike(stored, *taken).isEmpty() : is_her_stroke(stored)) &&
           std::ranges::any_of(records, [&](const json& record) { return text(record, "binary_uid") == uid; });
}

QSet<QString> thrown_away(Test_Backend& backend) {
    if (the_report())
        return {};
    QStringList reports, groups, steps;
    for (const json& report : where(backend, "oc_reports", "report_status_uid",
                                    {Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK}))
        if (text(report, "report_header_explanation") == explanation)
            reports << text(report, "report_header_uid");
    for (const json& group : where(backend, "oc_report_groups", "report_header_uid", reports))
        groups << text(group, "report_group_uid");
    for (const json& step : where(backend, "oc_report_rows", "report_group_uid", groups))
        steps << text(step, "report_row_uid");
    QStringList all = reports + groups + steps;
    for (const json& photo : where(backend, "oc_report_photos", "report_row_uid", steps))
        all << text(photo, "binary_uid");
    return {all.begin(), all.end()};
}

} // namespace Operation_Round
