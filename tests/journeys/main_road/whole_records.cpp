/*
 * Compares the rows that a test server holds after a scripted day with what her taps and the task
 * constants should have left in them, and collects the differences as text under headings such as
 * "answers", "reports" and "jobs". The entry point first copies the server's journal of requests
 * into a variable shared here, then runs one judge after another over the tables. A judge fetches
 * rows, builds an expectation of exact values and of rules, and passes both on with the members to
 * leave out and the reason for each. A rule is a function from a value to a message, and an empty
 * message means that the value fits. Some rules and expected values are also offered to other
 * callers, among them the answers she gave and the times of the report's phases.
 */
#include "journeys/main_road/whole_records.h"

#include "core/app_config.h"
#include "core/shared_identifiers.h"
#include "journeys/main_road/alert_task.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/step_job_task.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/user_change.h"
#include "net/endpoints.h"
#include "net/server_config.h"

#include <QImage>
#include <QRegularExpression>

#include <set>

using nlohmann::json;
using namespace Record_Check;

namespace Whole_Records {
namespace {

// Text that is not a whole number, an empty text included, counts as 0 here, because toInt gives 0
// when it cannot convert.
int number(const json& row, const char* member) {
    return text(row, member).toInt();
}

/// The server's journal, read once for each verdict.
std::vector<Received_Request> journal;

/// The members that her applied sends to those paths carried for the record that the key names.
std::set<std::string> members_sent(const QStringList& paths, const char* key, const QString& value) {
    // The result is a union over the whole journal: a record sent first with two members and later
    // with a third yields all three, and a repeated send adds nothing.
    std::set<std::string> members;
    for (const Received_Request& request : journal) {
        // A request counts only if the server applied it and its path equals one of the given
        // paths exactly. A send that was refused therefore leaves no trace in the set.
        if (!request.applied || !paths.contains(request.path))
            continue;
        // The last argument of parse turns off exceptions, so an unreadable body gives a discarded
        // value instead of ending the run. It is then wrapped like a single record, and falls out
        // at the test for an object below.
        json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (!body.is_array())
            body = json::array({body});
        // Single records and lists go through the same loop, as {"a":1} has become [{"a":1}] by
        // now. In a list, only the records whose key has the wanted value add their members.
        for (const json& record : body)
            if (record.is_object() && text(record, key) == value)
                for (const auto& [member, ignored] : record.items())
                    members.insert(member);
    }
    // An empty set tells the caller that no applied request carried the record. The judges of the
    // answers and of the close take it as the sign that there is nothing to compare.
    return members;
}

/// Of a row that the server kept before she wrote to it, the members that she sent; one that the server keeps nowhere
/// stands as such, and fails unless it is listed.
json part_sent(const json& row, const std::set<std::string>& members) {
    // With a row {a:1, b:2} and the members a and c, the part is {a:1, c:"kept nowhere on the
    // server"}. The member b is dropped because she did not send it, so its value says nothing
    // about her work.
    json part = json::object();
    for (const std::string& member : members)
        part[member] = row.contains(member) ? row[member] : json("kept nowhere on the server");
    return part;
}

const Left_Out change_mark{"changed_at", "the server's change mark"};
const Left_Out stand_in_number{"_id", "the stand-in's own number for a row of a table without a key"};

// The counters of checklists and those of their titles share this exception, so both leave the
// member out for the same stated reason.
const Left_Out inside{"from_inside_checklist", "which screen counted them, which only the device's own logs read"};
const Left_Out by_maximo{"createdate", "Maximo's, by its own clock"};

/// Each of the rows compared whole with one expectation, and named by that member of it, if any.
void judge_each(QStringList& lost, const QString& what, const std::vector<json>& rows, const Expected& expected,
                const std::vector<Left_Out>& left_out, const char* named_by = nullptr) {
    // No rows means no comparison and no message. A caller that must have at least one row has to
    // test for that itself, as the judge of the jobs does for the link of the job on the step.
    for (const json& row : rows)
        lost += differences(named_by ? what + ' ' + text(row, named_by) : what, expected, row, left_out);
}

/// Those of the rows that are in use; the server keeps the others as she removed them.
std::vector<json> enabled(std::vector<json> rows) {
    // The rows come in by value, so erasing here works on this function's own list. The flag is
    // compared as text with "1".
    std::erase_if(rows, [](const json& row) { return text(row, "enabled") != "1"; });
    return rows;
}

/// A key of a row of that table that the server made, by the member that holds it.
Rule key_of(Test_Backend& backend, const QString& table, const char* member) {
    // The key serves twice: as the value to look up in the table and as the value that the found
    // row's member must have. That leaves one question, whether the table has a row with this key.
    // The finder is made once, when the rule is built, and is kept inside the rule.
    return [find = finder(backend, table, member), member](const json& key) { return names(find, member, key)(key); };
}

// The checklist

/// A name that begins with the second of her tap, written so in that zone, and goes on as the pattern has it.
Rule stamped(const QString& stamp, const QTimeZone& zone, const QString& rest, const Taps& tapped) {
    // The rule copies its arguments, since it is called later, when the expectation is compared,
    // and the caller's temporaries are gone by then.
    return [=](const json& value) -> QString {
        const QString sent = value.is_string() ? value.get<QString>() : QString();
        // The length of the pattern doubles as the length of the written moment, which holds only
        // for patterns whose letters each stand for one character. "yyyyMMdd_HHmmss" has 15, so
        // "20300105_101500_1.jpg" splits into "20300105_101500" and "_1.jpg". The remainder is a
        // regular expression and must match to its end.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(rest)).match(sent.mid(stamp.size())).hasMatch())
            return "sent " + shown(value) + ", not named " + stamp + rest;
        // The text names no zone, so it is first read as bare clock time. Setting the zone
        // afterwards keeps the clock and changes only what it means.
        QDateTime at = QDateTime::fromString(sent.left(stamp.size()), stamp);
        at.setTimeZone(zone);
        // The moment is rewritten in UTC to the second, so that it can go through the same
        // comparison as the moments sent in plain members. In a zone one hour ahead, 10:15:00 in a
        // name is compared as 09:15:00.
        return moment(tapped, seconds, utc)(at.toTimeZone(utc).toString(seconds));
    };
}

// Both ways of sending answers, one row or several at a time, are searched together, since an
// answer may have gone by either. The comparison then covers the members that those sends carried,
// not the whole row as the server stores it.
void judge_answers(Test_Backend& backend, QStringList& lost) {
    const QStringList paths{Server_Config::Send_Checklist_Row, Server_Config::Send_Checklist_Rows};
    for (const auto& [uid, answer] : her_answers()) {
        const std::set<std::string> sent = members_sent(paths, "answer_row_uid", uid);
        if (sent.empty())
            continue; // lost whole, which the answers' own judge tells
        const json row = backend.row("checklist_rows", "answer_row_uid", uid);
        // The four values are in the order value, colour, second value, second colour, the order
        // in which her_answers fills them. The moment is looked up by the row she tapped, which is
        // not the answer's own row when another answer's correction emptied it.
        Expected expected;
        expected.is("answer_row_uid", uid)
            .is("answer_value_1", answer.values[0])
            .is("answer_category_1", answer.values[1])
            .is("answer_value_2", answer.values[2])
            .is("answer_category_2", answer.values[3])
            .is("answer_comment", answer.comment)
            .by("answer_date", moment(every_tap("answer " + answer.tapped_on), seconds, utc))
            .is("answer_user_uid", Users::lucia.alias)
            .is("answer_user_name", her_name);
        const char* why = "which the server keeps nowhere: compared by its rule in each body that carried it";
        // These two members are sent but have no column in the stored row, so the part holds the
        // "kept nowhere" text for them. They have to be left out here, or that text would be
        // reported as a difference.
        lost += differences("the answer " + uid, expected, part_sent(row, sent),
                            {{"IsCompleted", why}, {"Is_Blocked", why}});
    }
}

/// The close, its signature with its file and description, and the photos of her answers.
void judge_checklist(Test_Backend& backend, Losses& losses) {
    const std::set<std::string> closed =
        members_sent({"kel/checklist/answer/header/update/multiple"}, "answer_header_uid", Demo::safety.uid);
    // The list holds one close or none. With none, the comparison below runs over nothing and adds
    // no message.
    std::vector<json> close;
    if (!closed.empty())
        close.push_back(part_sent(backend.row("checklists", "answer_header_uid", Demo::safety.uid), closed));
    // Only what the applied closes carried is compared, so members of the checklist that date from
    // before her day stay out of it. Its differences go under the heading of the answers, not one
    // of their own.
    judge_each(losses.lost["answers"], "the close", close,
               Expected()
                   .is("answer_header_uid", Demo::safety.uid)
                   .is("answer_header_status_uid", Shared::Answer_Header_Status_Uid_Cerrado)
                   .is("user", Users::lucia.personid)
                   .is("user_uid", Users::lucia.alias)
                   .by("accomplished_date", moment(tap("close"), seconds, utc)),
               {});
    QStringList& signatures = losses.lost["signatures"];
    // Three tables have to agree about a signature. Its record and its description both point to a
    // stored_uid in signature_files, and the next comparison asks that the stored_uid there leads
    // to a file with content.
    judge_each(signatures, "the signature",
               enabled(where(backend, "checklist_signatures", "answer_header_uid", Demo::safety.uid)),
               Expected()
                   .by("answer_header_signature_uid", present())
                   .is("answer_header_uid", Demo::safety.uid)
                   .by("binary_uid", key_of(backend, "signature_files", "stored_uid"))
                   .is("enabled", "1")
                   .is("user_name", Safety_Round::signer)
                   .is("user_uid", Users::lucia.alias),
               {change_mark});
    // A file's row has two identifiers with different duties: binary_uid need only be there, while
    // stored_uid is the one the file is fetched by and the one the other two tables refer to.
    judge_each(signatures, "the signature's file", backend.rows("signature_files"),
               Expected().by("binary_uid", present()).by("stored_uid", has_file(backend)), {});
    // The name joins the moment and the word without a separator, as in "05/01/2030
    // 09:15:00signature". It is written in UTC, unlike the names of the photos, which use local
    // time.
    judge_each(signatures, "the signature's description", backend.rows("signature_descriptions"),
               Expected()
                   .by("binary_uid", key_of(backend, "signature_files", "stored_uid"))
                   .by("binary_filename", stamped("dd/MM/yyyy HH:mm:ss", utc, "signature", tap("sign")))
                   .is("binary_ext", "jpeg")
                   .is("binary_mime", "image/jpeg"),
               {});
    // Either of the two names fits any of the photos, because the rows come in no promised order.
    // The name is also put into the message, so a reader can tell which photo differs.
    judge_each(losses.lost["photos"], "the photo",
               enabled(where(backend, "checklist_photos", "answer_row_uid", Demo::extinguisher)),
               Expected()
                   .by("answer_row_photo_uid", present())
                   .is("answer_row_uid", Demo::extinguisher)
                   .by("answer_row_photo_name", one_of({json(Safety_Round::photos[0].name + ".jpg"),
                                                        json(Safety_Round::photos[1].name + ".jpg")}))
                   .is("answer_row_photo_ext", "jpg")
                   .is("answer_row_photo_mime", "image/jpeg")
                   .is("user_uid", Users::lucia.alias)
                   .is("enabled", "1"),
               {change_mark}, "answer_row_photo_name");
}

// The lock-out

} // namespace

// Later assignments replace earlier ones under the same row, so the special cases must follow the
// loop over the plain answers. The third member of an entry names the row whose tap sets the
// answer's date.
std::map<QString, Her_Answer> her_answers() {
    std::map<QString, Her_Answer> all;
    for (const Safety_Round::Answer& answer : Safety_Round::answers) {
        // Her correction of the descender, red on an earlier visit, empties its comment.
        const json none = answer.row == Demo::descender ? json("") : json();
        // A plain question has one value and one colour, so the second pair is null. An empty
        // comment is expected as null, except for the corrected descender, where it is an empty
        // string: the two are different values in JSON and do not match each other.
        all[answer.row] = {{answer.value, Colour::green, nullptr, nullptr},
                           answer.comment.isEmpty() ? none : json(answer.comment),
                           answer.row};
    }
    // This question takes two readings, each with its own colour, so here all four values are
    // filled.
    const Safety_Round::Two_Readings& readings = Safety_Round::coolant_readings;
    all[readings.row] = {
        {readings.first, readings.first_colour, readings.second, readings.second_colour}, nullptr, readings.row};
    all[Job_Task::row] = {{"NO OK", Colour::red, nullptr, nullptr}, nullptr, Job_Task::row};
    all[Demo::purge] = {{"OK", Colour::green, nullptr, nullptr}, nullptr, Demo::purge}; // on her way back
    // Emptied by the correction of the descender, which closes it.
    all[Safety_Round::descender_use] = {{"", "", "", ""}, "", Demo::descender};
    return all;
}

// The rule keeps a reference to the backend and fetches the file only when it is called, so the
// backend must outlive the rule.
Rule has_file(Test_Backend& backend) {
    return [&backend](const json& value) -> QString {
        const QString uid = value.is_string() ? value.get<QString>() : QString();
        const QString wrong = "sent " + shown(value) + ", which names no file";
        // An empty identifier, a file without content and a lookup that throws a runtime_error all
        // give the same message. Catching the error here lets the rest of the verdict go on.
        try {
            return uid.isEmpty() || backend.file(uid).isEmpty() ? wrong : QString();
        } catch (const std::runtime_error&) {
            return wrong;
        }
    };
}

// A photo taken at 10:15:00 local time fits as "20300105_101500_7.jpg": at least one character
// must stand between the underscore and the extension. The photos of the equipment and the files
// in the mails are both held to this form.
Rule photo_name(const Taps& taken) {
    return stamped("yyyyMMdd_HHmmss", local(), "_.+\\.jpg", taken);
}

// A confirmation may carry the moment of a send or that of her tap on the document. A tap is added
// as a pair with the same moment at both ends, so that both kinds fit into one list.
Rule confirmed_at() {
    Sends made = sends(Server_Config::Repository_Confirmation);
    for (const QDateTime& asked : every_tap("download a document"))
        made.push_back({asked, asked});
    return moment(made, milliseconds, utc);
}

// The given taps are alternatives, and a value that matches one of them is enough. With no tap the
// list of expected texts is empty, and then no value passes.
Rule ten_days_after(const QString& format, const Taps& raised) {
    return [=](const json& value) -> QString {
        const QString sent = value.is_string() ? value.get<QString>() : QString();
        QStringList expected;
        for (const QDateTime& tap : raised) {
            // Seconds and milliseconds are cut off before the days are added, so a tap at
            // 10:15:42.300 expects 10:15:00.
            const QDateTime minute = tap.addSecs(-(tap.time().second())).addMSecs(-(tap.time().msec()));
            // The ten days are added in the tap's own time zone and only then turned into UTC. The
            // clock time stays the same across a change to or from summer time, while the hour in
            // UTC shifts.
            expected << minute.addDays(10).toTimeZone(utc).toString(format);
        }
        return expected.contains(sent)
                   ? QString()
                   : "sent " + shown(value) + ", not ten days after she raised it, " + expected.join(" or ");
    };
}

namespace {

/// The steps of the report, in the order of its phases and of each phase's steps.
std::vector<json> steps_of(Test_Backend& backend, const QString& report_uid) {
    // A step knows its phase but not the report, so the report's phases are gathered first. The
    // map then does two jobs: it tells which steps belong to the report, and it gives the first
    // half of the sort key.
    std::map<QString, int> order_of_group;
    for (const json& group : where(backend, "oc_report_groups", "report_header_uid", report_uid))
        order_of_group[text(group, "report_group_uid")] = number(group, "report_group_order");
    std::vector<json> rows = backend.rows("oc_report_rows");
    std::erase_if(rows, [&](const json& row) { return !order_of_group.contains(text(row, "report_group_uid")); });
    // Pairs compare by phase first and by step second, so step 9 of phase 1 comes before step 1 of
    // phase 2. The callers match these rows by position with the steps of the round, which makes
    // this order essential.
    std::ranges::sort(rows, {}, [&](const json& row) {
        return std::pair{order_of_group[text(row, "report_group_uid")], number(row, "report_row_order")};
    });
    return rows;
}

} // namespace

std::map<QString, std::vector<qint64>> phase_times(Test_Backend& backend) {
    // Both phases start with a 0, so back() is valid for either even when no step was completed.
    // The numbers that follow are seconds since the phase began, not lengths of single steps.
    std::map<QString, std::vector<qint64>> times{{Shared::Group_Type_Decommissioning, {0}},
                                                 {Shared::Group_Type_Commissioning, {0}}};
    const json report = backend.row("oc_reports", "report_header_explanation", Operation_Round::explanation);
    const std::vector<json> rows = steps_of(backend, text(report, "report_header_uid"));
    // Steps are paired by index with those of the round. If the counts differ, an index could name
    // the wrong step, so the result stays at the zeros.
    if (rows.size() != Operation_Round::steps.size())
        return times;
    // In whole seconds, as the device keeps its moments in its reports.
    const auto last_second = [](const QString& what) {
        // The latest tap counts, with its milliseconds cut off before any subtraction. From
        // 10:00:05.9 to 10:00:20.2 this gives 20 - 5 = 15 seconds, where the uncut moments would
        // give 14. Without a tap the moment is invalid, and secsTo then returns 0.
        const Taps taps = tap(what);
        const QDateTime moment = taps.empty() ? QDateTime() : std::ranges::max(taps);
        return moment.addMSecs(-moment.time().msec());
    };
    std::map<QString, QDateTime> started;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index].value("completed", false))
            continue;
        const QString type = text(backend.row("oc_report_groups", "report_group_uid", rows[index]["report_group_uid"]),
                                  "template_group_type_uid");
        // The phase begins when she opened its first completed step, not when that step was done.
        // If it was opened at 10:00:05 and steps were done at 10:00:20 and 10:00:41, the list
        // becomes 0, 15, 36.
        if (!started.contains(type))
            started[type] = last_second(Operation_Round::opened + Operation_Round::steps[index].name);
        times[type].push_back(started[type].secsTo(last_second(Operation_Round::steps[index].name)));
    }
    // Commissioning runs on until the report is ended, so one more time follows that of its last
    // step. If no step of that phase was completed there is no start to count from, and the list
    // keeps its single 0.
    if (started.contains(Shared::Group_Type_Commissioning))
        times[Shared::Group_Type_Commissioning].push_back(
            started[Shared::Group_Type_Commissioning].secsTo(last_second(Operation_Round::report_ended)));
    return times;
}

namespace {

/// The lock-out of an earlier day under way on her turbine, whose turbine and farm her report takes.
json lock_out_under_way(Test_Backend& backend, const json& hers) {
    // The match is another report of the same template that stands at the discharge status; the
    // first one found is taken. Without a match an empty object is returned, on which value() can
    // still give its default, whereas on null it would throw.
    for (const json& report : backend.rows("oc_reports"))
        if (text(report, "template_header_uid") == text(hers, "template_header_uid") &&
            text(report, "report_header_uid") != text(hers, "report_header_uid") &&
            text(report, "report_status_uid") == Shared::Report_Status_Discharge)
            return report;
    return json::object();
}

/// The step of the same report that the template's target became; empty when the template has none.
Rule target_of(const json& template_row, const std::vector<json>& steps) {
    // The template names its target by a template step, but the report must name its own copy of
    // it. If template step T1 leads to T3, and the report's step S3 was made from T3, then S1 has
    // to hold S3. Looking only among this report's steps also refuses a copy that belongs to
    // another report.
    return [=](const json& value) -> QString {
        const QString target = text(template_row, "following_row_uid");
        const QString sent = value.is_string() ? value.get<QString>() : QString();
        const bool is_target = std::ranges::any_of(steps, [&](const json& step) {
            return text(step, "report_row_uid") == sent && text(step, "template_row_uid") == target;
        });
        // An empty target and an empty value belong together. One without the other is a
        // difference.
        return (target.isEmpty() && sent.isEmpty()) || (!target.isEmpty() && is_target)
                   ? QString()
                   : "sent " + shown(value) + ", not the step of the template's target";
    };
}

/// Her report as the server keeps it, and the checks of her equipment, the last made last.
std::pair<json, std::vector<json>> her_checks(Test_Backend& backend) {
    const std::vector<json> reports =
        where(backend, "oc_reports", "report_header_explanation", Operation_Round::explanation);
    // A null report tells the callers that the server has none with her explanation. The list of
    // checks is empty then, but it can also be empty with a report present.
    if (reports.empty())
        return {json(), {}};
    std::vector<json> checks =
        where(backend, "oc_ppe_checks", "report_header_uid", text(reports.front(), "report_header_uid"));
    // The dates are sorted as text, which follows time as long as they share one fixed form that
    // begins with the year. The callers rely on the last element being the latest check.
    std::ranges::sort(checks, {}, [](const json& check) { return text(check, "kel_ds_verification_date"); });
    return {reports.front(), checks};
}

void judge_report(Test_Backend& backend, QStringList& lost) {
    const auto [report, checks] = her_checks(backend);
    if (report.is_null())
        return;
    const QString uid = text(report, "report_header_uid");
    const json chosen = backend.row("oc_templates", "template_header_uid", text(report, "template_header_uid"));
    const json under_way = lock_out_under_way(backend, report);
    // The code is filled with zeros on the left up to ten characters, so "4200001" is expected as
    // "0004200001". A longer code would be left as it is.
    const QString stored_code = Operation_Round::workorder_code.rightJustified(10, '0');
    // One code counts as accepted, and any other as refused. The choice decides two members of the
    // header together: refused gives 0 with the commissioning status, accepted gives 1 with the
    // status finished but not OK.
    const bool refused = stored_code != "0004200001";
    // The header is only begun here and compared further down, since the times spent can be added
    // only after the steps have been read. The turbine and the farm are taken from the lock-out
    // already under way, and are expected as null if there is none.
    Expected header;
    header.by("report_header_uid", present())
        .is("template_header_uid", chosen["template_header_uid"])
        .is("report_header_name", chosen["template_header_name"])
        .is("report_header_description", chosen["template_header_description"])
        .is("report_header_explanation", Operation_Round::explanation)
        .by("report_header_start_date", moment(tap("open the lock-out report"), milliseconds, utc))
        .by("report_header_end_date", moment(tap(Operation_Round::report_ended), milliseconds, utc))
        .is("deployment_uid", under_way.value("deployment_uid", json()))
        .is("machine_uid", under_way.value("machine_uid", json()))
        .is("technology", nullptr)
        .is("user_uid", Users::lucia.alias)
        .is("user_name", her_name)
        .is("technician", "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)")
        .is("supervisor", "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)")
        .is("workorder_code", stored_code)
        .is("wo_validated", refused ? 0 : 1)
        .is("report_status_uid", refused ? Shared::Report_Status_Commissioning : Shared::Report_Status_Finished_No_OK)
        .is("epi_validation", true)
        .is("has_epi_validation", true)
        .by("report_header_id", present())
        .is("closed", "0")
        .is("enabled", true);

    // The checks of her equipment, with the detector's result for each item: the last made at her last tap, any
    // earlier one (as a run that was stopped before the steps opened made) at one of her taps.
    for (const json& check : checks) {
        // The last check is recognised by its address, which works because the loop goes through
        // the list by reference. A copy in the loop would have another address, and the last check
        // would then be accepted at any of her taps.
        const Taps made = &check == &checks.back() ? tap("check the protective equipment")
                                                   : every_tap("check the protective equipment");
        Expected expected;
        expected.by("kel_ds_verification_uid", present())
            .by("kel_ds_verification_date", moment(made, milliseconds, utc))
            .by("created_at", moment(made, milliseconds, utc))
            .by("epi_validation_photo_uid", key_of(backend, "oc_ppe_photos", "binary_uid"))
            .is("justification", Operation_Round::justification)
            .is("justification_type", Operation_Round::justification_type)
            .is("report_header_id", report["report_header_id"])
            .is("report_header_name", report["report_header_name"])
            .is("report_header_uid", uid)
            .is("technician", "Ferrer, " + Operation_Round::technician_first_name + " (LFERRER)")
            .is("supervisor", "Navarro, " + Operation_Round::supervisor_first_name + " (ENAVARRO)")
            .is("user_uid", Users::lucia.alias)
            .is("verification_result", "KO")
            .is("enabled", true);
        lost += differences("the check of the equipment", expected, check, {change_mark});
        // The check's photo identifier was already held to exist in this table. Here the row
        // behind it is compared too, including that its file can be fetched and that its name
        // carries the moment of the same tap.
        judge_each(lost, "the photo of the equipment",
                   where(backend, "oc_ppe_photos", "binary_uid", text(check, "epi_validation_photo_uid")),
                   Expected()
                       .by("binary_uid", has_file(backend))
                       .by("photoUID", present())
                       .is("binary_ext", "jpg")
                       .is("binary_mime", "image/jpeg")
                       .by("binary_filename", photo_name(made)),
                   {change_mark});
        for (const json& item :
             where(backend, "oc_ppe_items", "kel_ds_verification_uid", text(check, "kel_ds_verification_uid"))) {
            // The item stores only the identifier of the equipment, so its code is looked up here.
            // The code decides the expected result, KO for the one missing item and OK for the
            // others, and names the item in the message.
            const json equipment = backend.row("oc_epis", "epi_uid", item.value("epi_uid", json()));
            Expected result;
            result.by("kel_ds_verification_epi_uid", present())
                .is("kel_ds_verification_uid", check["kel_ds_verification_uid"])
                .by("epi_uid", names(finder(backend, "oc_epis", "epi_uid"), "detectable", true))
                .is("verification_epi_result",
                    text(equipment, "epi_code") == Operation_Round::missing_item ? "KO" : "OK")
                .by("created_at", moment(made, milliseconds, utc))
                .is("enabled", true);
            lost +=
                differences("the detector's result for " + text(equipment, "epi_code"), result, item, {change_mark});
        }
    }
    // A report with fewer or more steps than the round cannot be matched by position. Its checks
    // and its header are still compared, but the times and the steps are not.
    const std::vector<json> rows = steps_of(backend, uid);
    const bool whole = rows.size() == Operation_Round::steps.size();
    if (whole) {
        std::map<QString, std::vector<qint64>> times = phase_times(backend);
        // The last number of each phase is its whole duration, as the times count from the phase's
        // start. With 36 seconds for one and 50 for the other, the total is expected to be 86.
        const qint64 decommissioning = times[Shared::Group_Type_Decommissioning].back();
        const qint64 commissioning = times[Shared::Group_Type_Commissioning].back();
        header.is("spend_time_decommissioning", decommissioning)
            .is("spend_time_commissioning", commissioning)
            .is("spend_total_time", decommissioning + commissioning);
    }
    lost += differences("the lock-out report's header", header, report, {change_mark});
    if (!whole)
        return; // which the report's own judge tells
    // The step at an index is compared with the step of the round at the same index, which holds
    // because the rows were sorted and their count was checked.
    for (size_t index = 0; index < rows.size(); ++index) {
        const json& row = rows[index];
        const Operation_Round::Step& step = Operation_Round::steps[index];
        // The record of each picture of the step, named by the moment of the step.
        for (const json& photo : where(backend, "oc_report_photos", "report_row_uid", text(row, "report_row_uid"))) {
            // The file name of such a picture is itself a moment, in UTC with milliseconds.
            // created_at is expected to equal the name in the same row, so the two must agree with
            // each other as well as with her tap.
            Expected expected;
            expected.by("binary_uid", has_file(backend))
                .is("report_row_uid", row["report_row_uid"])
                .is("binary_ext", "jpeg")
                .is("binary_mime", "image/jpeg")
                .by("binary_filename", moment(tap(step.name), milliseconds, utc))
                .is("created_at", photo.value("binary_filename", json()))
                .is("enabled", true);
            lost += differences("the picture of the step \"" + step.name + '"', expected, photo, {change_mark});
        }
        if (!row.value("completed", false))
            continue; // a step that a step not done sent her past, which she never comes to
        const json template_row = backend.row("oc_template_rows", "template_row_uid", row["template_row_uid"]);
        // Texts and options are expected as the template has them, and her part comes from the
        // round. A step not done must carry her comment, and a step done an empty one. A photo
        // identifier is required if the step asks for a photo or a signature; otherwise its rule
        // accepts any value.
        Expected expected;
        expected.by("report_row_uid", present())
            .by("report_group_uid",
                names(finder(backend, "oc_report_groups", "report_group_uid"), "report_header_uid", uid))
            .is("template_row_uid", template_row["template_row_uid"])
            .is("report_row_description", template_row["template_row_description"])
            .is("template_row_img",
                text(template_row, "template_row_img").isEmpty() ? json() : template_row["template_row_img"])
            .is("template_row_photo_option", template_row.value("template_row_photo_option", json()))
            .is("signature", step.signature)
            .is("report_row_accomplished", step.done)
            .is("report_row_comment", step.done ? QString() : Operation_Round::not_done_comment)
            .by("photo_uid", step.photo || step.signature ? present() : Rule([](const json&) { return QString(); }))
            .by("start_date", moment(tap(Operation_Round::opened + step.name), milliseconds, utc))
            .by("end_date", moment(tap(step.name), milliseconds, utc))
            .is("user_uid", Users::lucia.alias)
            .is("completed", true)
            .is("enabled", true)
            .by("following_row_uid", target_of(template_row, rows));
        lost +=
            differences("the step \"" + step.name + '"', expected, row,
                        {change_mark,
                         {"report_row_order", "its place among the template's steps, by which it is matched to hers"}});
    }

    // Its phases, as the template has them.
    for (const json& group : where(backend, "oc_report_groups", "report_header_uid", uid)) {
        const json template_group =
            backend.row("oc_template_groups", "template_group_uid", group.value("template_group_uid", json()));
        Expected expected;
        expected.by("report_group_uid", present())
            .is("report_header_uid", uid)
            .is("template_group_uid", template_group["template_group_uid"])
            .is("report_group_description", template_group["template_group_description"])
            .is("report_group_order", template_group["template_group_order"])
            .is("template_group_type_uid", template_group["template_group_type_uid"])
            .is("user_uid", Users::lucia.alias)
            .is("enabled", true);
        // The expectation is built from the very template phase that this phase names, so a phase
        // of another template would agree with itself. This test ties it to the template of the
        // report.
        if (text(template_group, "template_header_uid") != text(report, "template_header_uid"))
            lost << "the lock-out report's phase " + text(group, "report_group_uid") + ", of another template";
        lost += differences("the phase " + text(group, "report_group_uid"), expected, group, {change_mark});
    }
}

// The jobs

json ticket_of(Test_Backend& backend, bool on_the_step) {
    // Two kinds of job are told apart by the body they were made from, and jobs without such a
    // body are passed over. The first that fits is returned; null means none, which the callers
    // test with is_object.
    for (const json& job : backend.rows("pending_jobs"))
        if (job.contains("_created_from") && Step_Job_Task::is_its_ticket(job) == on_the_step)
            return job;
    return json();
}

const std::vector<Left_Out> maximo_made{
    {"_created_from", "the body as it was sent, which the journal's judge compares whole"},
    {"_machine_id", "the stand-in's own note of the turbine"},
    {"changedate", "Maximo's, by its own clock"},
    {"reportdate", "Maximo's, by its own clock"},
    {"statusdate", "Maximo's, by its own clock"},
    {"rowstamp", "Maximo's change mark"},
    {"status", "Maximo's, which it moves on its own"},
    {"worktype", "Maximo's, for every job raised from the application"},
};

// The place is read in parts divided by dots: "A.B.C" gives the site "A" and the location "B.C".
// The same whole text is the turbine's code. Only what both of her jobs share is set here, and the
// caller adds the text, the priority, the duration and the start.
Expected job_expected(Test_Backend& backend, const QString& place_of, const QString& work_order) {
    const json turbine = backend.row("machines", "machine_code", place_of);
    Expected expected;
    expected.by("ticketid", present())
        .by("ticketuid", present())
        .is("siteid", place_of.section('.', 0, 0))
        .is("location", place_of.section('.', 1, 2))
        .is("tecnologia", turbine.value("_technology", json()))
        .is("origrecordid", work_order)
        .is("otactual", work_order)
        .is("reportedby", Users::lucia.personid)
        .is("intcreateby", Users::lucia.personid)
        .is("intsendersys", "QOD")
        .is("notificar", "0")
        // What a new job proposes, as the server lists the supervisors.
        .is("supervisor", text(backend.row("responsable", "description_es", "INTERNA"), "value"))
        // She writes no memo, and raises each job on the turbine itself, not on a place within it.
        .is("memo", "")
        .is("locations2", "");
    return expected;
}

/// The link of a job that she raised to the answer or the step that she raised it on.
Expected job_link(const json& raised_on, const json& ticket, const char* origin) {
    // The origin is "CLD" for a job raised on an answer and "OC" for one raised on a step. The job
    // is named by its ticketuid, not by its ticketid.
    Expected linked;
    linked.by("row_pending_jobs_uid", present())
        .is("row_Uid", raised_on)
        .is("ticket_Uid", ticket["ticketuid"])
        .is("relation_Origin", origin)
        .is("user_uid", Users::lucia.alias)
        .is("enabled", 1);
    return linked;
}

/// A photo that she attached to a job in Maximo, under the name that she gave it.
Expected attachment(const QString& name) {
    // The owner is not set here, because the callers know it with different certainty: the photo
    // of the lifeline has one exact job, while that of the fitting has its job found by a rule.
    Expected photo;
    photo.by("docinfoid", present())
        .by("doclinksid", present())
        .is("ownertable", "SR")
        .is("doctype", "Attachments")
        .is("filename", name + ".jpg")
        .is("createby", Users::lucia.personid);
    return photo;
}

void judge_jobs(Test_Backend& backend, QStringList& lost) {
    const json checklist = backend.row("checklists", "answer_header_uid", Demo::safety.uid);
    // Without such a ticket the whole block is passed over and nothing is reported here. The same
    // holds for the job on the step below.
    if (const json ticket = ticket_of(backend, false); ticket.is_object()) {
        // The expected figures come by two lookups: the question behind the answer gives the
        // proposed classification, and that gives the priority, the duration and the other values.
        // They follow the server's tables rather than being written down here.
        const QString proposed =
            text(backend.row("checklist_classifications", "question_row_uid", "question of " + Job_Task::row),
                 "classification");
        const json task = backend.row("classification", "clasificacion", proposed);
        // Site and location are joined with a dot, the form that job_expected takes apart again
        // and also uses to look up the turbine.
        Expected expected = job_expected(backend, text(checklist, "siteid") + '.' + text(checklist, "location"),
                                         text(checklist, "workorder_code"));
        // The obligation is sent as the letter O followed by the classification's value, so a
        // value of 1 is expected as "O1".
        expected.is("description", Job_Task::description)
            .is("description_longdescription", Job_Task::details)
            .is("classstructureid", proposed)
            .is("reportedpriority", task["priority"])
            .is("duration", task["duration"])
            .is("seguridad", task["seguridad"])
            .is("obligatoriedad", 'O' + text(task, "obligatorio"))
            .is("reqmat", "1")
            .by("targetstart", ten_days_after(seconds, tap("report the lifeline")));
        lost += differences("the job of the lifeline", expected, ticket, maximo_made);
        // Materials are tied to the job by ticketid, while photos and links are tied by ticketuid.
        // Mixing up the two keys would find no rows, and with no rows nothing is compared.
        judge_each(lost, "the material of the job of the lifeline",
                   where(backend, "job_materials", "ticketid", text(ticket, "ticketid")),
                   Expected()
                       .by("srmaterialid", present())
                       .is("ticketid", ticket["ticketid"])
                       .is("itemnum", "100009")
                       .is("itemqty", Job_Task::quantity)
                       .is("cvariable", "0"),
                   {});
        judge_each(lost, "the photo of the job of the lifeline",
                   where(backend, "job_attachments", "ownerid", text(ticket, "ticketuid")),
                   attachment(Job_Task::photo.name).is("ownerid", ticket["ticketuid"]), {by_maximo});
        judge_each(lost, "the link of the job of the lifeline",
                   where(backend, "checklist_job_links", "ticket_Uid", text(ticket, "ticketuid")),
                   job_link(Job_Task::row, ticket, "CLD"), {change_mark});
    }
    if (const json ticket = ticket_of(backend, true); ticket.is_object()) {
        // The job on the step takes its turbine and its work order from the inspection that was
        // already under way, not from her own lock-out report.
        const json under_way = backend.row("oc_reports", "report_header_uid", "inspection under way");
        const json turbine = backend.row("machines", "machine_uid", under_way["machine_uid"]);
        Expected expected = job_expected(backend, text(turbine, "machine_code"), text(under_way, "workorder_code"));
        expected.is("description", Step_Job_Task::description)
            .is("description_longdescription", Step_Job_Task::details)
            .is("reportedpriority", "1")
            .is("duration", "1.5")
            .is("reqmat", "2")
            .is("seguridad", "0")
            .is("obligatoriedad", "")
            .by("targetstart", ten_days_after(seconds, tap("raise the job on the step")));
        lost += differences("the job on the inspection's step", expected, ticket, maximo_made);
        // The job belongs to the first step of its group, so the steps are put in order before the
        // front one is taken. With no steps an empty object stands in, and the link is then
        // expected to name null.
        std::vector<json> steps = where(backend, "oc_report_rows", "report_group_uid", Step_Job_Task::step_group);
        std::ranges::sort(steps, {}, [](const json& step) { return number(step, "report_row_order"); });
        const json first = steps.empty() ? json::object() : steps.front();
        const std::vector<json> links = where(backend, "operation_job_links", "ticket_Uid", text(ticket, "ticketuid"));
        judge_each(lost, "the link of the job on the step", links,
                   job_link(first.value("report_row_uid", json()), ticket, "OC"), {change_mark});
        // The comparison above says nothing when there are no rows, so a missing link is reported
        // here.
        if (links.empty())
            lost << "the link of the job on the step";
        // The step is compared only if the server has it as completed.
        if (!steps.empty() && steps.front().value("completed", false)) {
            Expected step;
            step.by("start_date", moment(tap(Operation_Round::opened + Step_Job_Task::step_tap), milliseconds, utc))
                .by("end_date", moment(tap(Step_Job_Task::step_tap), milliseconds, utc))
                .is("user_uid", Users::lucia.alias)
                .is("report_row_accomplished", true)
                .is("completed", true);
            // The list of members is fixed here instead of being read from the journal. It narrows
            // the comparison to the five members that completing the step sets, and leaves the
            // rest of the row out.
            lost += differences(
                "the inspection's step", step,
                part_sent(first, {"start_date", "end_date", "user_uid", "report_row_accomplished", "completed"}), {});
        }
    }
}

// The support desks

void judge_request(Test_Backend& backend, QStringList& lost) {
    // The identifiers are looked up by the names she tapped, so the expectation follows the
    // server's own lists. For the level "machine_template" the lookup reads machine_template_txt
    // and returns machine_template_id. The first name that contains the text wins, and null is
    // expected if none does.
    const Support_Tasks::Request& request = Support_Tasks::request;
    // What she chose from a list: the row whose name holds the text that she tapped.
    const auto chosen = [&backend](const QString& table, const std::string& level, const QString& name) {
        for (const json& row : backend.rows(table))
            if (row.value(level + "_txt", QString()).contains(name))
                return row.value(level + "_id", json());
        return json();
    };
    std::vector<json> sent = where(backend, "sat_requests", "title", request.title);
    if (sent.empty())
        return;
    // Only the first request with her title is compared. What follows, its documents and their
    // links, is found through the report_uid of this row.
    const json& row = sent.front();
    // created_at is expected to be the first 19 characters of the row's own date. A form such as
    // "yyyy-MM-dd HH:mm:ss" has exactly 19, so the milliseconds fall away.
    Expected expected;
    expected.by("report_uid", present())
        .by("report_id", present())
        .is("title", request.title)
        .is("notes", request.description)
        .is("technician", request.technician)
        .is("phone", request.phone)
        .is("type_uid", request.type_uid)
        .is("user_uid", Users::lucia.alias)
        .is("changed_by", Users::lucia.alias)
        .by("date", moment(tap("raise a request"), milliseconds, utc))
        .is("created_at", text(row, "date").left(19))
        .is("deployment_id", chosen("deployments", "deployment", "Alto del Viento"))
        .is("machine_template_id", chosen("machine_templates", "machine_template", "Aura 90"))
        .is("system_template_id", chosen("system_templates", "system_template", "Generador"))
        .is("machine_id", -1)
        .is("subsystem_template_id", -1)
        .is("security_issue", "0")
        .is("machine_stoped", "1")
        .is("priority_id", 3)
        .is("disabled_by_user", 0)
        .is("enabled", "1");
    lost += differences("the request", expected, row,
                        {change_mark, {"status_uid", "the desk's, which it moves on its own"}});
    const std::vector<json> documents = where(backend, "sat_documents", "report_uid", text(row, "report_uid"));
    judge_each(lost, "the photo of the request", documents,
               Expected()
                   .by("document_uid", has_file(backend))
                   .is("report_uid", row["report_uid"])
                   .is("name", request.document_name + ".jpg")
                   .is("ext", "jpg")
                   .is("mime", "image/jpeg")
                   .by("md5", present())
                   .is("downloaded", false)
                   .is("enabled", "1")
                   .is("_user_uid", Users::lucia.alias),
               {change_mark, {"_local_uid", "the device's own key, by which the server knows a photo sent again"}});
    // Each document needs a link of its own, whose key is made of both ends: document D1 of
    // request R7 is expected as "D1_R7".
    for (const json& document : documents)
        judge_each(lost, "the link of the photo of the request",
                   where(backend, "sat_links", "document_uid", text(document, "document_uid")),
                   Expected()
                       .is("document_sat_relation_uid", text(document, "document_uid") + '_' + text(row, "report_uid"))
                       .is("document_uid", document["document_uid"])
                       .is("report_uid", row["report_uid"])
                       .is("inserted", true)
                       .is("enabled", "1")
                       .is("_user_uid", Users::lucia.alias),
                   {change_mark});
}

/// Her incident with its file, and her new phone.
void judge_incident(Test_Backend& backend, QStringList& lost) {
    const Support_Tasks::Incident& incident = Support_Tasks::incident;
    std::vector<json> sent = where(backend, "sn_incidents", "short_description", incident.summary);
    // At most one incident is kept, and min leaves an empty list empty instead of filling it with
    // a null row.
    sent.resize(std::min<size_t>(sent.size(), 1));
    judge_each(lost, "the incident", sent,
               Expected()
                   .by("incident_id", present())
                   .by("sys_id", present())
                   .by("number", present())
                   .is("short_description", incident.summary)
                   .is("description", incident.description)
                   .is("u_phone", incident.phone)
                   .is("caller_id", Users::lucia.alias)
                   .is("urgency", "3"), // the form's, which she leaves as it is
               {});
    // The file is looked up by the sys_id of the incident just compared, so this can only be done
    // when there is one. The content is expected as Base64 text: the bytes "abc" would be "YWJj".
    if (!sent.empty())
        judge_each(lost, "the file of the incident",
                   where(backend, "sn_attachments", "sys_id", text(sent[0], "sys_id")),
                   Expected()
                       .by("attachment_id", present())
                       .is("sys_id", sent[0]["sys_id"])
                       .is("file_name", incident.file_name + ".txt")
                       .is("binary", QString::fromLatin1(incident.content.toBase64())),
                   {});
    judge_each(lost, "her new phone", where(backend, "sn_phones", "user_uid", Users::lucia.alias),
               Expected()
                   .by("telephone_id", present())
                   .is("user_uid", Users::lucia.alias)
                   .is("phone", Support_Tasks::incident.phone),
               {stand_in_number});
}

// The notices and documents

void judge_confirmations(Test_Backend& backend, QStringList& lost) {
    // A confirmation has to name a device that is enabled and a document that the server has. Its
    // repository_id goes into the message, which otherwise would not tell one confirmation from
    // another.
    judge_each(lost, "the confirmation of", where(backend, "document_confirmations", "user_uid", Users::lucia.alias),
               Expected()
                   .by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
                   .by("repository_id", key_of(backend, "documents", "repository_id"))
                   .by("date", confirmed_at())
                   .is("user_uid", Users::lucia.alias),
               {stand_in_number}, "repository_id");
}

// What follows from her work: the counters of her checklists and of their titles, the mails, the conflict's photo,
// the receipts, the device, the offline login, the choice of turbines and the notices of a change of user

/// A count of each colour, at none but green, at as many as her green answers, then of the questions unanswered.
json colour_counts(int green, int unanswered) {
    // The list has six entries in a fixed order, which matters because JSON arrays are equal only
    // in the same order. For 3 green and 2 unanswered it holds green 3, four colours at 0, and
    // "sin_responder" 2.
    json counts = json::array();
    for (const QString& colour : {Colour::green, Colour::red, Colour::blue, Colour::yellow, Colour::white})
        counts.push_back({{"color", colour}, {"number", colour == Colour::green ? green : 0}});
    counts.push_back({{"color", "sin_responder"}, {"number", unanswered}});
    return counts;
}

/// Those counts, but of some of the other questions unanswered: not all count, as a question that depends on another
/// answer or only informs does not.
Rule unanswered(int rows, int green) {
    // The counts may come as a list or as a string that holds one, and both are brought to the
    // same form first. Text that cannot be parsed gives a value that is no list, and so ends in
    // the message.
    return [=](const json& value) -> QString {
        json counts = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
        const bool is_list = counts.is_array() && counts.size() == 6 && counts.back().is_object();
        // The open count is taken out and set to 0, so that the rest can be compared exactly with
        // the expected colours. For something that is no such list the count is -1, which fails
        // the test for more than 0.
        const int left = is_list ? number(counts.back(), "number") : -1;
        if (is_list)
            counts.back()["number"] = 0;
        // With 10 rows of which 4 are green, an open count from 1 to 6 passes. Anything else about
        // the list must match exactly.
        return counts == colour_counts(green, 0) && left > 0 && left <= rows - green
                   ? QString()
                   : "sent " + QString::fromStdString(value.dump()).left(200) + ", not " + QString::number(green) +
                         " green and up to " + QString::number(rows - green) + " questions unanswered";
    };
}

int rows_of(Test_Backend& backend, const char* member, const QString& value) {
    return int(where(backend, "checklist_rows", member, value).size());
}

/// Of the rows that the server holds, those that she answered green (on her way back, in one that she only opens).
int green_of(Test_Backend& backend, const char* member, const QString& value) {
    // The colour alone is not enough: a row that was green before she came bears another user, and
    // it does not count as hers.
    return int(std::ranges::count_if(where(backend, "checklist_rows", member, value), [](const json& row) {
        return text(row, "answer_category_1") == Colour::green && text(row, "answer_user_uid") == Users::lucia.alias;
    }));
}

/// A share of the questions, to the precision that the counter is sent with.
Rule share(int part, int whole, double within) {
    // With no questions at all the share is 0, which avoids a division by zero. For 1 of 3 the
    // exact share is 33.333: a tolerance of 0.01 accepts 33.33, and a tolerance of 1 also accepts
    // a whole 33.
    const double expected = whole > 0 ? 100.0 * part / whole : 0;
    return [=](const json& value) -> QString {
        return value.is_number() && std::abs(value.get<double>() - expected) < within
                   ? QString()
                   : "sent " + shown(value) + ", expected " + QString::number(expected);
    };
}

/// The counters of her checklists: the close's and its titles' once she has answered it, and those that the checklists
/// that she only opened sent from inside them, with nothing answered.
void judge_counters(Test_Backend& backend, QStringList& lost) {
    // This rule is used as a test rather than in an expectation: a message means that the
    // checklist is not hers, and its counters are passed over.
    const Rule hers = names(finder(backend, "checklists", "answer_header_uid"), "user_uid", Users::lucia.alias);
    const char* why = "against the colours of her answers by the checklist's own judge";
    for (const json& counter : backend.rows("checklist_counters")) {
        const QString header = text(counter, "answer_header_uid");
        Expected expected;
        expected.is("answer_header_uid", header).is("user", Users::lucia.personid).is("user_uid", Users::lucia.alias);
        if (header == Demo::safety.uid) {
            // For the closed checklist only the identity and the full percentage are compared
            // here. The left-out counts belong to another judge, as their reason says.
            lost += differences("the counters of the close", expected.is("percentage", 100), counter,
                                {inside,
                                 {"completed_question", why},
                                 {"total_question", why},
                                 {"count_categories_data", why},
                                 {"count_pending_jobs", why},
                                 {"pending_jobs_data", why}});
            continue;
        }
        if (!hers(header).isEmpty())
            continue;
        // The rows of the checklist are only an upper limit for the total, because some questions
        // do not count. A total from 1 up to this number is accepted.
        const int rows = rows_of(backend, "answer_header_uid", header);
        // As it stood when she last left it: with her answer, or from before it, where the application was stopped
        // before she could leave it again.
        const int green =
            counter.value("completed_question", 0) == 0 ? 0 : green_of(backend, "answer_header_uid", header);
        // Share and open count are worked out from the total that was sent, so the members must
        // agree among themselves. With a total of 8 and 2 green, 25 percent and 6 unanswered are
        // expected.
        expected.by("percentage", share(green, counter.value("total_question", 0), 0.01))
            .is("completed_question", green)
            .by("total_question",
                [rows](const json& value) {
                    return value.is_number_integer() && value.get<int>() > 0 && value.get<int>() <= rows
                               ? QString()
                               : "sent " + shown(value) + ", not up to " + QString::number(rows) + " questions";
                })
            .is("count_categories_data", colour_counts(green, counter.value("total_question", 0) - green))
            .is("count_pending_jobs", 0)
            .is("pending_jobs_data", json::array());
        lost += differences("the counters of " + header, expected, counter, {inside});
    }
    for (const json& counter : backend.rows("checklist_title_counters")) {
        const QString header = text(counter, "answer_header_uid");
        if (!hers(header).isEmpty())
            continue;
        const QString group = text(counter, "answer_group_uid");
        Expected expected;
        expected.is("answer_header_uid", header)
            .by("answer_group_uid",
                names(finder(backend, "checklist_groups", "answer_group_uid"), "answer_header_uid", header));
        std::vector<Left_Out> left_out{inside};
        if (header == Demo::safety.uid) {
            expected.is("percentage", 100);
            left_out.push_back({"count_categories_data", why});
        } else {
            // Two different sizes are at work: the percentage is a share of the title's own rows,
            // with a tolerance of 1, while the open count is limited by the rows of the whole
            // checklist.
            const int rows = rows_of(backend, "answer_group_uid", group);
            const int green = counter.value("percentage", 0) == 0 ? 0 : green_of(backend, "answer_group_uid", group);
            expected.by("percentage", share(green, rows, 1))
                .by("count_categories_data", unanswered(rows_of(backend, "answer_header_uid", header), green));
        }
        lost += differences("the counters of the title " + group, expected, counter, left_out);
    }
}

} // namespace

// The texts are looked for in their escaped form, as the body is markup. What is missing is
// gathered, so one message names it all instead of only the first. An empty caption means that no
// moment is looked for.
Rule tells(const QStringList& values, const QString& caption, const Taps& tapped) {
    return [=](const json& value) -> QString {
        const QString body = value.is_string() ? value.get<QString>() : QString();
        QStringList untold;
        for (const QString& told : values)
            if (!body.contains(Rows::escaped(told)))
                untold << told;
        if (!caption.isEmpty()) {
            // The moment is the 19 characters right after the caption, the length of "dd/MM/yyyy
            // HH:mm:ss". The remainder pattern is empty, so nothing may be left over, and the time
            // is read in the local zone.
            const qsizetype at = body.indexOf(caption);
            const json said = body.mid(at + caption.size(), 19);
            if (at < 0 || !stamped("dd/MM/yyyy HH:mm:ss", local(), "", tapped)(said).isEmpty())
                untold << "the moment of her check";
        }
        return untold.isEmpty() ? QString() : "does not tell " + untold.join(", ");
    };
}

// The backend is held by reference and the check by copy. The rule sorts the files into the
// detector's results, the photo and the rest, and then asks for exact numbers of the first two.
Rule mail_files(Test_Backend& backend, const json& check, const Taps& made, bool results) {
    return [&backend, check, made, results](const json& value) -> QString {
        if (!value.is_array())
            return "sent " + QString::fromStdString(value.dump()).left(80) + ", not a list";
        const QImage taken = Rows::stored_picture(backend, text(check, "epi_validation_photo_uid"));
        QStringList wrong;
        int photos = 0, logs = 0;
        for (const json& file : value) {
            const QByteArray data = QByteArray::fromBase64(text(file, "data").toLatin1());
            // The file of the results carries the identifier of the check in its name and must
            // have content, so a file made for another check does not count.
            if (text(file, "name") == "ResultsFromTensor_" + text(check, "kel_ds_verification_uid") + ".txt" &&
                !data.isEmpty())
                ++logs;
            else if (photo_name(made)(file.value("name", json())).isEmpty() && !taken.isNull() &&
                     QImage::fromData(data).size() == taken.size())
                ++photos;
            else
                wrong << text(file, "name").left(80);
            for (const auto& [member, ignored] : file.items())
                if (member != "name" && member != "data")
                    wrong << "a member nobody listed, " + QString::fromStdString(member);
        }
        // Exactly one photo is required in both kinds of mail. A file of results is required in
        // the mail of the results and refused in the other.
        if (photos != 1 || logs != (results ? 1 : 0))
            wrong << QString("%1 photos and %2 files of the detector's results").arg(photos).arg(logs);
        return wrong.isEmpty() ? QString() : "holds " + wrong.join(" | ");
    };
}

namespace {

/// Each mail of a check of her equipment: of the check that it tells of, which a check made again after a stop may
/// follow, so against each check until one fits.
void judge_equipment_mails(Test_Backend& backend, QStringList& lost) {
    const auto [report, checks] = her_checks(backend);
    if (checks.empty())
        return;
    const json machine = backend.row("machines", "machine_uid", report["machine_uid"]);
    const json farm = backend.row("deployments", "deployment_uid", report["deployment_uid"]);
    const json chosen = backend.row("oc_templates", "template_header_uid", report["template_header_uid"]);
    const QString number = text(report, "report_header_id");
    QStringList followers;
    // The two kinds of mail go to different people: the results to the recipients that are
    // enabled, and the mail of the missing equipment to the addresses listed for the turbine's
    // location and site.
    for (const json& recipient : backend.rows("oc_mail_recipients"))
        if (recipient.value("enabled", false) == true)
            followers << text(recipient, "Ds_output_mail");
    QStringList in_charge;
    for (const json& place : backend.rows("ds_email"))
        if (text(place, "location") == text(machine, "_location") && text(place, "siteid") == text(machine, "_siteid"))
            for (const char* member : {"jpmail", "jbmail", "staffmail", "staff2mail", "staff3mail"})
                in_charge << text(place, member);
    // The blank after the number keeps report 12 from being found in a body that speaks of report
    // 123.
    const QStringList of_the_place{number + ' ', text(chosen, "template_header_name"), text(machine, "machine_txt"),
                                   text(farm, "deployment_txt")};
    const QString results = "KEL: Resultado validación EPIs - OPC " + number;
    const QString justified = "KEL: Validación EPIs NO encontradas – OPC " + number;
    for (const json& mail : backend.rows("oc_ppe_mails")) {
        // The subject alone decides how a mail is judged. One with an unknown subject is treated
        // as a mail of the missing equipment, and then fails because its subject is neither of the
        // two.
        const bool of_results = text(mail, "email_subject") == results;
        const QString what = of_results ? "the mail of the results" : "the mail of the missing equipment";
        QStringList wrong;
        // The search goes from the latest check back to the earliest and stops at the first that
        // fits. If none fits, the differences from the latest check are kept, as that is the
        // likeliest to be meant.
        for (auto check = checks.rbegin(); check != checks.rend(); ++check) {
            const Taps made = check == checks.rbegin() ? tap("check the protective equipment")
                                                       : every_tap("check the protective equipment");
            QStringList told = of_the_place;
            // Only the mail of the missing equipment has to name her, the technician, the
            // supervisor and the justification. It must also describe the items whose result in
            // this check was KO, so its expected text changes from check to check.
            if (!of_results) {
                told << "Ferrer, Lucía" << "(" + Users::lucia.personid + ")" << text(*check, "technician")
                     << text(*check, "supervisor") << Operation_Round::justification_type
                     << Operation_Round::justification;
                for (const json& item :
                     where(backend, "oc_ppe_items", "kel_ds_verification_uid", text(*check, "kel_ds_verification_uid")))
                    if (text(item, "verification_epi_result") == "KO")
                        told << text(backend.row("oc_epis", "epi_uid", item["epi_uid"]), "epi_description");
            }
            Expected expected;
            expected.by("email_subject", one_of({json(results), json(justified)}))
                .by("email_senders", addresses(of_results ? followers : in_charge, ";"))
                .by("email_body", tells(told, of_results ? QString() : "<b>Fecha:</b> ", made))
                .by("files", mail_files(backend, *check, made, of_results));
            const QStringList against = differences(what, expected, mail, {stand_in_number});
            if (against.isEmpty()) {
                wrong.clear();
                break;
            }
            if (wrong.isEmpty())
                wrong = against; // as told against the last check
        }
        lost += wrong;
    }
}

void judge_conflict_photo(Test_Backend& backend, QStringList& lost) {
    const json lifeline = ticket_of(backend, false);
    // The job of the leaking fitting: the one that already had a photo of the name that she gave hers first.
    const Rule leaking = [&backend](const json& owner) -> QString {
        // The owner is turned into bare text by dropping the quotes, so 17 and "17" both look for
        // the same job.
        for (const json& other :
             where(backend, "job_attachments", "ownerid", QString::fromStdString(owner.dump()).remove('"')))
            if (text(other, "filename") == Conflict_Task::photo.name + ".jpg")
                return {};
        return "sent " + shown(owner) + ", a job without the photo of that name";
    };
    std::vector<json> hers = where(backend, "job_attachments", "createby", Users::lucia.personid);
    // The photo of the lifeline's job was made by her too, and it would fail against the name
    // expected here. It is taken out only when that job exists, since otherwise there is no owner
    // to compare with.
    if (lifeline.is_object()) // compared with its job
        std::erase_if(hers, [&](const json& photo) { return text(photo, "ownerid") == text(lifeline, "ticketuid"); });
    judge_each(lost, "the photo of the fitting", hers, attachment(Conflict_Task::new_name).by("ownerid", leaking),
               {by_maximo});
}

void judge_notify_receipts(Test_Backend& backend, QStringList& lost) {
    const std::vector<Left_Out> the_servers{
        change_mark,
        {"date", "the server's, from before her day, which no receipt carries"},
        {"description", "the server's, from before her day, which no receipt carries"},
        {"enabled", "the server's, from before her day, which no receipt carries"}};
    for (const json& communication : where(backend, "communications", "user_uid", Users::lucia.alias)) {
        if (communication.value("sent_notify", 0) != 1)
            continue; // a receipt that failed waits for the next change of a communication
        // A receipt of reading or of the document, sent or not; the notice's own judge compares the moment that she
        // read it.
        const bool read = communication.value("sent_read", 0) == 1;
        const bool opened = communication.value("sent_date_document_requested", 0) == 1;
        Expected expected;
        // The two dates are expected as null unless their flag is set, in which case the rules
        // below apply to them. The status is the furthest stage reached: opening the document
        // gives 3 even if the reading was not sent, reading alone gives 2, and otherwise it is 1.
        expected.is("communication_uid", communication["communication_uid"])
            .is("user_uid", Users::lucia.alias)
            .is("sent_notify", 1)
            .by("date_notify", moment(every_tap("read the news"), milliseconds, utc))
            .is("sent_read", read ? 1 : 0)
            .is("date_read", nullptr)
            .is("sent_date_document_requested", opened ? 1 : 0)
            .is("date_document_requested", nullptr)
            .is("status", opened ? 3
                          : read ? 2
                                 : 1);
        if (read)
            expected.by("date_read",
                        moment(every_tap(Notice_Task::read_by(text(communication, "description"))), milliseconds, utc));
        if (opened)
            expected.by("date_document_requested", moment(every_tap(Alert_Task::opened), milliseconds, utc));
        lost += differences("the receipt of " + text(communication, "communication_uid"), expected, communication,
                            the_servers);
    }
}

/// The devices, which the first registration made, and what she and her successor told the server of themselves.
void judge_device_and_people(Test_Backend& backend, Losses& losses) {
    // The codes are sorted here and again in the value sent, so the order of her choice does not
    // matter. A code that is missing or sent twice still makes the lists differ.
    json every_turbine = json::array();
    for (const json& machine : backend.rows("machines"))
        every_turbine.push_back(machine["machine_code"]);
    std::sort(every_turbine.begin(), every_turbine.end());
    judge_each(losses.lost["downloads"], "the device", backend.rows("devices"),
               Expected()
                   .by("apitoken", present())
                   .is("enabled", 1)
                   .by("device_id", present())
                   .is("device_tokenpush", "XXXX")
                   .is("device_language", "es_ES")
                   .is("device_os", "Android")
                   .is("device_version", "Android OS 13 / API-33")
                   .is("device_brand", "Fieldpad")
                   .is("device_model", "Fieldpad X10")
                   .is("device_latitude", "0")
                   .is("device_longitude", "0"),
               {});
    // Either of the two users may have made a choice, but whoever did must have chosen every
    // turbine that the server lists.
    judge_each(losses.lost["downloads"], "the choice of turbines", backend.rows("site_choices"),
               Expected()
                   .by("personid", one_of({json(Users::lucia.personid), json(Users::marcos.personid)}))
                   .by("machine_codes",
                       [every_turbine](const json& value) {
                           json sent = value;
                           if (sent.is_array())
                               std::sort(sent.begin(), sent.end());
                           return sent == every_turbine ? QString() : "sent " + shown(value) + ", not every turbine";
                       }),
               {});
    // The packages may come as a list or as a string that holds one. Each must be an object with
    // just two members, a text "type" and a list "uids". An empty list passes, as there is no
    // package in it to refuse.
    const Rule packages = [](const json& value) -> QString {
        const json packages = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
        const auto is_package = [](const json& package) {
            return package.is_object() && package.size() == 2 && package.value("type", json()).is_string() &&
                   package.value("uids", json()).is_array();
        };
        return packages.is_array() && std::ranges::all_of(packages, is_package)
                   ? QString()
                   : "sent " + shown(value) + ", not a list of packages";
    };
    judge_each(losses.lost["requests"], "the offline login", backend.rows("offline_logins"),
               Expected()
                   .by("offline_uid", present())
                   .is("user_uid", Users::lucia.upn)
                   .is("consent", 1)
                   .by("logged_at", moment(every_tap(Offline_Login::launched), seconds, utc))
                   .is("product_enviroment", Server_Config::Server())
                   .is("product_name", App_Config::Product_Name)
                   .is("product_version", App_Config::Version),
               {});
    // This notice is expected under the successor's name, although its moment is that of the
    // handover. The token it carries must belong to a device that is still enabled.
    judge_each(losses.lost["requests"], "the notice of the change of user", backend.rows("user_changes"),
               Expected()
                   .by("user_change_notification_uid", present())
                   .by("apitoken_uid", names(finder(backend, "devices", "apitoken"), "enabled", 1))
                   .is("user_uid", Users::marcos.alias) // made as he brings the application back
                   .by("date", moment(every_tap(User_Change::handed_over), seconds, utc))
                   .by("package_uids", packages)
                   .is("app_version", App_Config::Version),
               {});
}

} // namespace

Losses judge(Test_Backend& backend) {
    Losses losses;
    // The journal must be filled before the judges of the answers and of the checklist run, as
    // they learn from it what was sent. It is replaced on each call, so a later verdict does not
    // see the requests of an earlier one.
    journal = backend.requests();
    judge_answers(backend, losses.lost["answers"]);
    judge_checklist(backend, losses);
    judge_report(backend, losses.lost["reports"]);
    judge_jobs(backend, losses.lost["jobs"]);
    judge_request(backend, losses.lost["requests"]);
    judge_incident(backend, losses.lost["incidents"]);
    judge_confirmations(backend, losses.lost["notices"]);
    // Several judges write under the same heading: the counters join the answers here, the mails
    // join the reports, and the photo of the fitting joins the jobs. They only add to the lists,
    // so their order decides the order of the messages and not the verdict.
    judge_counters(backend, losses.lost["answers"]);
    judge_equipment_mails(backend, losses.lost["reports"]);
    judge_conflict_photo(backend, losses.lost["jobs"]);
    judge_notify_receipts(backend, losses.lost["notices"]);
    judge_device_and_people(backend, losses);
    return losses;
}

} // namespace Whole_Records
