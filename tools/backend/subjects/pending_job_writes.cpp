// The writes to Maximo's service requests and their attachments, and the checks that ask whether a create arrived.
//
// Like Maximo, this makes a new record for every create that it gets, however often it has seen the same one.

#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/users.h"

namespace {

/// What the body, the stored job and the answer all call by the same name.
const QStringList plain_members{"description",
                                "description_longdescription",
                                "notificar",
                                "origrecordid",
                                "otactual",
                                "genericloc",
                                "classstructureid",
                                "seguridad",
                                "supervisor",
                                "reqmat",
                                "jpnum",
                                "siteid",
                                "obligatoriedad",
                                "requiereind"};
// content_of accepts these beside plain_members but does not copy them in its loop: np_statusmemo
// is stored as memo, location is split in two, duration and targetstart are converted first. A new
// body member must go into one of the two lists, or allows_only will not know it.
const QStringList other_body_members{
    "ticketid",    "status",      "reportedpriority", "np_statusmemo", "duration",   "location", "targetstart",
    "intcreateby", "intchangeby", "intsendersys",     "intchangedate", "srmaterial", "lang",     "timezone"};

// The answer of both create_get handlers when no record matches: a null response, not a refusal,
// so that "it never arrived" differs from an error.
const QJsonObject nothing_found{{"response", QJsonValue()}};

// Builds the refusal only; the caller has to throw it.
Refusal maximo_says(const QString& message) {
    return {"500", message};
}

/// A write that a test has Maximo refuse, for as long as it is told to: each row of "maximo_refusals" names the path
/// of the write, a member of its body, the value that is refused and Maximo's message.
void refuse_if_told(const Call& call, const QString& path) {
    // The record needs a name of its own because body is a reference taken from it and is read
    // throughout the loop.
    const Record record = call.body();
    const QJsonObject& body = record.json();
    for (const Row& refusal : call.store["maximo_refusals"].rows()) {
        // Only a JSON string can match. Without the isString test, a number or an absent member
        // would read as empty text and match a rule whose value is empty.
        const QJsonValue given = body[refusal["member"].toString()];
        if (refusal["path"].toString() == path && given.isString() && given.toString() == refusal["value"].toString())
            throw maximo_says(refusal["message"].toString());
    }
}

/// A change to a job that the demo has Maximo refuse, once: each row of "maximo_next_refusals", oldest first, refuses
/// the next create or modification of a job, whatever it holds, with its message.
void refuse_once_if_told(const Call& call) {
    Table& refusals = call.store["maximo_next_refusals"];
    if (refusals.size() == 0)
        return;
    // A copy, since its message is still needed after the row has gone from the table.
    const Row refusal = *refusals.rows().begin();
    // Removed before the throw, which ends the function: the same request sent again then meets
    // the next refusal in the table, or none.
    refusals.remove(refusal["_id"]);
    throw maximo_says(refusal["message"].toString());
}

// Gives a copy of the first match, or nullopt when there is none. Changing the copy does not
// change the table; that takes put or change.
std::optional<Row> first_where(Table& table, const QString& member, const QJsonValue& value) {
    const QList<Row> rows = table.where(member, value);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// Looks a job up by its ticketuid, whereas the table's changes are addressed by ticketid. Callers
// that write therefore take the ticketid from the row returned here.
Row job_with_uid(Store& store, const QString& ticketuid) {
    if (const auto job = first_where(store["pending_jobs"], "ticketuid", ticketuid))
        return *job;
    throw maximo_says("BMXAA1496E - The service request " + ticketuid + " does not exist.");
}

// Turns a decimal comma into the stored point: "2,5" becomes "2.5", while "2.5" is refused. A
// value that is absent, null or not a JSON string gives empty text.
QString with_point(const QJsonValue& number) {
    if (number.toString().contains('.'))
        throw maximo_says("BMXAA4130E - " + number.toString() + " is not a number: decimals take a comma.");
    return number.toString("").replace(',', '.');
}

// Empty text and any date in the year 1900 count as no date and are stored as null, which
// answer_for turns into an empty target_date.
QJsonValue stored_date(const QString& text) {
    if (text.isEmpty() || text.startsWith("1900-"))
        return {};
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    // The Z is demanded because the stored text carries no zone and answer_for later appends
    // +00:00. A date with another offset, or with none, would come back as a different moment.
    if (!date.isValid() || !text.endsWith('Z'))
        throw bad_request("The member targetstart is not a date: " + text);
    return date.toString(to_the_second);
}

/// The members of the stored job that a body sets.
Row content_of(const Record& body, Store& store) {
    body.allows_only(plain_members + other_body_members);
    body.needs({"description", "siteid", "location", "intsendersys", "lang", "timezone", "srmaterial"});
    const QJsonObject& json = body.json();

    const QString location = body.text("location");
    // The first two parts of the location name the turbine, and the site goes in front to form its
    // machine code. With siteid "S" and location "A.B.C", of_turbine is "A.B" and the code looked
    // up is "S.A.B"; the full "A.B.C" goes into locations2, which stays empty when the location is
    // the turbine itself.
    const QString of_turbine = location.section('.', 0, 1);
    const auto turbine = first_where(store["machines"], "machine_code", body.text("siteid") + '.' + of_turbine);
    if (!turbine)
        throw maximo_says("BMXAA2661E - The location " + location + " is not valid.");

    Row content{{"_machine_id", (*turbine)["machine_id"]},
                {"tecnologia", (*turbine)["_technology"]},
                {"location", of_turbine},
                {"locations2", location == of_turbine ? "" : location},
                {"reportedpriority", json["reportedpriority"].toString("")},
                {"memo", json["np_statusmemo"].toString("")},
                {"duration", with_point(json["duration"])},
                {"targetstart", stored_date(json["targetstart"].toString())},
                {"intsendersys", body.text("intsendersys")}};
    // A plain member that the body lacks is left out, so a modification names no new value for it.
    // The members set above are in every content: a modification without np_statusmemo or duration
    // blanks them.
    for (const QString& member : plain_members)
        if (body.has(member))
            content.insert(member, body.text(member));
    return content;
}

// Reads and checks the lines without touching the store, so a bad quantity is refused before the
// job or its old materials change. The orgid is required but not kept.
QList<Row> materials_of(const Record& body) {
    QList<Row> lines;
    for (const QJsonValue& value : body.list("srmaterial")) {
        const Record line(value);
        line.needs({"orgid"});
        lines.append({{"itemnum", line.text("itemnum")},
                      {"itemqty", with_point(line.value("itemqty"))},
                      {"cvariable", QString::number(line.number("cvariable"))}});
    }
    return lines;
}

// The given lines become the whole list of the ticket: an empty list removes all its materials,
// and lines that stay the same still get new srmaterialids.
void replace_materials(Store& store, const QJsonValue& ticketid, const QList<Row>& lines) {
    Table& table = store["job_materials"];
    for (const Row& old : table.where("ticketid", ticketid))
        table.remove(old["srmaterialid"]);
    for (const Row& line : lines)
        table.put(merged(line, {{"srmaterialid", QString::number(store.next_number("job_material", 30'001))},
                                {"ticketid", ticketid}}));
}

// Reads the materials from the store, so they must be replaced before this is called. A stored
// date with a space between day and time gets a T there and +00:00 at its end.
QJsonObject answer_for(const Row& job, Store& store) {
    const QString date = job["targetstart"].toString();
    QJsonObject answer{{"response", job["ticketid"]},
                       {"target_date", date.isEmpty() ? "" : QString(date).replace(' ', 'T') + "+00:00"},
                       {"reported_priority", job["reportedpriority"]},
                       {"aejecutar", "0"},
                       {"items", served(store["job_materials"].where("ticketid", job["ticketid"]))}};
    // Members that the job does not hold are answered as empty text, so the answer has the same
    // members for every job.
    for (const QString& member : plain_members + QStringList{"ticketuid", "obligatorio", "location", "locations2",
                                                             "locdes", "memo", "duration", "status"})
        answer.insert(member, job[member].toString(""));
    return answer;
}

QJsonValue create_job(const Call& call) {
    refuse_if_told(call, "kel/common/maximo/pending_jobs/create/");
    refuse_once_if_told(call);
    const Record body = call.body();
    const QString author = body.text("intcreateby");
    user_with_person_id(call.store, author);
    const Row content = content_of(body, call.store);
    const QList<Row> materials = materials_of(body);

    // Taken after the checks above, so a body they refuse uses up no number. Ticket 1001 gets the
    // ticketuid 701001, which keeps the two kinds of number apart.
    const int ticket = call.store.next_number("ticket", 1001);
    const QString now = call.store.clock().now().toString(to_the_second);
    // The whole body is kept in _created_from, which find_created_job compares with later.
    const Row job = call.store["pending_jobs"].put(merged(content, {{"_created_from", body.json()},
                                                                    {"ticketid", QString::number(ticket)},
                                                                    {"ticketuid", QString::number(ticket + 700'000)},
                                                                    {"status", "PENDING"},
                                                                    {"worktype", "CM"},
                                                                    {"statusdate", now},
                                                                    {"reportdate", now},
                                                                    {"reportedby", author},
                                                                    {"intcreateby", author}}));
    replace_materials(call.store, job["ticketid"], materials);
    return answer_for(job, call.store);
}

QJsonValue modify_job(const Call& call) {
    refuse_if_told(call, "kel/common/maximo/pending_jobs/modify/");
    refuse_once_if_told(call);
    const Record body = call.body();
    // The body's ticketid holds what the store calls ticketuid; from here on the job's own
    // ticketid is used.
    const QJsonValue ticketid = job_with_uid(call.store, body.text("ticketid"))["ticketid"];
    Row changes = content_of(body, call.store);
    const QList<Row> materials = materials_of(body);
    // The status and its date change together, and only when the body has a status.
    if (body.has("status")) {
        changes.insert("status", body.text("status"));
        changes.insert("statusdate", stored_date(body.text("intchangedate")));
    }
    replace_materials(call.store, ticketid, materials);
    return answer_for(call.store["pending_jobs"].change(ticketid, changes), call.store);
}

// The body must equal the one that created the job, member for member. Since modifications leave
// _created_from alone, a job is still found after them and answered in its present state. Among
// several creates with one body, the first match is answered.
QJsonValue find_created_job(const Call& call) {
    const auto job = first_where(call.store["pending_jobs"], "_created_from", call.body().json());
    return job ? answer_for(*job, call.store) : nothing_found;
}

// Creating, finding and reading an attachment all derive the file's name here, so they must agree
// on the docinfoid.
QString file_of(const Row& attachment) {
    return "attachment-" + attachment["docinfoid"].toString();
}

/// Attachments are listed with their job, whose change date must therefore move.
void touch_job(Store& store, const QString& ticketuid) {
    // The empty change sets no member. The lookup before it refuses an unknown job, which is how
    // create_attachment checks the ownerid before it stores anything.
    store["pending_jobs"].change(job_with_uid(store, ticketuid)["ticketid"], {});
}

/// Maximo's number for a new attachment, unless a test has named the next ones in "next_docinfoids".
QString next_docinfoid(Store& store, int number) {
    Table& named = store["next_docinfoids"];
    if (named.size() == 0)
        return QString::number(number);
    const QJsonValue chosen = (*named.rows().begin())["docinfoid"];
    // Each named number serves one attachment; once the table is empty, the counter's number is
    // used again.
    named.remove(chosen);
    return chosen.toString();
}

QJsonValue create_attachment(const Call& call) {
    refuse_if_told(call, "kel/common/maximo/doc/create/");
    const Record body = call.body();
    body.needs({"ownertable", "docname", "documentdata", "intcreateby", "intsendersys", "lang"});
    touch_job(call.store, body.text("ownerid"));

    // Drawn even when a docinfoid has been named, because the doclinksid comes from it too: 9001
    // gives 59001.
    const int number = call.store.next_number("attachment", 9001);
    const Row attachment{{"ownertable", body.text("ownertable")},
                         {"docinfoid", next_docinfoid(call.store, number)},
                         {"doctype", "Attachments"},
                         {"filename", body.text("docname")},
                         {"ownerid", body.text("ownerid")},
                         {"doclinksid", QString::number(number + 50'000)},
                         {"createdate", call.store.clock().now().toString(to_the_second)},
                         {"createby", body.text("intcreateby")}};
    add_file(call.store, file_of(attachment), body.text("documentdata"));
    return call.store["job_attachments"].put(attachment);
}

QJsonValue find_created_attachment(const Call& call) {
    const Record body = call.body();
    // Name and owner alone do not identify an upload, as a job may have two files of one name; the
    // content decides, and is read only when the name fits.
    for (const Row& attachment : call.store["job_attachments"].where("ownerid", body.text("ownerid")))
        if (attachment["filename"] == body.text("docname") &&
            file_content(call.store, file_of(attachment)) == body.text("documentdata"))
            return attachment;
    return nothing_found;
}

QJsonValue delete_attachment(const Call& call) {
    Table& attachments = call.store["job_attachments"];
    const auto attachment = first_where(attachments, "doclinksid", call.body().text("doclinksid"));
    if (!attachment)
        throw maximo_says("BMXAA8251E - The attachment does not exist.");
    // Found by doclinksid but removed by docinfoid. The row in hand is a copy, so its owner can
    // still be touched and the row answered afterwards.
    attachments.remove((*attachment)["docinfoid"]);
    touch_job(call.store, (*attachment)["ownerid"].toString());
    return *attachment;
}

QJsonValue attachment_content(const Call& call) {
    const Record body = call.body();
    const Row attachment = call.store["job_attachments"].at(body.text("docinfoid"));
    // The owner and type are echoed from the request; the author, date, name and content come from
    // the store.
    return QJsonArray{merged(body.pick({"owner_id", "ownertable", "docinfoid", "doctype"}),
                             {{"changeby", attachment["createby"]},
                              {"changedate", attachment["createdate"]},
                              {"document", attachment["filename"]},
                              {"documentdata", file_content(call.store, file_of(attachment))},
                              {"weburl", ""}})};
}

void serve(Api& api) {
    // The handlers here only read or remove rows of these three tables; the rows have to be put
    // there from elsewhere.
    api.table("next_docinfoids", "docinfoid", Mark::none);
    api.table("maximo_refusals", "value", Mark::none);
    api.table("maximo_next_refusals", "", Mark::none);
    api.post("kel/common/maximo/pending_jobs/create/", create_job);
    api.post("kel/common/maximo/pending_jobs/modify/", modify_job);
    api.post("kel/common/maximo/pending_jobs/create_get/", find_created_job);
    api.post("kel/common/maximo/doc/create/", create_attachment);
    api.post("kel/common/maximo/doc/create_get", find_created_attachment);
    api.post("kel/common/maximo/doc/delete/", delete_attachment);
    api.post("kel/common/maximo/doc/get/", attachment_content);
}

// Constructed at program start, which hands over serve without a call from here. The unnamed
// namespace lets other subjects use the same variable name.
const Subject subject("pending_job_writes", Stage::jobs, serve);

} // namespace
