#include "journeys/main_road/journal_bodies.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "journeys/main_road/alert_task.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/job_photo_task.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/maximo_refresh.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/step_job_task.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/technician.h"
#include "journeys/main_road/user_change.h"
#include "journeys/main_road/whole_records.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/operations/rows/report_rows.h"
#include "net/server_config.h"
#include "support/journey/capture.h"

#include <QCryptographicHash>
#include <QImage>

using nlohmann::json;
using namespace Record_Check;

namespace Journal_Bodies {
namespace {

/// A decimal number as Maximo's form writes it, with a comma or a point; null, or a text that is no number, is none.
Rule decimal(const QString& expected) {
    const double number = QString(expected).replace(',', '.').toDouble();
    return [=](const json& value) -> QString {
        bool read = value.is_number();
        double sent = read ? value.get<double>() : 0;
        if (value.is_string())
            sent = QString(value.get<QString>()).replace(',', '.').toDouble(&read);
        return read && sent == number ? QString() : "sent " + shown(value) + ", not " + expected;
    };
}

/// The time spent in a phase, counted in whole seconds, and not negative.
QString time_wrong(const json& value) {
    if (!value.is_number_integer() || value.get<qint64>() < 0)
        return "sent " + shown(value) + ", not a whole number of seconds";
    return {};
}

/// What a request carried: its list of records, or its one record as a list; discarded where it is not JSON.
json records_of(const Received_Request& request) {
    const json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
    return body.is_array() || body.is_discarded() ? body : json::array({body});
}

struct Context {
    Test_Backend& backend;
    const std::vector<Received_Request>& journal;
    /// The path of the request whose body is judged.
    QString path;
    /// Every record that an applied request to one of these paths carried, in the order of arrival.
    std::vector<json> records_to(const QStringList& paths) const {
        std::vector<json> records;
        for (const Received_Request& request : journal)
            if (request.applied && paths.contains(request.path))
                std::ranges::copy(records_of(request), std::back_inserter(records));
        return records;
    }
    /// The first of them whose member has that value.
    std::optional<json> record_to(const QStringList& paths, const char* member, const json& value) const {
        for (const json& record : records_to(paths))
            if (record.value(member, json()) == value)
                return record;
        return std::nullopt;
    }
};

// The checklist

const QStringList answer_paths{"kel/checklist/answer/row/update/single", "kel/checklist/answer/row/update/multiple"};

/// Her last send of each answer carries her answer; an earlier one, a value that she then changed.
Shape answer_shape(const Context& context, const json& answer) {
    // Made again for each judgement: a sweep plays days of other answers, one after another, in one process.
    const std::map<QString, Whole_Records::Her_Answer> hers = Whole_Records::her_answers();
    const QString row = text(answer, "answer_row_uid");
    Shape shape;
    std::vector<json> sends = context.records_to(answer_paths);
    std::erase_if(sends, [&](const json& sent) { return text(sent, "answer_row_uid") != row; });
    const auto found = hers.find(row);
    if (found == hers.end()) {
        shape.expected.by("answer_row_uid", [](const json& value) {
            return "sent " + shown(value) + ", a question that she never answered";
        });
        return shape;
    }
    const Whole_Records::Her_Answer& her = found->second;
    const bool blocked = row == Safety_Round::descender_use;
    const QString colour = text(answer, "answer_category_1");
    shape.expected.is("answer_row_uid", row)
        .by("answer_date", moment(every_tap("answer " + her.tapped_on), seconds, utc))
        .is("answer_user_uid", Users::lucia.alias)
        .is("answer_user_name", her_name)
        // A question that her answer to another closes is blocked, and so not to be completed.
        .is("Is_Blocked", blocked ? 1 : 0)
        // A red answer is stored with its job, which makes it complete: no send of it comes before.
        .is("IsCompleted", !blocked && !colour.isEmpty() && colour != Colour::blue ? 1 : 0);
    const bool last = !sends.empty() && sends.back() == answer;
    for (const auto& [member, value] : std::vector<std::pair<const char*, json>>{{"answer_value_1", her.values[0]},
                                                                                 {"answer_category_1", her.values[1]},
                                                                                 {"answer_value_2", her.values[2]},
                                                                                 {"answer_category_2", her.values[3]},
                                                                                 {"answer_comment", her.comment}})
        if (last)
            shape.expected.is(member, value);
        else
            shape.left_out.push_back({member, "a value that she then changed, which a later send of hers replaces"});
    return shape;
}

const QStringList photo_paths{"kel/checklist/answer/row/photo/create/single",
                              "kel/checklist/answer/row/photo/create/multiple"};

/// A photo of hers, or the withdrawal of the earlier visit's photo, which the server served her.
Shape photo_shape(const Context& context, const json& photo) {
    Shape shape;
    const QString uid = text(photo, "answer_row_photo_uid");
    if (uid == Safety_Round::earlier_photo) {
        const json served = context.backend.row("checklist_photos", "answer_row_photo_uid", uid);
        for (const char* member : {"answer_row_photo_uid", "answer_row_uid", "answer_row_photo_name",
                                   "answer_row_photo_ext", "answer_row_photo_mime"})
            shape.expected.is(member, served[member]);
        shape.expected.is("enabled", "0");
    } else {
        shape.expected.by("answer_row_photo_uid", present())
            .is("answer_row_uid", Demo::extinguisher)
            .by("answer_row_photo_name",
                one_of({json(Safety_Round::photos[0].name + ".jpg"), json(Safety_Round::photos[1].name + ".jpg")}))
            .is("answer_row_photo_ext", "jpg")
            .is("answer_row_photo_mime", "image/jpeg")
            .is("enabled", "1");
    }
    shape.expected.is("user_uid", Users::lucia.alias);
    if (context.path.endsWith("multiple")) {
        // The batch sends the device's record of the photo whole: not yet on the server, its file on the device.
        shape.expected.is("changed_at", nullptr).is("inserted", false).is("pending", true).is("repository_status", 3);
    }
    return shape;
}

/// The link of a job that she raised to the row that raised it, "answer_row" of her checklist's or "report_row" of her
/// step.
Shape link_shape(Test_Backend& backend, const std::string& of, const json& row, const QString& description) {
    Shape shape;
    shape.expected.by((of + "_pending_jobs_uid").c_str(), present())
        .is((of + "_uid").c_str(), row)
        .by("ticket_uid", names(finder(backend, "pending_jobs", "ticketuid"), "description", description))
        .is("enabled", 1)
        .is("user_uid", Users::lucia.alias);
    return shape;
}

Shape checklist_link_shape(Test_Backend& backend) {
    return link_shape(backend, "answer_row", Job_Task::row, Job_Task::description);
}

// Maximo's jobs

/// The turbine's organisation, as the server names its farm.
QString organisation_of(Test_Backend& backend, const QString& machine_code) {
    const json turbine = backend.row("machines", "machine_code", machine_code);
    return text(backend.row("deployments", "deployment_uid", turbine["deployment_uid"]), "orgid");
}

/// A job that she raised: of her checklist's red answer, or on the inspection's step.
Shape new_job_shape(Test_Backend& backend, const json& job) {
    Shape shape;
    Expected& expected = shape.expected;
    const bool on_the_step = text(job, "description") == Step_Job_Task::description;
    QString place_of, work_order;
    if (on_the_step) {
        const json under_way = backend.row("oc_reports", "report_header_uid", "inspection under way");
        place_of = text(backend.row("machines", "machine_uid", under_way["machine_uid"]), "machine_code");
        work_order = text(under_way, "workorder_code");
        expected.is("description", Step_Job_Task::description)
            .is("description_longdescription", Step_Job_Task::details)
            .is("classstructureid", nullptr)
            .is("reportedpriority", "1")
            .by("duration", decimal("1.5"))
            .is("reqmat", "2")
            .is("seguridad", "0")
            .is("obligatoriedad", "")
            .is("srmaterial", json::array());
    } else {
        const json checklist = backend.row("checklists", "answer_header_uid", Demo::safety.uid);
        place_of = text(checklist, "siteid") + '.' + text(checklist, "location");
        work_order = text(checklist, "workorder_code");
        const QString proposed =
            text(backend.row("checklist_classifications", "question_row_uid", "question of " + Job_Task::row),
                 "classification");
        const json task = backend.row("classification", "clasificacion", proposed);
        const QString organisation = organisation_of(backend, place_of);
        expected.is("description", Job_Task::description)
            .is("description_longdescription", Job_Task::details)
            .is("classstructureid", proposed)
            .is("reportedpriority", task["priority"])
            .by("duration", decimal(text(task, "duration")))
            .is("seguridad", task["seguridad"])
            .is("obligatoriedad", 'O' + text(task, "obligatorio"))
            .is("reqmat", "1")
            .by("srmaterial", each([organisation](const json&) {
                    Shape line;
                    line.expected.is("itemnum", "100009")
                        .by("itemqty", decimal(Job_Task::quantity))
                        .is("cvariable", 0)
                        .is("orgid", organisation);
                    return line;
                }));
    }
    expected.is("ticketid", nullptr)
        .by("targetstart",
            Whole_Records::ten_days_after("yyyy-MM-dd'T'HH:mm:ss'Z'",
                                          tap(on_the_step ? "raise the job on the step" : "report the lifeline")))
        .is("status", nullptr)
        .is("siteid", place_of.section('.', 0, 0))
        .is("location", place_of.section('.', 1, 2))
        .is("origrecordid", work_order)
        .is("otactual", work_order)
        .is("genericloc", nullptr)
        .is("jpnum", nullptr)
        .is("np_statusmemo", nullptr) // she writes no memo on a new job
        .is("notificar", "0")
        // The supervisor that a new job proposes, as the server lists them.
        .is("supervisor", text(backend.row("responsable", "description_es", "INTERNA"), "value"))
        .is("intcreateby", Users::lucia.personid)
        .is("intchangeby", nullptr)
        .is("intchangedate", nullptr)
        .is("intsendersys", "QOD")
        .is("lang", text(backend.rows("devices").front(), "device_language"))
        .is("timezone", local().id());
    return shape;
}

// The lock-out

/// Her report, and those of earlier days that she takes up, each send of it with the time spent in each phase.
Shape report_shape(Test_Backend& backend, const json& report) {
    Shape shape;
    Expected& expected = shape.expected;
    const QString uid = text(report, "report_header_uid");
    const json chosen = backend.row("oc_templates", "template_header_uid", report.value("template_header_uid", json()));
    expected.is("report_header_name", chosen["template_header_name"])
        .is("report_header_description", chosen["template_header_description"])
        .by("template_header_uid", names(finder(backend, "oc_templates", "template_header_uid"), "template_header_uid",
                                         report.value("template_header_uid", json())))
        .is("technology", nullptr)
        .is("user_uid", Users::lucia.alias)
        .is("user_name", her_name)
        .by("spend_time_decommissioning", time_wrong)
        .by("spend_time_commissioning", time_wrong)
        .by("spend_total_time", [report](const json& value) -> QString {
            if (QString wrong = time_wrong(value); !wrong.isEmpty())
                return wrong;
            const json first = report.value("spend_time_decommissioning", json());
            const json second = report.value("spend_time_commissioning", json());
            if (!first.is_number_integer() || !second.is_number_integer() ||
                value.get<qint64>() != first.get<qint64>() + second.get<qint64>())
                return "sent " + shown(value) + ", not the sum of the phases' " + QString::fromStdString(first.dump()) +
                       " and " + QString::fromStdString(second.dump());
            return {};
        });
    const json before_her_day = backend.row("oc_reports", "report_header_uid", uid);
    using enum DO_OC_Report_Header::Work_Order_Check;
    expected.by("report_status_uid",
                one_of({json(Shared::Report_Status_Discharge), json(Shared::Report_Status_Commissioning),
                        json(Shared::Report_Status_Finished_No_OK), json(Shared::Report_Status_Finished_OK)}));
    if (text(report, "report_header_explanation") == Operation_Round::explanation) {
        // The inspection under way on the same template, whose turbine her report is made for.
        std::vector<json> others = where(backend, "oc_reports", "report_status_uid", Shared::Report_Status_Discharge);
        std::erase_if(others, [&](const json& other) {
            return text(other, "template_header_uid") != text(report, "template_header_uid") ||
                   text(other, "report_header_uid") == uid;
        });
        const json under_way = others.empty() ? json::object() : others.front();
        // Each work order that she typed for it, as the device keeps it with Maximo's leading zeros: one that Maximo
        // refused goes until she types the one that it knows, and only that one is validated.
        std::vector<json> codes;
        for (const QString& code : Operation_Round::work_orders_typed + QStringList{Operation_Round::workorder_code})
            codes.push_back(code.size() < 10 ? code.rightJustified(10, '0') : code);
        const bool is_known = text(report, "workorder_code") == "0004200001";
        expected.by("report_header_uid", present())
            .is("technician", "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)")
            .is("supervisor", "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)")
            .is("report_header_explanation", Operation_Round::explanation)
            .by("report_header_start_date", moment(tap("open the lock-out report"), milliseconds, utc))
            .by("report_header_end_date",
                [](const json& value) {
                    return value.is_null() || value == ""
                               ? QString()
                               : moment(tap(Operation_Round::report_ended), milliseconds, utc)(value);
                })
            .is("deployment_uid", under_way.value("deployment_uid", json()))
            .is("machine_uid", under_way.value("machine_uid", json()))
            .by("workorder_code", one_of(codes))
            // Validated only for the one that Maximo knows; a send made while its look-up waits or has failed says
            // so, and the report as the server keeps it is compared validated (`whole_records.cpp`).
            .by("wo_validated", one_of({is_known ? validated : invalid, waiting, failed}))
            .is("epi_validation", true)
            .is("has_epi_validation", true);
        // As they stood when the body was made.
        std::map<QString, std::vector<qint64>> times = Whole_Records::phase_times(backend);
        for (const auto& [member, type] : {std::pair{"spend_time_decommissioning", Shared::Group_Type_Decommissioning},
                                           std::pair{"spend_time_commissioning", Shared::Group_Type_Commissioning}})
            expected.by(member, one_of(std::vector<json>(times[type].begin(), times[type].end())));
    } else {
        // A report of an earlier day that she takes up: all that its day set, as the server keeps it.
        for (const char* member :
             {"report_header_uid", "report_header_explanation", "report_header_start_date", "deployment_uid",
              "machine_uid", "workorder_code", "epi_validation", "has_epi_validation", "technician", "supervisor"})
            expected.is(member, before_her_day.value(member, json()));
        // The device asks Maximo for its work order again: a send made while that look-up waits or has failed says so.
        const json before = before_her_day.value("wo_validated", json());
        expected.by("wo_validated", before == validated ? one_of({validated, waiting, failed}) : one_of({before}));
        expected.by("report_header_end_date", one_of({nullptr, ""}));
    }
    return shape;
}

int whole_number(const json& value) {
    bool is_number = false;
    const int number = text(json{{"v", value}}, "v").toInt(&is_number);
    return is_number ? number : -1;
}

/// Her report as the server keeps it.
json her_report(Test_Backend& backend) {
    return finder(backend, "oc_reports", "report_header_explanation")(Operation_Round::explanation)
        .value_or(json::object());
}

/// The step of her day that a step of her report stands for, by its place among the report's steps on the server,
/// phase by phase; or the step of the inspection that she paused on an earlier day.
const Operation_Round::Step* her_step(Test_Backend& backend, const QString& report_row_uid) {
    // Of the reports of earlier days that she takes up, the step that she does.
    static const Operation_Round::Step paused{Disabled_Report::step_tap, Disabled_Report::photo_size};
    static const Operation_Round::Step under_way{Step_Job_Task::step_tap};
    if (report_row_uid == Disabled_Report::step_uid)
        return &paused;
    if (report_row_uid.startsWith(Step_Job_Task::step_group + ' '))
        return &under_way;
    const QString report = text(her_report(backend), "report_header_uid");
    std::map<QString, int> order_of_phase;
    for (const json& phase : where(backend, "oc_report_groups", "report_header_uid", report))
        order_of_phase[text(phase, "report_group_uid")] = whole_number(phase.value("report_group_order", json()));
    std::vector<json> steps = backend.rows("oc_report_rows");
    std::erase_if(steps, [&](const json& step) { return !order_of_phase.contains(text(step, "report_group_uid")); });
    std::ranges::sort(steps, {}, [&](const json& step) {
        return std::pair{order_of_phase[text(step, "report_group_uid")],
                         whole_number(step.value("report_row_order", json()))};
    });
    const auto found =
        std::ranges::find_if(steps, [&](const json& step) { return text(step, "report_row_uid") == report_row_uid; });
    if (steps.size() != Operation_Round::steps.size() || found == steps.end())
        return nullptr;
    return &Operation_Round::steps[size_t(found - steps.begin())];
}

const QStringList step_paths{"kel/instruction/report/row/create/multiple"};

/// A step of a report: as its template has it, its state by its rule, and the step that a step not done sends her to.
Shape step_shape(const Context& context, const json& step) {
    Test_Backend& backend = context.backend;
    Shape shape;
    Expected& expected = shape.expected;
    const json template_row =
        backend.row("oc_template_rows", "template_row_uid", step.value("template_row_uid", json()));
    const bool completed = text(step, "completed") == "1";
    const bool done = text(step, "report_row_accomplished") == "1";
    expected.by("report_row_uid", present())
        .by("report_group_uid", names(finder(backend, "oc_report_groups", "report_group_uid"), "report_group_uid",
                                      step.value("report_group_uid", json())))
        .is("template_row_uid", template_row["template_row_uid"])
        .is("report_row_description", template_row["template_row_description"])
        // The body writes the order and the flag as texts, and no illustration as null.
        .is("report_row_order", text(template_row, "template_row_order"))
        .is("template_row_img",
            text(template_row, "template_row_img").isEmpty() ? json() : template_row["template_row_img"])
        .is("template_row_photo_option", template_row.value("template_row_photo_option", json()))
        .is("signature", template_row.value("signature", false) == true ? "1" : "0")
        .is("user_uid", Users::lucia.alias)
        .is("pending", "1")
        .by("following_row_uid", [&backend, &context, template_row, step](const json& value) -> QString {
            const QString target = text(template_row, "following_row_uid");
            const QString sent = value.is_string() ? value.get<QString>() : QString();
            const json group = backend.row("oc_report_groups", "report_group_uid", step["report_group_uid"]);
            const json report = backend.row("oc_reports", "report_header_uid", group["report_header_uid"]);
            // A report of an earlier day keeps the steps that its day made, and the server served them naming none.
            if (target.isEmpty() || text(report, "report_header_explanation") != Operation_Round::explanation)
                return sent.isEmpty() ? QString() : "sent " + shown(value) + ", for none";
            // The step of the same report that the template's target became.
            if (const std::optional<json> other = context.record_to(step_paths, "report_row_uid", value);
                other && text(*other, "template_row_uid") == target &&
                backend.row("oc_report_groups", "report_group_uid",
                            (*other)["report_group_uid"])["report_header_uid"] == group["report_header_uid"])
                return {};
            return "sent " + shown(value) + ", not the step of the template's target, " + target;
        });
    if (!completed) {
        expected.is("completed", "0")
            .is("report_row_accomplished", "0")
            .is("report_row_comment", "")
            .is("photo_uid", nullptr)
            .is("start_date", "")
            .is("end_date", "");
        return shape;
    }
    const Operation_Round::Step* hers = her_step(backend, text(step, "report_row_uid"));
    const bool needs_photo = template_row.value("template_row_photo_option", false) == true ||
                             template_row.value("signature", false) == true;
    expected.is("completed", "1")
        .is("report_row_comment", done ? QString() : Operation_Round::not_done_comment)
        .by("report_row_accomplished", one_of({json("0"), json("1")}))
        // Present where the step takes a photo or a signature; without either, it may name one or none.
        .by("photo_uid", needs_photo ? present() : Rule([](const json&) { return QString(); }))
        // Hers, by the moments of her taps: shown, then kept; those of the reports of earlier days too.
        .by("start_date", moment(hers ? every_tap(Operation_Round::opened + hers->name) : Taps{}, milliseconds, utc))
        .by("end_date", moment(hers ? every_tap(hers->name) : Taps{}, milliseconds, utc));
    return shape;
}

Shape step_link_shape(Test_Backend& backend) {
    std::vector<json> steps = where(backend, "oc_report_rows", "report_group_uid", Step_Job_Task::step_group);
    std::ranges::sort(steps, {}, [](const json& step) { return text(step, "report_row_order").toInt(); });
    return link_shape(backend, "report_row", steps.empty() ? json() : steps.front()["report_row_uid"],
                      Step_Job_Task::description);
}

// The notices and documents

/// Hers, or her successor's once he has signed in, of a communication of the one who sent it.
Shape receipt_shape(const Context& context, const json& receipt) {
    const bool hers = text(receipt, "user_uid") != Users::marcos.alias;
    const QString user = hers ? Users::lucia.alias : Users::marcos.alias;
    const auto communication = finder(context.backend, "communications", "communication_uid");
    const QString description = text(communication(text(receipt, "communication_uid")).value_or(json()), "description");
    Shape shape;
    shape.expected.by("communication_uid", names(communication, "user_uid", user))
        .is("user_uid", user)
        // Made as the news of what was downloaded is accepted, as she reads the communication (marking the notice, or
        // opening the alert's PDF), or as the alert's PDF shows her.
        .by("date", moment(every_tap(!hers                             ? successor_reads_the_news
                                     : context.path.endsWith("notify") ? QString("read the news")
                                     : context.path.endsWith("/read")  ? Notice_Task::read_by(description)
                                                                       : Alert_Task::opened),
                           milliseconds, utc));
    return shape;
}

Shape confirmation_shape(Test_Backend& backend, const json& confirmation) {
    Shape shape;
    shape.expected.by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
        .by("repository_id", names(finder(backend, "documents", "repository_id"), "repository_id",
                                   confirmation.value("repository_id", json())))
        .by("date", Whole_Records::confirmed_at())
        .is("language", text(backend.rows("devices").front(), "device_language"))
        .is("user_uid", Users::lucia.alias);
    return shape;
}

// Maximo's attachments

/// The photo of her lifeline job, the renamed photo of the conflict, or the removal of a photo that Maximo served her.
Shape attachment_shape(Test_Backend& backend, const json& attachment) {
    Shape shape;
    Expected& expected = shape.expected;
    expected.is("PK", nullptr);
    if (!text(attachment, "doclinksid").isEmpty()) {
        // A removal names the link to remove, and nothing else: not even a language.
        expected.is("lang", nullptr);
        // Maximo holds it no more: it is named by the link that her device held when she removed it.
        expected.is("doclinksid", Job_Photo_Task::removed_link());
        // The device sends them as null, and the removal's file as empty.
        for (const char* member : {"ownerid", "ownertable", "docname", "intcreateby", "intsendersys"})
            expected.is(member, nullptr);
        expected.is("documentdata", "");
        return shape;
    }
    const QString name = text(attachment, "docname");
    const bool of_the_lifeline = name == Job_Task::photo.name + ".jpg";
    const auto job = finder(backend, "pending_jobs", "ticketuid");
    expected.is("lang", text(backend.rows("devices").front(), "device_language"))
        .is("doclinksid", nullptr)
        .by("docname", one_of({json(Job_Task::photo.name + ".jpg"), json(Conflict_Task::photo.name + ".jpg"),
                               json(Conflict_Task::new_name + ".jpg")}))
        .by("documentdata",
            picture_of(Samples::photo(of_the_lifeline ? Job_Task::photo.size : Conflict_Task::photo.size)))
        .by("ownerid", of_the_lifeline ? names(job, "description", Job_Task::description)
                                       : names(job, "ticketuid", attachment.value("ownerid", json())))
        .is("ownertable", "SR")
        .is("intcreateby", Users::lucia.personid)
        .is("intsendersys", "QOD");
    return shape;
}

// The service desk, the device and her choice

/// Her incident, its file and her new phone, as she gave them to the service desk.
Shape incident_shape(const Context& context, const json&) {
    const Support_Tasks::Incident& incident = Support_Tasks::incident;
    Shape shape;
    if (context.path.endsWith("attachment")) {
        shape.expected.by("attachment_id", present())
            .by("sys_id",
                names(finder(context.backend, "sn_incidents", "sys_id"), "short_description", incident.summary))
            .is("file_name", incident.file_name + ".txt")
            .is("binary", QString::fromLatin1(incident.content.toBase64()));
    } else if (context.path.endsWith("phone")) {
        shape.expected.by("telephone_id", present()).is("user_uid", Users::lucia.alias).is("phone", incident.phone);
    } else {
        shape.expected.by("incident_id", present())
            .is("sys_id", nullptr)
            .is("number", nullptr)
            .is("short_description", incident.summary)
            .is("description", incident.description)
            .is("u_phone", incident.phone)
            .is("caller_id", Users::lucia.alias)
            .is("urgency", "3"); // the form's, which she leaves as it is
    }
    return shape;
}

Shape device_shape() {
    Shape shape;
    shape.expected.by("device_id", present())
        .is("device_tokenpush", "XXXX")
        .is("device_language", "es_ES")
        .is("device_os", "Android")
        .is("device_version", "Android OS 13 / API-33")
        .is("device_brand", "Fieldpad")
        .is("device_model", "Fieldpad X10")
        .is("device_latitude", "0")
        .is("device_longitude", "0");
    return shape;
}

Shape offline_login_shape() {
    Shape shape;
    shape.expected.by("offline_uid", present())
        .is("user_uid", Users::lucia.upn)
        .is("consent", 1)
        .is("error", nullptr)
        .by("logged_at", moment(every_tap(Offline_Login::launched), seconds, utc))
        .is("product_enviroment", Server_Config::Server())
        .is("product_name", App_Config::Product_Name)
        .is("product_version", App_Config::Version);
    return shape;
}

/// Every turbine, as the server lists them, each shown, for whoever signs in: none has chosen.
Shape choice_shape(Test_Backend& backend, const json& choice) {
    QStringList every_turbine;
    for (const json& machine : backend.rows("machines"))
        every_turbine << text(machine, "_location") + '-' + text(machine, "_siteid") + "-1"; // shown
    every_turbine.sort();
    const Test_User& user = text(choice, "user_uid") == Users::marcos.alias ? Users::marcos : Users::lucia;
    Shape shape;
    shape.expected.is("user_uid", user.alias)
        .is("usuario", user.personid)
        .is("last_package", true)
        .by("maquinas", [every_turbine](const json& value) {
            QStringList sent = text(json{{"v", value}}, "v").split(',');
            sent.sort();
            return sent == every_turbine ? QString() : "sent " + shown(value) + ", not every turbine";
        });
    return shape;
}

Shape request_photo_link_shape(Test_Backend& backend) {
    Shape shape;
    shape.expected
        .by("document_uid", names(finder(backend, "sat_documents", "document_uid"), "name",
                                  Support_Tasks::request.document_name + ".jpg"))
        .by("report_uid", names(finder(backend, "sat_requests", "report_uid"), "title", Support_Tasks::request.title));
    return shape;
}

// The close, the signature and the checklist's files

Shape close_shape() {
    Shape shape;
    shape.expected.is("answer_header_uid", Demo::safety.uid)
        .is("answer_header_status_uid", Shared::Answer_Header_Status_Uid_Cerrado)
        .is("user", Users::lucia.personid)
        .is("user_uid", Users::lucia.alias)
        .by("accomplished_date", moment(every_tap("close"), seconds, utc));
    return shape;
}

/// A key that a record of another path carried, as the journal has it.
Rule sent_as(const Context& context, const QStringList& paths, const char* member) {
    return [&context, paths, member](const json& value) -> QString {
        const bool found = !text(json{{"v", value}}, "v").isEmpty() && context.record_to(paths, member, value);
        return found ? QString() : "sent " + shown(value) + ", which no record sent names";
    };
}

const QStringList signature_paths{"kel/checklist/answer/header/signature/create/single",
                                  "kel/checklist/answer/header/signature/create/multiple"};

/// Her signature: the checklist's record of it, then the description of its file and the file, each naming the key
/// that the other sends.
Shape signature_shape(const Context& context, const json&) {
    Shape shape;
    if (signature_paths.contains(context.path)) {
        shape.expected.by("answer_header_signature_uid", present())
            .is("answer_header_uid", Demo::safety.uid)
            .by("binary_uid", sent_as(context, {"kel/common/binary/create"}, "binary_uid"))
            .is("enabled", "1")
            .is("user_name", Safety_Round::signer)
            .is("user_uid", Users::lucia.alias);
        return shape;
    }
    shape.expected.by("binary_uid", sent_as(context, signature_paths, "binary_uid"));
    if (context.path == "kel/common/binary/raw/create")
        shape.expected.by("binary_raw", her_signature());
    else // named for the moment of her tap, in UTC
        shape.expected.by("binary_filename", moment(every_tap("sign"), "dd/MM/yyyy HH:mm:ss'signature'", utc))
            .is("binary_ext", "jpeg")
            .is("binary_mime", "image/jpeg");
    return shape;
}

/// The file of one of her photos, of the size that she took it.
Shape photo_file_shape(const Context& context, const json& file) {
    const QString name =
        text(context.record_to(photo_paths, "answer_row_photo_uid", file.value("binary_uid", json())).value_or(json()),
             "answer_row_photo_name");
    const auto taken = std::ranges::find_if(
        Safety_Round::photos, [&](const Safety_Round::Photo& photo) { return photo.name + ".jpg" == name; });
    Shape shape;
    shape.expected.is("user_uid", Users::lucia.alias).by("binary_uid", present());
    if (taken != Safety_Round::photos.end()) {
        shape.expected.by("binary", picture_of(Samples::photo(taken->size)));
        return shape;
    }
    // A photo whose record a full disk refused once its file was stored: the file goes all the same.
    shape.expected.by("binary", [](const json& value) {
        const bool hers = std::ranges::any_of(Safety_Round::photos, [&](const Safety_Round::Photo& photo) {
            return picture_of(Samples::photo(photo.size))(value).isEmpty();
        });
        return hers ? QString() : QString("a picture of none of her photos");
    });
    return shape;
}

// The change of user

Shape user_change_shape(Test_Backend& backend) {
    Shape shape;
    // The notice is made once the successor has signed in, and names him.
    shape.expected.by("user_change_notification_uid", present())
        .by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
        .is("user_uid", Users::marcos.alias)
        .by("date", moment(every_tap(User_Change::handed_over), seconds, utc))
        .by("package_uids", [&backend](const json& value) { return User_Change::not_what_she_gave_up(backend, value); })
        .is("app_version", App_Config::Version);
    return shape;
}

// The support desk

/// What she chose from a list, by the text that she tapped, which the server's name holds.
Rule chosen(Test_Backend& backend, const QString& table, const QString& level, const QString& text_tapped) {
    return [&backend, table, level, text_tapped](const json& id) -> QString {
        const std::string id_member = (level + "_id").toStdString();
        const std::string name = (level + "_txt").toStdString();
        for (const json& row : backend.rows(table))
            if (row.contains(id_member) && row[id_member] == id)
                return text(row, name.c_str()).contains(text_tapped)
                           ? QString()
                           : "sent " + shown(id) + ", which names " + text(row, name.c_str()) + ", not " + text_tapped;
        return "sent " + shown(id) + ", which names nothing";
    };
}

Shape request_shape(Test_Backend& backend) {
    const Support_Tasks::Request& request = Support_Tasks::request;
    Shape shape;
    shape.expected.by("report_uid", present())
        .is("report_id", nullptr)
        .is("title", request.title)
        .is("notes", request.description)
        .is("technician", request.technician)
        .is("phone", request.phone)
        .is("type_uid", request.type_uid)
        .is("user_uid", Users::lucia.alias)
        .is("changed_by", Users::lucia.alias)
        .by("date", moment(every_tap("raise a request"), milliseconds, utc))
        .by("deployment_id", chosen(backend, "deployments", "deployment", "Alto del Viento"))
        .by("machine_template_id", chosen(backend, "machine_templates", "machine_template", "Aura 90"))
        .by("system_template_id", chosen(backend, "system_templates", "system_template", "Generador"))
        .is("machine_id", -1)
        .is("subsystem_template_id", -1)
        .is("security_issue", "0")
        .is("machine_stoped", "1")
        .is("priority_id", 3);
    return shape;
}

Shape request_photo_shape(Test_Backend& backend, const json& photo) {
    const Support_Tasks::Request& request = Support_Tasks::request;
    // The desk's digest is of the text that carries the picture.
    const QByteArray carried = text(photo, "binary").toLatin1();
    Shape shape;
    shape.expected.by("document_uid", present())
        .by("report_uid", names(finder(backend, "sat_requests", "report_uid"), "title", request.title))
        .is("name", request.document_name + ".jpg")
        .is("ext", "jpg")
        .is("mime", "image/jpeg")
        .by("binary", picture_of(Samples::photo(request.photo_size)))
        .is("md5", QString::fromLatin1(QCryptographicHash::hash(carried, QCryptographicHash::Md5).toHex()))
        // The device's own record of the photo, whose file it holds: not yet on the server.
        .is("downloaded", true)
        .is("changed_at", nullptr)
        .is("path", nullptr);
    return shape;
}

/// The same moment as Maximo's, however written.
Rule same_moment(const QString& maximo) {
    return [=](const json& value) -> QString {
        QDateTime sent = QDateTime::fromString(text(json{{"v", value}}, "v"), Qt::ISODate);
        QDateTime kept = QDateTime::fromString(maximo, Qt::ISODate);
        if (!kept.isValid())
            kept = QDateTime::fromString(maximo, seconds);
        kept.setTimeZone(utc);
        return sent.isValid() && sent == kept ? QString() : "sent " + shown(value) + ", not " + maximo;
    };
}

/// Her note on the job of the leaking fitting: the job whole as Maximo held it before the day, with its materials, but
/// for the note, which follows what the job said then and the note that the office wrote on it as she refreshed.
Shape job_change_shape(Test_Backend& backend, const json& change) {
    const auto of_job = [&](const char* table, const char* member, const QString& value) {
        std::vector<json> rows = backend.as_populated(table);
        std::erase_if(rows, [&](const json& row) { return text(row, member) != value; });
        return rows;
    };
    const std::vector<json> jobs = of_job("pending_jobs", "ticketuid", text(change, "ticketid"));
    const json served = jobs.empty() ? json::object() : jobs.front();
    Shape shape;
    Expected& expected = shape.expected;
    for (const char* member : {"description", "reportedpriority", "siteid", "genericloc", "classstructureid",
                               "seguridad", "supervisor", "reqmat", "notificar", "origrecordid", "otactual", "jpnum"})
        expected.is(member, served.value(member, json()));
    // A note made away from any open row of a checklist binds nothing.
    expected.is("obligatoriedad", nullptr);
    const std::vector<json> lines = of_job("job_materials", "ticketid", text(served, "ticketid"));
    const QString organisation =
        organisation_of(backend, text(served, "siteid") + '.' + text(served, "location").section('.', 0, 1));
    expected
        .by("ticketid",
            names(finder(backend, "pending_jobs", "ticketuid"), "ticketuid", change.value("ticketid", json())))
        .is("description_longdescription", (QStringList{text(served, "description_longdescription"),
                                                        Maximo_Refresh::office_note, Conflict_Task::fitting_note})
                                               .join(' '))
        .is("np_statusmemo", "") // she writes no memo, and the note sends the job's as empty
        .is("status", nullptr)   // nor changes its state
        .is("intchangedate", nullptr)
        .is("location", text(served, "siteid").isEmpty() ? json() : served["location"])
        .by("duration", decimal(text(served, "duration")))
        .by("targetstart", same_moment(text(served, "targetstart")))
        .is("intcreateby", nullptr)
        .is("intchangeby", Users::lucia.personid)
        .is("intsendersys", "QOD")
        .is("lang", text(backend.rows("devices").front(), "device_language"))
        .is("timezone", local().id())
        // Each of its lines once, as Maximo held them: she changes none.
        .by("srmaterial", [lines, organisation](const json& value) {
            const json sent = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
            if (!sent.is_array() || sent.size() != lines.size())
                return "sent " + shown(value) + QString(", not the job's %1 lines").arg(lines.size());
            std::vector<json> left(sent.begin(), sent.end());
            QStringList wrong;
            for (const json& row : lines) {
                Shape material;
                material.expected.is("itemnum", row.value("itemnum", json()))
                    .by("itemqty", decimal(text(row, "itemqty")))
                    // A number in the body, which Maximo serves as its text.
                    .is("cvariable", text(row, "cvariable").toInt())
                    .is("orgid", organisation);
                const auto line = std::ranges::find_if(left, [&](const json& line) {
                    return line.value("itemnum", json()) == row.value("itemnum", json());
                });
                if (line == left.end()) {
                    wrong << "no line of " + text(row, "itemnum");
                    continue;
                }
                if (const QString differs = whole(material)(*line); !differs.isEmpty())
                    wrong << differs;
                left.erase(line);
            }
            return wrong.join("; ");
        });
    return shape;
}

// The counters of her checklists, and what the check of her equipment and the steps of her lock-out leave

const QStringList no_colours{Colour::green, Colour::red, Colour::blue, Colour::yellow, Colour::white, "sin_responder"};

/// Her colours counted, over a checklist or over one of its titles: of each question of it that she answered on the
/// day, the colour that counts, the second reading's where there is one. The descender's use, which her correction
/// empties, counts nowhere.
std::map<QString, int> counted(Test_Backend& backend, const QString& checklist, const QString& title = {}) {
    std::map<QString, int> counts;
    for (const auto& [row, her] : Whole_Records::her_answers()) {
        const QString first = text(json{{"v", her.values[1]}}, "v");
        const QString second = text(json{{"v", her.values[3]}}, "v");
        if (first.isEmpty())
            continue;
        const json question = backend.row("checklist_rows", "answer_row_uid", row);
        if (text(question, "answer_header_uid") == checklist &&
            (title.isEmpty() || text(question, "answer_group_uid") == title))
            ++counts[second.isEmpty() ? first : second];
    }
    return counts;
}

/// Each colour in its place, then the questions unanswered. Once she has closed it, exactly her colours and none
/// unanswered; before, no more of a colour than she gave it on the day, but for the descender's use, which an earlier
/// visit answered until her correction; in a checklist that she only opened, none at all.
Rule colours_counted(const std::map<QString, int>& hers, bool closed, int unanswered) {
    return [=](const json& value) -> QString {
        const json counts = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
        const QString shown = "sent " + QString::fromStdString(value.dump()).left(200);
        if (!counts.is_array() || counts.size() != size_t(no_colours.size()))
            return shown + ", not a count of each colour";
        int beyond = 0;
        for (size_t index = 0; index < counts.size(); ++index) {
            const json& count = counts[index];
            const QString colour = no_colours[qsizetype(index)];
            if (!count.is_object() || count.size() != 2 || text(count, "color") != colour)
                return shown + ", not " + colour + " in its place";
            const int number = whole_number(count.value("number", json()));
            const int given = hers.contains(colour) ? hers.at(colour) : 0;
            if (colour == "sin_responder") {
                if (number != unanswered && unanswered >= 0)
                    return shown + QString(", not %1 unanswered").arg(unanswered);
                if (number < 0)
                    return shown + ", fewer than none unanswered";
            } else if (closed ? number != given : number < 0 || number > given) {
                beyond += number - given;
            }
        }
        if (closed ? beyond != 0 : beyond > 1)
            return shown + ", not the colours that she gave";
        return {};
    };
}

const QString title_counter_path = "kel/checklist/answer/group/update/multiple";

/// The counters of a checklist, or of one of its titles: those that her close sends, as her answers give them with the
/// job that she raised; those sent from inside it, as far as she had come; those of a checklist that she only opened,
/// with nothing answered.
Shape counter_shape(const Context& context, const json& counter) {
    Test_Backend& backend = context.backend;
    const QString header = text(counter, "answer_header_uid");
    // Her safety checklist, which she closes, and the oil sampling, which she answers once on her way back.
    const bool hers = header == Demo::safety.uid || header == Demo::oil.uid;
    const bool the_close = header == Demo::safety.uid && counter.value("from_inside_checklist", true) == false;
    // Hers, or her successor's, who opens his own once he has signed in.
    const Test_User& user =
        text(backend.row("checklists", "answer_header_uid", header), "user_uid") == Users::marcos.alias ? Users::marcos
                                                                                                        : Users::lucia;
    Shape shape;
    Expected& expected = shape.expected;
    expected
        .by("answer_header_uid", names(finder(backend, "checklists", "answer_header_uid"), "user_uid", user.alias))
        // Each send says whether the checklist's screen counted it, or the close.
        .by("from_inside_checklist", one_of({json(true), json(false)}));
    if (context.path == title_counter_path) {
        const QString title = text(counter, "answer_group_uid");
        expected
            .by("answer_group_uid",
                names(finder(backend, "checklist_groups", "answer_group_uid"), "answer_header_uid", header))
            .by("count_categories_data",
                colours_counted(hers ? counted(backend, header, title) : std::map<QString, int>(), the_close,
                                the_close ? 0 : -1))
            .by("percentage", [=](const json& value) -> QString {
                const int sent = whole_number(value);
                if (hers ? (the_close ? sent == 100 : sent >= 0 && sent <= 100) : sent == 0)
                    return {};
                return "sent " + shown(value) + " %";
            });
        return shape;
    }
    const int rows = int(where(backend, "checklist_rows", "answer_header_uid", header).size());
    const int total = whole_number(counter.value("total_question", json()));
    const int completed = whole_number(counter.value("completed_question", json()));
    const std::map<QString, int> colours = counted(backend, header);
    int answered = 0;
    for (const auto& [colour, count] : colours)
        answered += count;
    expected.is("user_uid", user.alias)
        .is("user", user.personid)
        .by("total_question",
            [=](const json&) {
                return total > 0 && total <= rows && (!the_close || total == answered)
                           ? QString()
                           : QString("%1 questions, of %2 rows").arg(total).arg(rows);
            })
        .by("count_categories_data",
            colours_counted(hers ? colours : std::map<QString, int>(), the_close, total - completed))
        .by("percentage", [=](const json& value) -> QString {
            const double sent = value.is_number() ? value.get<double>() : -1;
            const double of_them = total > 0 ? 100.0 * completed / total : 0;
            return std::abs(sent - of_them) <= 0.1 ? QString()
                                                   : QString("%1 %, for %2 of %3").arg(sent).arg(completed).arg(total);
        });
    if (!hers)
        expected.is("completed_question", 0);
    else
        expected.by("completed_question", [=](const json&) {
            return completed >= 0 && completed <= total && (!the_close || completed == answered)
                       ? QString()
                       : QString("%1 of %2 questions, of %3 that she answered").arg(completed).arg(total).arg(answered);
        });
    if (header != Demo::safety.uid) {
        expected.is("count_pending_jobs", 0).is("pending_jobs_data", json::array());
        return shape;
    }
    expected
        .by("pending_jobs_data", each([&backend](const json&) {
                Shape link;
                link.expected.by("ticket_uid", names(finder(backend, "pending_jobs", "ticketuid"), "description",
                                                     Job_Task::description));
                return link;
            }))
        // The job that she raised on the lifeline, once Maximo has it.
        .by("count_pending_jobs", [=](const json& value) {
            const json jobs = counter.value("pending_jobs_data", json());
            const int sent = whole_number(value);
            return (the_close ? sent == 1 : sent == 0 || sent == 1) && jobs.is_array() && int(jobs.size()) == sent
                       ? QString()
                       : "sent " + shown(value) + " jobs, of a list of " + QString::fromStdString(jobs.dump()).left(80);
        });
    return shape;
}

/// A phase of her report, as its template has it.
Shape phase_shape(Test_Backend& backend, const json& phase) {
    const json report = her_report(backend);
    const json template_phase =
        backend.row("oc_template_groups", "template_group_uid", phase.value("template_group_uid", json()));
    Shape shape;
    shape.expected.by("report_group_uid", present())
        .is("report_header_uid", report.value("report_header_uid", json("her report")))
        .by("template_group_uid", names(finder(backend, "oc_template_groups", "template_group_uid"),
                                        "template_header_uid", report.value("template_header_uid", json())))
        .is("report_group_description", template_phase.value("template_group_description", json()))
        .is("report_group_order", template_phase.value("template_group_order", json()))
        .is("template_group_type_uid", template_phase.value("template_group_type_uid", json()))
        .is("user_uid", Users::lucia.alias);
    return shape;
}

const QStringList check_paths{"kel/instruction/kel_ds_verification/create"};

/// The record of a step's picture, or of the photo of her equipment.
Shape picture_record_shape(const Context& context, const json& record) {
    Shape shape;
    Expected& expected = shape.expected;
    if (record.contains("photoUID")) {
        expected.by("photoUID", present())
            .by("binary_uid", sent_as(context, check_paths, "epi_validation_photo_uid"))
            .by("binary_filename", Whole_Records::photo_name(every_tap("check the protective equipment")))
            .is("binary_ext", "jpg")
            .is("binary_mime", "image/jpeg");
        return shape;
    }
    const QString step_uid = text(record, "report_row_uid");
    const Operation_Round::Step* step = her_step(context.backend, step_uid);
    expected.by("report_row_uid", sent_as(context, step_paths, "report_row_uid"))
        .by("binary_filename", moment(step ? every_tap(step->name) : Taps{}, milliseconds, utc))
        .is("binary_ext", "jpeg")
        .is("binary_mime", "image/jpeg")
        .is("enabled", true)
        .by("binary_uid", [context, step_uid](const json& value) -> QString {
            for (const json& step : context.records_to(step_paths))
                if (text(step, "report_row_uid") == step_uid && step.value("photo_uid", json()) == value)
                    return {};
            return "sent " + shown(value) + ", not the picture of its step";
        });
    return shape;
}

/// A picture of a step, of the size that she took it, or the signature; or the photo of her equipment.
Shape picture_shape(const Context& context, const json& picture) {
    const json uid = picture.value("binary_uid", json());
    Shape shape;
    Expected& expected = shape.expected;
    if (context.record_to(check_paths, "epi_validation_photo_uid", uid)) {
        expected.is("binary_uid", uid).by("binary_raw", picture_of(Lock_Out_Moves::helmet_and_gloves()));
        return shape;
    }
    const std::optional<json> step = context.record_to(step_paths, "photo_uid", uid);
    const Operation_Round::Step* hers = step ? her_step(context.backend, text(*step, "report_row_uid")) : nullptr;
    expected.by("binary_uid", [hers](const json& value) {
        return hers ? QString() : "sent " + shown(value) + ", which no step of hers names";
    });
    if (hers && hers->photo)
        expected.by("binary_raw", picture_of(Samples::photo(*hers->photo)));
    else
        expected.by("binary_raw", her_signature());
    return shape;
}

/// A key of a file that the server holds, a picture like hers.
Rule picture_of_file(Test_Backend& backend, const QImage& hers) {
    return [&backend, hers](const json& value) -> QString {
        if (QString wrong = Whole_Records::has_file(backend)(value); !wrong.isEmpty())
            return wrong;
        const QString unlike_hers = unlike(QImage::fromData(backend.file(text(json{{"v", value}}, "v"))), hers);
        return unlike_hers.isEmpty() ? QString() : "names " + unlike_hers;
    };
}

/// The moment of a check of her equipment: the last at her tap, any earlier on that day.
Rule checked_at() {
    return moment(every_tap("check the protective equipment"), milliseconds, utc);
}

Shape check_shape(Test_Backend& backend) {
    const json report = her_report(backend);
    const json chosen = backend.row("oc_templates", "template_header_uid", report.value("template_header_uid", json()));
    Shape shape;
    shape.expected.by("kel_ds_verification_uid", present())
        .is("user_uid", Users::lucia.alias)
        .by("report_header_id", names(finder(backend, "oc_reports", "report_header_id"), "report_header_explanation",
                                      Operation_Round::explanation))
        .is("report_header_uid", report.value("report_header_uid", json("her report")))
        .is("report_header_name", chosen.value("template_header_name", json()))
        .is("technician", "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)")
        .is("supervisor", "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)")
        // The detector missed her harness, and she said why.
        .is("verification_result", "KO")
        .is("justification_type", Operation_Round::justification_type)
        .is("justification", Operation_Round::justification)
        .by("epi_validation_photo_uid", picture_of_file(backend, Lock_Out_Moves::helmet_and_gloves()))
        .by("created_at", checked_at())
        .by("changed_at", checked_at())
        .by("kel_ds_verification_date", checked_at());
    return shape;
}

/// The detector's result for one of the template's detectable items: all found but the one that she justified.
Shape detector_result_shape(const Context& context, const json& result) {
    Test_Backend& backend = context.backend;
    const json item = backend.row("oc_epis", "epi_uid", result.value("epi_uid", json()));
    std::vector<json> detectable;
    for (const json& link :
         where(backend, "oc_template_epis", "template_header_uid", text(her_report(backend), "template_header_uid")))
        if (backend.row("oc_epis", "epi_uid", link["epi_uid"]).value("detectable", json()) == true)
            detectable.push_back(link["epi_uid"]);
    Shape shape;
    shape.expected.by("kel_ds_verification_epi_uid", present())
        .by("kel_ds_verification_uid", sent_as(context, check_paths, "kel_ds_verification_uid"))
        .by("epi_uid", one_of(detectable))
        .is("verification_epi_result", text(item, "epi_code") == Operation_Round::missing_item ? "KO" : "OK")
        .by("created_at", checked_at())
        .by("changed_at", checked_at());
    return shape;
}

/// A mail of a check that she sent: of the results to those who follow the detector, or of the missing equipment to
/// those in charge of her turbine; each tells its check, which a check made again after a stop may follow, so it is
/// judged against each check until one fits.
Shape equipment_mail_shape(const Context& context, const json& mail) {
    Test_Backend& backend = context.backend;
    const json report = her_report(backend);
    const json machine = backend.row("machines", "machine_uid", report.value("machine_uid", json()));
    const json farm = backend.row("deployments", "deployment_uid", report.value("deployment_uid", json()));
    const json chosen = backend.row("oc_templates", "template_header_uid", report.value("template_header_uid", json()));
    const QString number = text(report, "report_header_id");
    const QString results = "KEL: Resultado validación EPIs - OPC " + number;
    const QString justified = "KEL: Validación EPIs NO encontradas – OPC " + number;
    const bool of_results = text(mail, "email_subject") == results;
    QStringList followers, in_charge;
    for (const json& recipient : backend.rows("oc_mail_recipients"))
        if (recipient.value("enabled", false) == true)
            followers << text(recipient, "Ds_output_mail");
    for (const json& place : backend.rows("ds_email"))
        if (text(place, "location") == text(machine, "_location") && text(place, "siteid") == text(machine, "_siteid"))
            for (const char* member : {"jpmail", "jbmail", "staffmail", "staff2mail", "staff3mail"})
                in_charge << text(place, member);
    QStringList told{number + ' ', text(chosen, "template_header_name"), text(machine, "machine_txt"),
                     text(farm, "deployment_txt")};
    if (!of_results) {
        told << "Ferrer, Lucía" << "(" + Users::lucia.personid + ")"
             << "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)"
             << "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)"
             << Operation_Round::justification_type << Operation_Round::justification
             << text(backend.row("oc_epis", "epi_code", Operation_Round::missing_item), "epi_description");
    }
    const Taps made = every_tap("check the protective equipment");
    Shape shape;
    shape.expected.by("email_subject", one_of({json(results), json(justified)}))
        .by("email_senders", addresses(of_results ? followers : in_charge, ";"))
        .by("email_body", Whole_Records::tells(told, of_results ? QString() : "<b>Fecha:</b> ", made))
        .by("files", [&backend, checks = context.records_to(check_paths), made, of_results](const json& value) {
            QString wrong = "of no check that she sent";
            for (const json& check : checks)
                if (wrong = Whole_Records::mail_files(backend, check, made, of_results)(value); wrong.isEmpty())
                    break;
            return wrong;
        });
    return shape;
}

/// A judge of the bodies of some paths, from what it needs: nothing, the served rows, those and the record, or the
/// journal too.
template <auto shape>
Shape judged(const Context& context, const json& record) {
    if constexpr (std::is_invocable_v<decltype(shape)>)
        return shape();
    else if constexpr (std::is_invocable_v<decltype(shape), Test_Backend&>)
        return shape(context.backend);
    else if constexpr (std::is_invocable_v<decltype(shape), Test_Backend&, const json&>)
        return shape(context.backend, record);
    else
        return shape(context, record);
}

/// The judge of the bodies to some paths, under the kind of what they carry.
struct Body_Judge {
    QStringList paths;
    QString kind;
    std::function<Shape(const Context&, const json& record)> shape;
};

std::vector<Body_Judge> body_judges() {
    return {
        {answer_paths, "answers", judged<answer_shape>},
        {photo_paths, "photos", judged<photo_shape>},
        {{"kel/checklist/answer/row/pending_jobs/create/single",
          "kel/checklist/answer/row/pending_jobs/create/multiple"},
         "jobs",
         judged<checklist_link_shape>},
        {{"kel/instruction/report/row/pending_jobs/create/single",
          "kel/instruction/report/row/pending_jobs/create/multiple"},
         "jobs",
         judged<step_link_shape>},
        {{"kel/common/maximo/pending_jobs/create/", "kel/common/maximo/pending_jobs/create_get/"},
         "jobs",
         judged<new_job_shape>},
        {{"kel/instruction/report/header/create/multiple"}, "reports", judged<report_shape>},
        {step_paths, "reports", judged<step_shape>},
        {{"kel/notification/recipient/notify", "kel/notification/recipient/read",
          "kel/notification/recipient/document_read"},
         "notices",
         judged<receipt_shape>},
        {{"kel/common/maximo/doc/create/", "kel/common/maximo/doc/create_get", "kel/common/maximo/doc/delete/"},
         "jobs",
         judged<attachment_shape>},
        {{"kel/common/servicenow/incident", "kel/common/servicenow/attachment", "kel/common/servicenow/phone"},
         "incidents",
         judged<incident_shape>},
        {{"kel/common/device/register"}, "downloads", judged<device_shape>},
        {{"kel/common/user/offline"}, "requests", judged<offline_login_shape>},
        {{"kel/scheme/maximo/person/machine/set"}, "downloads", judged<choice_shape>},
        {{"kel/sat/document/link/single"}, "requests", judged<request_photo_link_shape>},
        {{"kel/checklist/answer/header/update/multiple"}, "answers", judged<close_shape>},
        {signature_paths + QStringList{"kel/common/binary/create", "kel/common/binary/raw/create"}, "signatures",
         judged<signature_shape>},
        {{"kel/checklist/answer/row/photo/binary/create"}, "photos", judged<photo_file_shape>},
        {{"kel/common/app/user_change_notification/create"}, "requests", judged<user_change_shape>},
        {{"kel/sat/report/importer"}, "requests", judged<request_shape>},
        {{"kel/sat/document/create"}, "requests", judged<request_photo_shape>},
        {{"kel/common/maximo/pending_jobs/modify/"}, "jobs", judged<job_change_shape>},
        {{"kel/checklist/answer/header/update/single", title_counter_path}, "answers", judged<counter_shape>},
        {{"kel/instruction/report/group/create/multiple"}, "reports", judged<phase_shape>},
        {{"kel/instruction/binary/create"}, "reports", judged<picture_record_shape>},
        {{"kel/instruction/binary/raw/create"}, "reports", judged<picture_shape>},
        {check_paths, "reports", judged<check_shape>},
        {{"kel/instruction/kel_ds_verification/epi/multiple"}, "reports", judged<detector_result_shape>},
        {{"common/mail/send/mail_ds"}, "reports", judged<equipment_mail_shape>},
        {{"kel/repository/sync/log"}, "notices", judged<confirmation_shape>},
        // Her answers to the technical-assistance desk, and the mail of her request.
        {{"kel/sat/report/modify/"}, "requests", judged<Desk_Answers::closure_shape>},
        {{"kel/sat/report/modify_description"}, "requests", judged<Desk_Answers::comment_shape>},
        {{"kel/sat/report/disable"}, "requests", judged<Desk_Answers::removal_shape>},
        {{"kel/sat/type/mail/send"}, "requests", judged<Desk_Answers::mail_shape>},
    };
}

/// Applied requests that only ask, and change nothing that is hers.
const std::vector<Left_Out> asking{
    {"kel/common/user/login", "a sign-in, which the server answers with her profile"},
    {"kel/common/app/tables_pag/list", "the page sizes, which change nothing"},
    {"kel/common/app/modules_log/list", "the modules' settings, which change nothing"},
    {"kel/common/config/list", "the settings, which change nothing"},
    {"kel/common/maximo/ot_list", "a look-up of work orders, which changes nothing"},
    {"kel/common/maximo/ot_machine", "a look-up of a work order, which changes nothing"},
    {"kel/common/maximo/ot_by_siteid_location", "a look-up of a turbine's work orders, which changes nothing"},
    {"kel/scheme/maximo/person/machine/list", "her choice of turbines, read"},
    {"kel/checklist/image/get", "a picture, fetched"},
    {"kel/checklist/answer/row/photo/binary/get", "a photo, fetched"},
    {"kel/instruction/binary/raw/get", "a picture, fetched"},
    {"kel/common/binary/raw/get", "a signature, fetched"},
    {"kel/common/maximo/doc/get/", "a job's attachment, fetched"},
    {"kel/notification/document/get", "a communication's document, fetched"},
    {"kel/repository/sync/raw/", "a document, fetched"},
    {"kel/sat/document/get", "the desk's report, fetched"},
    {"kel/common/maximo/person/profile/", "her profile in Maximo, read"},
    {"kel/instruction/ds_model/digital_hub_detect_epis", "the detector's model, fetched"},
    {"kel/instruction/ds_model/labels", "the detector's labels, fetched"},
    {"kel/instruction/ds_model/scores", "the detector's thresholds, fetched"},
};

/// Maximo's lists, by the beginning of their paths: each brings what Maximo holds, and changes nothing.
const QStringList maximo_lists{"kel/common/maximo/master/", "kel/common/maximo/person/",
                               "kel/common/maximo/pending_jobs/list_", "kel/common/maximo/pending_jobs/materials_",
                               "kel/common/maximo/pending_jobs/attachment_"};

/// By its key, or by what names it where it has none of its own.
QString record_name(const json& record) {
    for (const char* key : {"report_row_uid", "report_header_uid", "answer_row_photo_uid", "answer_row_uid",
                            "answer_row_pending_jobs_uid", "report_row_pending_jobs_uid", "communication_uid",
                            "repository_id", "description"})
        if (record.contains(key))
            return text(record, key).left(60);
    return {};
}

} // namespace

Losses judge(Test_Backend& backend) {
    Losses losses;
    const std::vector<Received_Request> journal = backend.requests();
    const std::vector<Body_Judge> judges = body_judges();
    std::map<QString, bool> is_download;
    for (const Received_Request& request : journal) {
        if (!request.applied)
            continue; // a send that failed changed nothing
        const Context context{backend, journal, request.path};
        const auto judge =
            std::ranges::find_if(judges, [&](const Body_Judge& one) { return one.paths.contains(request.path); });
        if (judge == judges.end()) {
            if (std::ranges::any_of(asking, [&](const Left_Out& item) { return request.path == item.field; }) ||
                std::ranges::any_of(maximo_lists, [&](const QString& list) { return request.path.startsWith(list); }))
                continue;
            if (!is_download.contains(request.path))
                is_download[request.path] =
                    !backend.served(request.path, request.json(), request.received_at).is_null();
            if (!is_download[request.path])
                losses.lost["requests"] << request.path + ": a request that nobody judges";
            continue;
        }
        const json body = records_of(request);
        if (body.is_discarded()) {
            losses.lost[judge->kind] << request.path + ": not JSON";
            continue;
        }
        for (const json& record : body) {
            const QString what = request.path + ' ' + record_name(record);
            if (!record.is_object()) {
                losses.lost[judge->kind] << what + ": not a record";
                continue;
            }
            const Shape shape = judge->shape(context, record);
            losses.lost[judge->kind] += differences(what, shape.expected, record, shape.left_out);
        }
    }
    return losses;
}

} // namespace Journal_Bodies
