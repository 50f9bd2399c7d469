#include "journeys/main_road/journal_bodies.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/step_job_task.h"
#include "journeys/main_road/support_tasks.h"
#include "net/server_config.h"

#include <QCryptographicHash>
#include <QImage>

#include <set>

using nlohmann::json;
using namespace Record_Check;

namespace Journal_Bodies {
namespace {

const QString seconds = "yyyy-MM-dd HH:mm:ss";
const QString milliseconds = "yyyy-MM-dd HH:mm:ss.zzz";
const QTimeZone utc = QTimeZone::utc();
const QString her_name = "Lucía Ferrer";

QString text(const json& row, const char* member) {
    if (!row.is_object() || !row.contains(member) || row[member].is_null())
        return {};
    if (row[member].is_string())
        return row[member].get<QString>();
    return QString::fromStdString(row[member].dump());
}

std::vector<json> where(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value; });
    return rows;
}

std::function<std::optional<json>(const QString&)> finder(Test_Backend& backend, const QString& table,
                                                          const char* member) {
    return [&backend, table, member](const QString& value) -> std::optional<json> {
        const std::vector<json> found = where(backend, table, member, value);
        return found.empty() ? std::nullopt : std::optional(found.front());
    };
}

/// A decimal number as Maximo's form writes it, with a comma or a point.
Rule decimal(const QString& expected) {
    return [=](const json& value) -> QString {
        const QString sent = value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
        return QString(sent).replace(',', '.').toDouble() == QString(expected).replace(',', '.').toDouble() &&
                       !sent.isEmpty()
                   ? QString()
                   : "sent " + QString::fromStdString(value.dump()) + ", not " + expected;
    };
}

/// The time spent in a phase, counted in whole seconds, and not negative.
QString time_wrong(const json& value) {
    if (!value.is_number_integer() || value.get<qint64>() < 0)
        return "sent " + QString::fromStdString(value.dump()) + ", not a whole number of seconds";
    return {};
}

struct Context {
    Test_Backend& backend;
    const std::vector<Received_Request>& journal;
    /// Every record that an applied request to one of these paths carried, in the order of arrival.
    std::vector<json> records_to(const QStringList& paths) const {
        std::vector<json> records;
        for (const Received_Request& request : journal) {
            if (!request.applied || !paths.contains(request.path))
                continue;
            json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
            if (!body.is_array())
                body = json::array({body});
            for (const json& record : body)
                records.push_back(record);
        }
        return records;
    }
};

// The checklist

const QStringList answer_paths{"kel/checklist/answer/row/update/single", "kel/checklist/answer/row/update/multiple"};

struct Her_Answer {
    QStringList values; ///< first value and colour, second value and colour
    QString comment;
    QString tapped_on;
};

std::map<QString, Her_Answer> her_answers() {
    std::map<QString, Her_Answer> all;
    for (const Safety_Round::Answer& answer : Safety_Round::answers)
        all[answer.row] = {{answer.value, Colour::green, "", ""}, answer.comment, answer.row};
    const Safety_Round::Two_Readings& readings = Safety_Round::coolant_readings;
    all[readings.row] = {
        {readings.first, readings.first_colour, readings.second, readings.second_colour}, "", readings.row};
    all[Job_Task::row] = {{"NO OK", Colour::red, "", ""}, "", Job_Task::row};
    all[Demo::purge] = {{"OK", Colour::green, "", ""}, "", Demo::purge}; // on her way back, left on its way
    // Emptied by the correction of the descender, which closes it.
    all[Safety_Round::descender_use] = {{"", "", "", ""}, "", Demo::descender};
    return all;
}

/// Her last send of each answer carries her answer; an earlier one, a value that she then changed.
Shape answer_shape(const Context& context, const json& answer) {
    // Made again for each judgement: a sweep plays days of other answers, one after another, in one process.
    const std::map<QString, Her_Answer> hers = her_answers();
    const QString row = text(answer, "answer_row_uid");
    Shape shape;
    std::vector<json> sends = context.records_to(answer_paths);
    std::erase_if(sends, [&](const json& sent) { return text(sent, "answer_row_uid") != row; });
    const auto found = hers.find(row);
    if (found == hers.end()) {
        shape.expected.by("answer_row_uid", [](const json& value) {
            return "sent " + QString::fromStdString(value.dump()) + ", a question that she never answered";
        });
        return shape;
    }
    const Her_Answer& her = found->second;
    const bool blocked = row == Safety_Round::descender_use;
    shape.expected.is("answer_row_uid", row)
        .by("answer_date", moment(every_tap("answer " + her.tapped_on), seconds, utc))
        .is("answer_user_uid", Users::lucia.alias)
        .is("answer_user_name", her_name)
        // A question that her answer to another closes is blocked, and so not to be completed.
        .is("Is_Blocked", blocked ? 1 : 0)
        .by("IsCompleted", [answer, blocked](const json& value) -> QString {
            const QString colour = text(answer, "answer_category_1");
            const bool answered = !colour.isEmpty() && colour != Colour::blue;
            // A red answer is complete once its job is raised, which may come after a send of it.
            const bool either = answered && colour == Colour::red;
            const int expected = !blocked && answered ? 1 : 0;
            if (either ? (value == 0 || value == 1) : value == expected)
                return {};
            return "sent " + QString::fromStdString(value.dump()) + ", for an answer " +
                   (blocked    ? "blocked"
                    : answered ? "given"
                               : "not given");
        });
    {
        if (!sends.empty() && sends.back() == answer) {
            shape.expected.is("answer_value_1", her.values[0])
                .is("answer_category_1", her.values[1])
                .is("answer_value_2", her.values[2])
                .is("answer_category_2", her.values[3])
                .is("answer_comment", her.comment);
        } else {
            const char* why = "a value that she then changed, which a later send of hers replaces";
            for (const char* member :
                 {"answer_value_1", "answer_category_1", "answer_value_2", "answer_category_2", "answer_comment"})
                shape.left_out.push_back({member, why});
        }
    }
    return shape;
}

/// A photo of hers, or the withdrawal of the earlier visit's photo, which the server served her.
Shape photo_shape(Test_Backend& backend, const json& photo, bool in_a_batch) {
    Shape shape;
    const QString uid = text(photo, "answer_row_photo_uid");
    if (uid == Safety_Round::earlier_photo) {
        const json served = backend.row("checklist_photos", "answer_row_photo_uid", uid);
        shape.expected.is("answer_row_photo_uid", uid)
            .is("answer_row_uid", served["answer_row_uid"])
            .is("answer_row_photo_name", served["answer_row_photo_name"])
            .is("answer_row_photo_ext", served["answer_row_photo_ext"])
            .is("answer_row_photo_mime", served["answer_row_photo_mime"])
            .is("enabled", "0");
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
    if (in_a_batch) {
        // The batch sends the device's record of the photo whole: not yet on the server, its file on the device.
        shape.expected.is("changed_at", nullptr).is("inserted", false).is("pending", true).is("repository_status", 3);
    }
    return shape;
}

Shape checklist_link_shape(Test_Backend& backend) {
    Shape shape;
    shape.expected.by("answer_row_pending_jobs_uid", present())
        .is("answer_row_uid", Job_Task::row)
        .by("ticket_uid", names(finder(backend, "pending_jobs", "ticketuid"), "description", Job_Task::description))
        .is("enabled", 1)
        .is("user_uid", Users::lucia.alias);
    return shape;
}

// Maximo's jobs

/// The turbine's organisation, as the server names its farm.
QString organisation_of(Test_Backend& backend, const QString& machine_code) {
    const json turbine = backend.row("machines", "machine_code", machine_code);
    return text(backend.row("deployments", "deployment_uid", turbine["deployment_uid"]), "orgid");
}

/// The value of the supervisor that a new job proposes, as the server lists them.
QString proposed_supervisor(Test_Backend& backend) {
    return text(backend.row("responsable", "description_es", "INTERNA"), "value");
}

/// Ten days after she raised it, to the minute, in UTC, written as ISO.
Rule ten_days_after(const Taps& raised) {
    return [=](const json& value) -> QString {
        QDateTime sent = QDateTime::fromString(value.is_string() ? value.get<QString>() : QString(), Qt::ISODate);
        const QString shown = "sent " + QString::fromStdString(value.dump());
        if (!sent.isValid() || sent.timeSpec() != Qt::UTC)
            return shown + ", not a moment in UTC";
        return moment(raised, seconds, utc)(sent.addDays(-10).toString(seconds)).isEmpty()
                   ? QString()
                   : shown + ", not ten days after she raised it";
    };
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
            .is("srmaterial", json::array())
            .by("targetstart", ten_days_after(tap("raise the job on the step")));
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
                }))
            .by("targetstart", ten_days_after(tap("report the lifeline")));
    }
    expected.is("ticketid", nullptr)
        .is("status", nullptr)
        .is("siteid", place_of.section('.', 0, 0))
        .is("location", place_of.section('.', 1, 2))
        .is("origrecordid", work_order)
        .is("otactual", work_order)
        .is("genericloc", nullptr)
        .is("jpnum", nullptr)
        .is("np_statusmemo", "") // she writes no memo on a new job
        .is("notificar", "0")
        .is("supervisor", proposed_supervisor(backend))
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
                return "sent " + QString::fromStdString(value.dump()) + ", not the sum of the phases' " +
                       QString::fromStdString(first.dump()) + " and " + QString::fromStdString(second.dump());
            return {};
        });
    const json before_her_day = backend.row("oc_reports", "report_header_uid", uid);
    if (text(report, "report_header_explanation") == Operation_Round::explanation) {
        const json under_way = [&] {
            for (const json& other : backend.rows("oc_reports"))
                if (text(other, "template_header_uid") == text(report, "template_header_uid") &&
                    text(other, "report_header_uid") != uid &&
                    text(other, "report_status_uid") == Shared::Report_Status_Discharge)
                    return other;
            return json::object();
        }();
        const QString code = Operation_Round::workorder_code;
        const QString stored_code = code.size() < 10 ? code.rightJustified(10, '0') : code;
        expected.by("report_header_uid", present())
            .is("technician", "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)")
            .is("supervisor", "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)")
            .is("report_header_explanation", Operation_Round::explanation)
            .by("report_header_start_date", moment(tap("open the lock-out report"), milliseconds, utc))
            .by("report_header_end_date",
                [](const json& value) {
                    return value.is_null() || value == ""
                               ? QString()
                               : moment(tap(Operation_Round::steps.back().name), milliseconds, utc)(value);
                })
            .is("deployment_uid", under_way.value("deployment_uid", json()))
            .is("machine_uid", under_way.value("machine_uid", json()))
            .is("workorder_code", stored_code)
            .is("wo_validated", stored_code == "0004200001" ? 1 : 0)
            .by("report_status_uid",
                one_of({json(Shared::Report_Status_Discharge), json(Shared::Report_Status_Commissioning),
                        json(Shared::Report_Status_Finished_No_OK), json(Shared::Report_Status_Finished_OK)}))
            .is("epi_validation", true)
            .is("has_epi_validation", true);
    } else {
        // A report of an earlier day that she takes up: all that its day set, as the server keeps it.
        for (const char* member : {"report_header_uid", "report_header_explanation", "report_header_start_date",
                                   "deployment_uid", "machine_uid", "workorder_code", "wo_validated", "epi_validation",
                                   "has_epi_validation", "technician", "supervisor"})
            expected.is(member, before_her_day.value(member, json()));
        expected.by("report_status_uid",
                    one_of({json(Shared::Report_Status_Discharge), json(Shared::Report_Status_Commissioning),
                            json(Shared::Report_Status_Finished_No_OK), json(Shared::Report_Status_Finished_OK)}));
        expected.by("report_header_end_date", [](const json& value) {
            return value.is_null() || value == "" ? QString() : "sent " + QString::fromStdString(value.dump());
        });
    }
    return shape;
}

/// A step of a report: as its template has it, its state by its rule, and the step that a step not done sends her to.
Shape step_shape(Test_Backend& backend, const Context& context, const json& step) {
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
        .is("report_row_order", template_row["template_row_order"])
        .is("template_row_img", template_row.value("template_row_img", json()))
        .is("template_row_photo_option", template_row.value("template_row_photo_option", json()))
        .is("signature", template_row["signature"])
        .is("user_uid", Users::lucia.alias)
        .is("pending", "1")
        .by("following_row_uid", [&backend, &context, template_row, step](const json& value) -> QString {
            const QString target = text(template_row, "following_row_uid");
            const QString sent = value.is_string() ? value.get<QString>() : QString();
            const json group = backend.row("oc_report_groups", "report_group_uid", step["report_group_uid"]);
            const json report = backend.row("oc_reports", "report_header_uid", group["report_header_uid"]);
            // A report of an earlier day keeps the steps that its day made, and the server served them naming none.
            if (target.isEmpty() || text(report, "report_header_explanation") != Operation_Round::explanation)
                return sent.isEmpty() ? QString() : "sent " + QString::fromStdString(value.dump()) + ", for none";
            // The step of the same report that the template's target became.
            for (const json& other : context.records_to({"kel/instruction/report/row/create/multiple"})) {
                if (text(other, "report_row_uid") != sent || text(other, "template_row_uid") != target)
                    continue;
                const json its_group = backend.row("oc_report_groups", "report_group_uid", other["report_group_uid"]);
                if (its_group["report_header_uid"] == group["report_header_uid"])
                    return {};
            }
            return "sent " + QString::fromStdString(value.dump()) + ", not the step of the template's target, " +
                   target;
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
    expected.is("completed", "1")
        .is("report_row_comment", done ? QString() : Operation_Round::not_done_comment)
        .by("report_row_accomplished", one_of({json("0"), json("1")}))
        .by("photo_uid",
            [template_row](const json& value) {
                const bool has = !text(json{{"v", value}}, "v").isEmpty();
                const bool needs = template_row.value("template_row_photo_option", false) == true ||
                                   template_row.value("signature", false) == true;
                return has || !needs ? QString() : QString("empty, for a step with a photo or signature");
            })
        .by("start_date", after(QDateTime(), milliseconds, utc))
        .by("end_date", after(QDateTime(), milliseconds, utc));
    return shape;
}

Shape step_link_shape(Test_Backend& backend) {
    std::vector<json> steps = where(backend, "oc_report_rows", "report_group_uid", "inspection under way group 1");
    std::ranges::sort(steps, {}, [](const json& step) { return text(step, "report_row_order").toInt(); });
    Shape shape;
    shape.expected.by("report_row_pending_jobs_uid", present())
        .is("report_row_uid", steps.empty() ? json() : steps.front()["report_row_uid"])
        .by("ticket_uid",
            names(finder(backend, "pending_jobs", "ticketuid"), "description", Step_Job_Task::description))
        .is("enabled", 1)
        .is("user_uid", Users::lucia.alias);
    return shape;
}

// The notices and documents

/// Hers, or her successor's once he has signed in, of a communication of the one who sent it.
Shape receipt_shape(Test_Backend& backend, const QString& path, const json& receipt) {
    const bool hers = text(receipt, "user_uid") != Users::marcos.alias;
    const QString user = hers ? Users::lucia.alias : Users::marcos.alias;
    Shape shape;
    shape.expected
        .by("communication_uid", names(finder(backend, "communications", "communication_uid"), "user_uid", user))
        .is("user_uid", user)
        .by("date", hers && path.endsWith("notify") ? moment(every_tap("read the news"), milliseconds, utc)
                                                    : after(QDateTime(), milliseconds, utc));
    return shape;
}

Shape confirmation_shape(Test_Backend& backend, const json& confirmation) {
    const Taps asked = every_tap("download a document");
    Shape shape;
    shape.expected.by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
        .by("repository_id", names(finder(backend, "documents", "repository_id"), "repository_id",
                                   confirmation.value("repository_id", json())))
        .by("date", after(asked.empty() ? QDateTime() : std::ranges::min(asked), milliseconds, utc))
        .is("language", text(backend.rows("devices").front(), "device_language"))
        .is("user_uid", Users::lucia.alias);
    return shape;
}

// Maximo's attachments

/// A picture, in Base64, of that size.
Rule picture_of(QSize size) {
    return [=](const json& value) -> QString {
        const QByteArray data = QByteArray::fromBase64(text(json{{"v", value}}, "v").toLatin1());
        const QSize sent = QImage::fromData(data).size();
        return sent == size ? QString()
                            : QString("a picture of %1x%2, not %3x%4")
                                  .arg(sent.width())
                                  .arg(sent.height())
                                  .arg(size.width())
                                  .arg(size.height());
    };
}

/// The photo of her lifeline job, the renamed photo of the conflict, or the removal of a photo that Maximo served her.
Shape attachment_shape(Test_Backend& backend, const json& attachment) {
    Shape shape;
    Expected& expected = shape.expected;
    expected.is("PK", nullptr).is("lang", text(backend.rows("devices").front(), "device_language"));
    if (!text(attachment, "doclinksid").isEmpty()) {
        // A removal names the link to remove, and nothing else.
        expected.by("doclinksid",
                    names(finder(backend, "job_attachments", "doclinksid"), "doclinksid", attachment["doclinksid"]));
        for (const char* member : {"ownerid", "ownertable", "docname", "intcreateby", "intsendersys", "documentdata"})
            expected.is(member, "");
        return shape;
    }
    const QString name = text(attachment, "docname");
    const bool of_the_lifeline = name == Job_Task::photo.name + ".jpg";
    const auto job = finder(backend, "pending_jobs", "ticketuid");
    expected.is("doclinksid", nullptr)
        .by("docname", one_of({json(Job_Task::photo.name + ".jpg"), json(Conflict_Task::photo.name + ".jpg"),
                               json(Conflict_Task::new_name + ".jpg")}))
        .by("documentdata", picture_of(of_the_lifeline ? Job_Task::photo.size : Conflict_Task::photo.size))
        .by("ownerid", of_the_lifeline ? names(job, "description", Job_Task::description)
                                       : names(job, "ticketuid", attachment.value("ownerid", json())))
        .is("ownertable", "SR")
        .is("intcreateby", Users::lucia.personid)
        .is("intsendersys", "QOD");
    return shape;
}

// The service desk, the device and her choice

Shape incident_shape() {
    const Support_Tasks::Incident& incident = Support_Tasks::incident;
    Shape shape;
    shape.expected.by("incident_id", present())
        .is("sys_id", nullptr)
        .is("number", nullptr)
        .is("short_description", incident.summary)
        .is("description", incident.description)
        .is("u_phone", incident.phone)
        .is("caller_id", Users::lucia.alias)
        .is("urgency", "3"); // the form's, which she leaves as it is
    return shape;
}

Shape incident_file_shape(Test_Backend& backend) {
    const Support_Tasks::Incident& incident = Support_Tasks::incident;
    Shape shape;
    shape.expected.by("attachment_id", present())
        .by("sys_id", names(finder(backend, "sn_incidents", "sys_id"), "short_description", incident.summary))
        .is("file_name", incident.file_name + ".txt")
        .is("binary", QString::fromLatin1(incident.content.toBase64()));
    return shape;
}

Shape phone_shape() {
    Shape shape;
    shape.expected.by("telephone_id", present())
        .is("user_uid", Users::lucia.alias)
        .is("phone", Support_Tasks::incident.phone);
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
        .by("logged_at", moment({}, seconds, utc))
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
            return sent == every_turbine
                       ? QString()
                       : "sent " + QString::fromStdString(value.dump()).left(120) + ", not every turbine";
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
    return [records = context.records_to(paths), member](const json& value) -> QString {
        const bool found =
            !text(json{{"v", value}}, "v").isEmpty() &&
            std::ranges::any_of(records, [&](const json& record) { return record.value(member, json()) == value; });
        return found ? QString() : "sent " + QString::fromStdString(value.dump()) + ", which no record sent names";
    };
}

const QStringList signature_paths{"kel/checklist/answer/header/signature/create/single",
                                  "kel/checklist/answer/header/signature/create/multiple"};

Shape signature_shape(const Context& context) {
    Shape shape;
    shape.expected.by("answer_header_signature_uid", present())
        .is("answer_header_uid", Demo::safety.uid)
        .by("binary_uid", sent_as(context, {"kel/common/binary/create"}, "binary_uid"))
        .is("enabled", "1")
        .is("user_name", Safety_Round::signer)
        .is("user_uid", Users::lucia.alias);
    return shape;
}

/// "dd/MM/yyyy HH:mm:ss" and then "signature", at the moment of her tap, in UTC.
QString signature_named_wrong(const json& value) {
    const QString sent = text(json{{"v", value}}, "v");
    const QString stamp = "dd/MM/yyyy HH:mm:ss";
    if (sent.size() != stamp.size() + 9 || !sent.endsWith("signature"))
        return "sent " + QString::fromStdString(value.dump()) + ", not named " + stamp + "signature";
    QDateTime at = QDateTime::fromString(sent.left(stamp.size()), stamp);
    at.setTimeZone(utc);
    return moment(every_tap("sign"), seconds, utc)(at.toString(seconds));
}

Shape signature_description_shape(const Context& context) {
    Shape shape;
    shape.expected.by("binary_uid", sent_as(context, signature_paths, "binary_uid"))
        .by("binary_filename", signature_named_wrong)
        .is("binary_ext", "jpeg")
        .is("binary_mime", "image/jpeg");
    return shape;
}

/// Any picture at all.
QString not_a_picture(const json& value) {
    const QByteArray data = QByteArray::fromBase64(text(json{{"v", value}}, "v").toLatin1());
    return QImage::fromData(data).isNull() ? QString("not a picture") : QString();
}

Shape signature_file_shape(const Context& context) {
    Shape shape;
    shape.expected.by("binary_uid", sent_as(context, signature_paths, "binary_uid")).by("binary_raw", not_a_picture);
    return shape;
}

/// The file of one of her photos, of the size that she took it.
Shape photo_file_shape(const Context& context, const json& file) {
    const QString uid = text(file, "binary_uid");
    QString name;
    for (const json& photo : context.records_to(
             {"kel/checklist/answer/row/photo/create/single", "kel/checklist/answer/row/photo/create/multiple"}))
        if (text(photo, "answer_row_photo_uid") == uid)
            name = text(photo, "answer_row_photo_name");
    const auto taken = std::ranges::find_if(
        Safety_Round::photos, [&](const Safety_Round::Photo& photo) { return photo.name + ".jpg" == name; });
    Shape shape;
    shape.expected.is("user_uid", Users::lucia.alias).by("binary_uid", present());
    if (taken != Safety_Round::photos.end()) {
        shape.expected.by("binary", picture_of(taken->size));
        return shape;
    }
    // A photo whose record a full disk refused once its file was stored: the file goes all the same.
    shape.expected.by("binary", [](const json& value) {
        const bool hers = std::ranges::any_of(Safety_Round::photos, [&](const Safety_Round::Photo& photo) {
            return picture_of(photo.size)(value).isEmpty();
        });
        return hers ? QString() : QString("a picture of none of her photos");
    });
    return shape;
}

// The change of user

/// What the change gave up, listed by kind.
QString not_packages(const json& value) {
    const json packages = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
    const auto is_package = [](const json& package) {
        return package.is_object() && package.size() == 2 && package.value("type", json()).is_string() &&
               package.value("uids", json()).is_array();
    };
    return packages.is_array() && std::ranges::all_of(packages, is_package)
               ? QString()
               : "sent " + QString::fromStdString(value.dump()).left(120) + ", not a list of packages";
}

Shape user_change_shape(Test_Backend& backend) {
    Shape shape;
    shape.expected.by("user_change_notification_uid", present())
        .by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
        .is("user_uid", Users::lucia.alias)
        .by("date", moment({}, seconds, utc))
        .by("package_uids", not_packages)
        .is("app_version", App_Config::Version);
    return shape;
}

// The support desk

/// What she chose from a list, by the text that she tapped, which the server's name holds.
Rule chosen(Test_Backend& backend, const QString& table, const QString& level, const QString& text_tapped) {
    return [&backend, table, level, text_tapped](const json& id) -> QString {
        const std::string id_member = (level + "_id").toStdString();
        const char* name_member = nullptr;
        const std::string name = (level + "_txt").toStdString();
        name_member = name.c_str();
        for (const json& row : backend.rows(table))
            if (row.contains(id_member) && row[id_member] == id)
                return text(row, name_member).contains(text_tapped)
                           ? QString()
                           : "sent " + QString::fromStdString(id.dump()) + ", which names " + text(row, name_member) +
                                 ", not " + text_tapped;
        return "sent " + QString::fromStdString(id.dump()) + ", which names nothing";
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
        .by("binary", not_a_picture)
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
        return sent.isValid() && sent == kept ? QString()
                                              : "sent " + QString::fromStdString(value.dump()) + ", not " + maximo;
    };
}

/// Her note on the job of the leaking fitting: the job whole as Maximo served it, but for the note.
Shape job_change_shape(Test_Backend& backend, const json& change) {
    const json served = backend.row("pending_jobs", "ticketuid", change.value("ticketid", json()));
    Shape shape;
    Expected& expected = shape.expected;
    for (const char* member :
         {"description", "reportedpriority", "siteid", "genericloc", "classstructureid", "seguridad", "supervisor",
          "reqmat", "jpnum", "notificar", "origrecordid", "otactual", "obligatoriedad"})
        expected.is(member, served.value(member, json()));
    std::vector<json> lines = where(backend, "job_materials", "ticketid", text(served, "ticketid"));
    const QString organisation =
        organisation_of(backend, text(served, "siteid") + '.' + text(served, "location").section('.', 0, 1));
    expected
        .by("ticketid",
            names(finder(backend, "pending_jobs", "ticketuid"), "ticketuid", change.value("ticketid", json())))
        // Her note, alone or after what the job said.
        .by("description_longdescription",
            [](const json& value) {
                const QString sent = text(json{{"v", value}}, "v");
                return sent == Conflict_Task::fitting_note || sent.endsWith(' ' + Conflict_Task::fitting_note)
                           ? QString()
                           : "sent " + QString::fromStdString(value.dump()).left(120) + ", not ending with her note";
            })
        .is("np_statusmemo", "") // she writes no memo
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
        .by("srmaterial", each([lines, organisation](const json& line) {
                Shape material;
                const auto kept = std::ranges::find_if(
                    lines, [&](const json& row) { return text(row, "itemnum") == text(line, "itemnum"); });
                const json row = kept == lines.end() ? json::object() : *kept;
                material.expected.is("itemnum", row.value("itemnum", json("none that Maximo served")))
                    .by("itemqty", decimal(text(row, "itemqty")))
                    .is("cvariable", row.value("cvariable", json()))
                    .is("orgid", organisation);
                return material;
            }));
    return shape;
}

/// The judge of the bodies to some paths, under the kind of what they carry.
struct Body_Judge {
    QStringList paths;
    QString kind;
    std::function<Shape(const Context&, const Received_Request&, const json& record)> shape;
};

std::vector<Body_Judge> body_judges() {
    return {
        {answer_paths, "answers",
         [](const Context& context, const Received_Request&, const json& record) {
             return answer_shape(context, record);
         }},
        {{"kel/checklist/answer/row/photo/create/single", "kel/checklist/answer/row/photo/create/multiple"},
         "photos",
         [](const Context& context, const Received_Request& request, const json& record) {
             return photo_shape(context.backend, record, request.path.endsWith("multiple"));
         }},
        {{"kel/checklist/answer/row/pending_jobs/create/single",
          "kel/checklist/answer/row/pending_jobs/create/multiple"},
         "jobs",
         [](const Context& context, const Received_Request&, const json&) {
             return checklist_link_shape(context.backend);
         }},
        {{"kel/instruction/report/row/pending_jobs/create/single",
          "kel/instruction/report/row/pending_jobs/create/multiple"},
         "jobs",
         [](const Context& context, const Received_Request&, const json&) { return step_link_shape(context.backend); }},
        {{"kel/common/maximo/pending_jobs/create/", "kel/common/maximo/pending_jobs/create_get/"},
         "jobs",
         [](const Context& context, const Received_Request&, const json& record) {
             return new_job_shape(context.backend, record);
         }},
        {{"kel/instruction/report/header/create/multiple"},
         "reports",
         [](const Context& context, const Received_Request&, const json& record) {
             return report_shape(context.backend, record);
         }},
        {{"kel/instruction/report/row/create/multiple"},
         "reports",
         [](const Context& context, const Received_Request&, const json& record) {
             return step_shape(context.backend, context, record);
         }},
        {{"kel/notification/recipient/notify", "kel/notification/recipient/read",
          "kel/notification/recipient/document_read"},
         "notices",
         [](const Context& context, const Received_Request& request, const json& record) {
             return receipt_shape(context.backend, request.path, record);
         }},
        {{"kel/common/maximo/doc/create/", "kel/common/maximo/doc/create_get"},
         "jobs",
         [](const Context& context, const Received_Request&, const json& record) {
             return attachment_shape(context.backend, record);
         }},
        {{"kel/common/servicenow/incident"},
         "incidents",
         [](const Context&, const Received_Request&, const json&) { return incident_shape(); }},
        {{"kel/common/servicenow/attachment"},
         "incidents",
         [](const Context& context, const Received_Request&, const json&) {
             return incident_file_shape(context.backend);
         }},
        {{"kel/common/servicenow/phone"},
         "incidents",
         [](const Context&, const Received_Request&, const json&) { return phone_shape(); }},
        {{"kel/common/device/register"},
         "downloads",
         [](const Context&, const Received_Request&, const json&) { return device_shape(); }},
        {{"kel/common/user/offline"},
         "requests",
         [](const Context&, const Received_Request&, const json&) { return offline_login_shape(); }},
        {{"kel/scheme/maximo/person/machine/set"},
         "downloads",
         [](const Context& context, const Received_Request&, const json& record) {
             return choice_shape(context.backend, record);
         }},
        {{"kel/sat/document/link/single"},
         "requests",
         [](const Context& context, const Received_Request&, const json&) {
             return request_photo_link_shape(context.backend);
         }},
        {{"kel/checklist/answer/header/update/multiple"},
         "answers",
         [](const Context&, const Received_Request&, const json&) { return close_shape(); }},
        {signature_paths, "signatures",
         [](const Context& context, const Received_Request&, const json&) { return signature_shape(context); }},
        {{"kel/common/binary/create"},
         "signatures",
         [](const Context& context, const Received_Request&, const json&) {
             return signature_description_shape(context);
         }},
        {{"kel/common/binary/raw/create"},
         "signatures",
         [](const Context& context, const Received_Request&, const json&) { return signature_file_shape(context); }},
        {{"kel/checklist/answer/row/photo/binary/create"},
         "photos",
         [](const Context& context, const Received_Request&, const json& record) {
             return photo_file_shape(context, record);
         }},
        {{"kel/common/app/user_change_notification/create"},
         "requests",
         [](const Context& context, const Received_Request&, const json&) {
             return user_change_shape(context.backend);
         }},
        {{"kel/sat/report/importer"},
         "requests",
         [](const Context& context, const Received_Request&, const json&) { return request_shape(context.backend); }},
        {{"kel/sat/document/create"},
         "requests",
         [](const Context& context, const Received_Request&, const json& record) {
             return request_photo_shape(context.backend, record);
         }},
        {{"kel/common/maximo/pending_jobs/modify/"},
         "jobs",
         [](const Context& context, const Received_Request&, const json& record) {
             return job_change_shape(context.backend, record);
         }},
        {{"kel/repository/sync/log"},
         "notices",
         [](const Context& context, const Received_Request&, const json& record) {
             return confirmation_shape(context.backend, record);
         }},
    };
}

/// Applied requests whose bodies are not yet judged here: the record that each made is compared whole on the server
/// (`whole_records.cpp`), as far as the stand-in keeps it.
const std::vector<Left_Out> compared_by_their_rows{
    {"kel/checklist/answer/header/update/single", "the counters of a checklist, as the server keeps them whole"},
    {"kel/checklist/answer/group/update/multiple", "the counters of the titles, as the server keeps them whole"},
    {"kel/instruction/report/group/create/multiple", "the phases, as the server keeps them whole"},
    {"kel/instruction/binary/create", "the records of the pictures, as the server keeps them whole"},
    {"kel/instruction/binary/raw/create", "the pictures, compared by their sizes"},
    {"kel/instruction/kel_ds_verification/create", "the check of her equipment, as the server keeps it whole"},
    {"kel/instruction/kel_ds_verification/epi/multiple", "the detector's results, as the server keeps them whole"},
    {"common/mail/send/mail_ds", "the mails of the check, as the server keeps them whole"},
    {"kel/sat/report/modify/", "the closing answer, which the desk's own judge reads"},
    {"kel/sat/report/modify_description", "a comment on a request, which the desk's own judge reads"},
    {"kel/sat/report/disable", "a request's removal, which the desk's own judge reads"},
    {"kel/sat/type/mail/send", "the mail of the request, as the desk keeps it whole"},
};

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

bool listed(const std::vector<Left_Out>& list, const QString& path) {
    return std::ranges::any_of(list, [&](const Left_Out& item) { return path == item.field; });
}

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
    const Context context{backend, journal};
    const std::vector<Body_Judge> judges = body_judges();
    std::map<QString, bool> is_download;
    for (const Received_Request& request : journal) {
        if (!request.applied)
            continue; // a send that failed changed nothing
        const auto judge =
            std::ranges::find_if(judges, [&](const Body_Judge& one) { return one.paths.contains(request.path); });
        if (judge == judges.end()) {
            if (listed(compared_by_their_rows, request.path) || listed(asking, request.path) ||
                std::ranges::any_of(maximo_lists, [&](const QString& list) { return request.path.startsWith(list); }))
                continue;
            if (!is_download.contains(request.path))
                is_download[request.path] =
                    !backend.served(request.path, request.json(), request.received_at).is_null();
            if (!is_download[request.path])
                losses.lost["requests"] << request.path + ": a request that nobody judges";
            continue;
        }
        json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (body.is_discarded()) {
            losses.lost[judge->kind] << request.path + ": not JSON";
            continue;
        }
        if (!body.is_array())
            body = json::array({body});
        for (const json& record : body) {
            const QString what = request.path + ' ' + record_name(record);
            if (!record.is_object()) {
                losses.lost[judge->kind] << what + ": not a record";
                continue;
            }
            const Shape shape = judge->shape(context, request, record);
            losses.lost[judge->kind] += differences(what, shape.expected, record, shape.left_out);
        }
    }
    return losses;
}

} // namespace Journal_Bodies
