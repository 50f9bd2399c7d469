// What the device uploads of its critical operations, and the check of their work orders.

#include "backend/api/download.h"
#include "backend/api/subject.h"
#include "backend/fleet/files.h"

#include <QSet>

#include <thread>

namespace {

/// The server's number for a report, the same every time it is posted.
int number_of(Store& store, const QString& report_uid) {
    // A number already given is kept. Otherwise it is 7000 and the number of reports in the table:
    // with two reports there, a new one gets 7002. The reports made at the start count from 5000,
    // so the two ranges begin well apart. A stored 0 counts as no number.
    const Row* known = store["oc_reports"].find(report_uid);
    if (known && (*known)["report_header_id"].toInt() != 0)
        return (*known)["report_header_id"].toInt();
    return 7000 + store["oc_reports"].size();
}

/// A test closes a report on the server by setting its "_closed".
bool is_closed(Store& store, const QString& report_uid) {
    // A report that is not in the table counts as open.
    const Row* report = store["oc_reports"].find(report_uid);
    return report && (*report)["_closed"].toBool();
}

// An unknown group gives a blank uid instead of an error, because the device may upload the parts
// before what they belong to.
QString report_of_group(Store& store, const QString& group_uid) {
    const Row* group = store["oc_report_groups"].find(group_uid);
    return group ? (*group)["report_header_uid"].toString() : QString();
}

// A step does not name its report, so the way goes through its group. Where either is missing, the
// result is blank.
QString report_of_step(Store& store, const QString& step_uid) {
    const Row* step = store["oc_report_rows"].find(step_uid);
    return step ? report_of_group(store, (*step)["report_group_uid"].toString()) : QString();
}

/// A report that the server has disabled stays so, with whatever of it the device uploads afterwards.
bool is_disabled(Store& store, const QString& report_uid) {
    // A report that has not arrived yet does not count as disabled, so a part that comes before it
    // is stored as enabled.
    const Row* report = store["oc_reports"].find(report_uid);
    return report && !is_enabled(*report);
}

/// Only the members of its own type.
QJsonObject only(const Row& row, const QStringList& members) {
    // A member that the row lacks is left out, not sent as a null. Members for the server's own
    // use, such as "_closed", are dropped because no list names them.
    QJsonObject kept;
    for (const QString& member : members)
        if (row.contains(member))
            kept.insert(member, row[member]);
    return kept;
}

// These lists hold what the echo gives back. None of the three has "enabled", so the device does
// not learn from the echo that a report is disabled.
const QStringList header_members = {"report_header_uid",
                                    "template_header_uid",
                                    "report_header_start_date",
                                    "report_header_end_date",
                                    "spend_time_commissioning",
                                    "spend_time_decommissioning",
                                    "spend_total_time",
                                    "report_header_name",
                                    "report_header_description",
                                    "report_header_explanation",
                                    "technology",
                                    "user_uid",
                                    "user_name",
                                    "deployment_uid",
                                    "machine_uid",
                                    "report_status_uid",
                                    "technician",
                                    "supervisor",
                                    "workorder_code",
                                    "wo_validated",
                                    "epi_validation",
                                    "has_epi_validation",
                                    "report_header_id",
                                    "closed",
                                    "changed_at"};
const QStringList group_members = {
    "report_group_uid",   "report_header_uid",       "template_group_uid", "report_group_description",
    "report_group_order", "template_group_type_uid", "user_uid",           "changed_at"};
const QStringList photo_members = {"binary_uid",     "binary_filename", "binary_ext", "binary_mime",
                                   "report_row_uid", "created_at",      "changed_at", "closed"};

// Creates or updates, by uid, and answers with the reports as stored, in the order in which they
// came. The members that belong to the server are set after the merge, so whatever the device sent
// for them is replaced.
QJsonValue create_headers(const Call& call) {
    QJsonArray echo;
    for (const Record& record : call.records()) {
        record.needs({"report_header_uid", "template_header_uid", "user_uid", "report_status_uid"});
        const QString uid = record.text("report_header_uid");
        // The record is laid over the stored row, so that members which the device does not send
        // stay with the report. Without this a second post would put back a row that lacks
        // "_closed", and a report closed on the server would open again.
        Row row =
            merged(call.store["oc_reports"].find(uid) ? *call.store["oc_reports"].find(uid) : Row(), record.json());
        // This has to come before the row is put, since the number of a new report depends on how
        // many the table holds without it.
        row.insert("report_header_id", number_of(call.store, uid));
        row.insert("closed", is_closed(call.store, uid) ? "1" : "0");
        // The state already stored decides here, not an "enabled" in the record. Note the types:
        // "closed" is the text "1" or "0", while "enabled" is a boolean.
        row.insert("enabled", !is_disabled(call.store, uid));
        echo.append(only(call.store["oc_reports"].put(row), header_members));
    }
    return echo;
}

/// A group may come before its report.
QJsonValue create_groups(const Call& call) {
    QJsonArray echo;
    for (const Record& record : call.records()) {
        record.needs({"report_group_uid", "report_header_uid", "template_group_uid"});
        Row row = record.json();
        // The group takes its state from its report at this moment. Disabling the report later
        // does not change the groups already stored.
        row.insert("enabled", !is_disabled(call.store, record.text("report_header_uid")));
        echo.append(only(call.store["oc_report_groups"].put(row), group_members));
    }
    return echo;
}

// Unlike the reports and the groups, a step is echoed with all its stored members. Its report is
// found through the group, which therefore should be uploaded first: until then the step counts as
// open and enabled.
QJsonValue create_rows(const Call& call) {
    QJsonArray echo;
    for (const Record& record : call.records()) {
        record.needs({"report_row_uid", "report_group_uid", "completed", "pending"});
        Row row = record.json();
        // The device sends these flags as text and the table holds booleans. The text "1" is true,
        // and anything else is false, a missing flag included.
        for (const char* flag : {"report_row_accomplished", "signature", "completed"})
            row.insert(flag, row[flag].toString() == "1");
        // The device must send "pending", but it is not kept.
        row.remove("pending");
        const QString report = report_of_group(call.store, record.text("report_group_uid"));
        row.insert("enabled", !is_disabled(call.store, report));
        const Row& stored = call.store["oc_report_rows"].put(row);
        // "closed" is added to the echo alone. It is worked out from the report each time, so the
        // stored step cannot disagree with it.
        echo.append(merged(stored, {{"closed", is_closed(call.store, report) ? "1" : "0"}}));
    }
    return echo;
}

/// The same uid, or one of the server's own while "oc_settings" says "rekey_images".
QJsonValue create_image(const Call& call) {
    const Record body = call.body();
    body.allows_only({"binary_uid", "binary_raw"});
    QString uid = body.text("binary_uid");
    const Row* rekey = call.store["oc_settings"].find("rekey_images");
    // The suffix marks a uid as the server's own: "A1" becomes "A1-S", and posting "A1-S" leaves
    // it as it is, so a repeated upload does not pile up suffixes.
    if (rekey && (*rekey)["on"].toBool() && !uid.endsWith("-S"))
        uid += "-S";
    // File and row are both kept under the final uid, and "_sent_as" keeps the device's, so that
    // the two can be matched. The device has to take the uid from the answer, because it may not
    // be the one it sent.
    add_file(call.store, uid, body.text("binary_raw"));
    call.store["oc_images"].put({{"binary_uid", uid}, {"_sent_as", body.text("binary_uid")}});
    return QJsonObject{{"binary_uid", uid}};
}

/// A step's record, or the record of a protective-equipment photo.
QJsonValue create_record(const Call& call) {
    const Record body = call.body();
    // The presence of "photoUID" tells the two kinds of record apart. An equipment photo is stored
    // under that uid and belongs to no step, so there is no report to check.
    if (body.has("photoUID")) {
        body.allows_only({"binary_uid", "binary_filename", "binary_ext", "binary_mime", "photoUID"});
        const Row& stored = call.store["oc_ppe_photos"].put(body.json());
        return only(stored, {"photoUID", "binary_uid"});
    }
    body.allows_only({"binary_uid", "binary_filename", "binary_ext", "binary_mime", "report_row_uid", "enabled"});
    body.needs({"binary_uid", "report_row_uid"});
    Row row = body.json();
    // The file name that the device sends holds the time at which the photo was taken, and so
    // serves as the creation date.
    row.insert("created_at", row["binary_filename"]);
    const QString report = report_of_step(call.store, body.text("report_row_uid"));
    // This can only switch a photo off. While the report is enabled, or not known, the "enabled"
    // that the device sent stands.
    if (is_disabled(call.store, report))
        row.insert("enabled", false);
    const Row& stored = call.store["oc_report_photos"].put(row);
    return only(merged(stored, {{"closed", is_closed(call.store, report) ? "1" : "0"}}), photo_members);
}

/// The work orders of the turbine that the body names.
QJsonValue check_work_order(const Call& call) {
    // An unknown code and a code of another turbine give the same answer, an empty list, and no
    // refusal. The status is not judged here but sent along with the order.
    const Record body = call.body();
    body.needs({"workorder_code"});
    QJsonArray found;
    if (const Row* order = call.store["work_orders"].find(body.text("workorder_code"))) {
        // A body without a turbine, its site null, finds none.
        if ((*order)["siteid"].toString() == body.json()["siteid"].toString() &&
            (*order)["location"].toString() == body.json()["location"].toString())
            found.append(only(*order, {"workorder_code", "workorderid", "siteid", "location", "tecnologia",
                                       "description", "status"}));
    }
    return items(found);
}

/// The work orders of a turbine, but those of the statuses that the body leaves out, in Maximo's upper-case keys.
QJsonValue search_work_orders(const Call& call) {
    const Record body = call.body();
    body.allows_only({"siteid", "location", "excluded_status"});
    body.needs({"excluded_status"});
    // Statuses are compared as text. With "6" and "7" left out, the first turbine's orders made
    // below come down to three: two of status "3" and one of "16".
    QSet<QString> excluded;
    for (const QJsonValue status : body.list("excluded_status"))
        excluded.insert(status.toString());
    const QString siteid = body.text("siteid");
    const QString location = body.text("location");
    // The special cases are looked up by site and location joined with a dot, the form of a
    // machine code. "fails" ends the call with a refusal, and any other answer waits for "_ms" and
    // then goes on to the ordinary search.
    if (const Row* odd = call.store["oc_search_cases"].find(siteid + '.' + location)) {
        if ((*odd)["answer"].toString() == "fails")
            throw Refusal{"BMX-0042", "Maximo no responde"};
        // As a gateway under load: the whole back end waits with it.
        std::this_thread::sleep_for(std::chrono::milliseconds((*odd)["_ms"].toInt()));
    }
    // Stays blank if no machine has this code. The orders are searched all the same.
    QString place;
    for (const Row& machine : call.store["machines"].where("machine_code", siteid + '.' + location))
        place = machine["machine_txt"].toString();
    QJsonArray found;
    for (const Row& order : call.store["work_orders"].rows())
        if (order["siteid"].toString() == siteid && order["location"].toString() == location &&
            !excluded.contains(order["status"].toString()))
            found.append(QJsonObject{{"WORKORDERID", order["workorderid"]},
                                     {"SITEID", order["siteid"]},
                                     {"LOCATION", order["location"]},
                                     {"TECNOLOGIA", order["tecnologia"]},
                                     {"DESCRIPTION", order["description"]},
                                     {"LOCATION_DESCRIPTION", place},
                                     {"STATUS", order["status"]},
                                     {"WORKORDER_CODE", order["workorder_code"]}});
    return items(found);
}

// Just the tables that the uploads alone use are set up here; those of reports, groups, steps and
// photos are set up with the downloads of the critical operations. An image takes two posts: first
// its content, then the record that refers to it by uid.
void serve(Api& api) {
    api.table("oc_images", "binary_uid");
    api.table("oc_ppe_photos", "photoUID");
    api.table("oc_settings", "name", Mark::none);
    api.table("oc_search_cases", "machine_code", Mark::none);
    api.post("kel/instruction/report/header/create/multiple", create_headers);
    api.post("kel/instruction/report/group/create/multiple", create_groups);
    api.post("kel/instruction/report/row/create/multiple", create_rows);
    api.post("kel/instruction/binary/raw/create", create_image);
    api.post("kel/instruction/binary/create", create_record);
    api.post("kel/common/maximo/ot_machine", check_work_order);
    api.post("kel/common/maximo/ot_by_siteid_location", search_work_orders);
}

/// Two open work orders that Maximo knows for the first turbine, and one in each state that refuses it. A search for
/// the work orders of any other turbine finds none, but for the second turbine it fails, and for the third it is slow.
void populate(Fleet& fleet) {
    // Copies of the first three machines at most.
    QList<Row> machines;
    for (const Row& row : fleet.store["machines"].rows())
        if (machines.size() < 3)
            machines.append(row);
    // Without a machine there is nothing to tie an order to, and taking the front of an empty list
    // is not allowed.
    if (machines.isEmpty())
        return;
    const Row* machine = &machines.front();
    // A smaller fleet gets no special case at all, not even the one that fails.
    if (machines.size() == 3) {
        fleet.store["oc_search_cases"].put({{"machine_code", machines[1]["machine_code"]}, {"answer", "fails"}});
        fleet.store["oc_search_cases"].put(
            {{"machine_code", machines[2]["machine_code"]}, {"answer", "slow"}, {"_ms", 3000}});
    }
    // An order that gives no description takes the default one; only the second names its own.
    struct Order {
        const char* code;
        const char* status;
        const char* description = "Consignación para cambio de transformador";
    };
    // The number is made from the code, read as a decimal with its leading zeros ignored:
    // "0004200001" gives 4200001, and with 990,000 more the id is 5190001. For the later orders
    // the code ends in the status, "0004200016" having status "16".
    for (const Order& order : {Order{"0004200001", "3"}, Order{"0004200002", "3", "Revisión del seccionador de media"},
                               Order{"0004200006", "6"}, Order{"0004200007", "7"}, Order{"0004200016", "16"}})
        fleet.store["work_orders"].put({{"workorder_code", order.code},
                                        {"workorderid", QString::number(990'000 + QString(order.code).toInt())},
                                        {"siteid", (*machine)["_siteid"]},
                                        {"location", (*machine)["_location"]},
                                        {"tecnologia", (*machine)["_technology"]},
                                        {"description", order.description},
                                        {"status", order.status}});
}

const Subject subject("operation_uploads", Stage::inspections, serve, populate);

} // namespace
