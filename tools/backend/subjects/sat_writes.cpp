// What the application writes to the technical-assistance requests, and the incidents of the IT service desk.
//
// Every write answers the rows as the application reads them: only members that its rows have.

#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/sat.h"
#include "backend/subjects/users.h"

#include <QCryptographicHash>

namespace {

// Answers the application's posts by changing the tables of requests, documents and links, and
// keeps four tables of its own for mails, incidents, attachments and phones. The handlers look up
// the rows they depend on before they write, so a refused call leaves no half-done change. Uploads
// that may arrive twice are recognised by a uid from the application and answered with the stored
// row. A new row takes its owner from the request, which is what lets the downloads find it. The
// list here holds the members that an uploaded request may have.
const QStringList request_members{"user_uid",
                                  "report_id",
                                  "title",
                                  "date",
                                  "deployment_id",
                                  "machine_id",
                                  "machine_template_id",
                                  "system_template_id",
                                  "subsystem_template_id",
                                  "security_issue",
                                  "machine_stoped",
                                  "priority_id",
                                  "technician",
                                  "phone",
                                  "notes",
                                  "report_uid",
                                  "type_uid",
                                  "changed_by"};

// Takes the system's time in UTC, not the store's clock.
QString now_to_the_millisecond() {
    return QDateTime::currentDateTimeUtc().toString(to_the_millisecond);
}

/// A request as it was raised, or as the desk keeps it since.
QJsonValue import_request(const Call& call) {
    const Record body = call.body();
    body.needs({"user_uid", "title", "date", "report_uid", "type_uid"});
    // The list includes "report_id", so a body with a number passes here and meets the more
    // telling refusal below.
    body.allows_only(request_members);
    if (body.has("report_id"))
        throw bad_request("A new request has no number yet.");
    Table& requests = call.store[sat_requests];
    const QString uid = body.text("report_uid");
    // A request sent again is answered as stored, and the new body is ignored. This comes before a
    // number is drawn, so a repeat neither uses one up nor puts the status back to pending.
    if (const Row* known = requests.find(uid))
        return items(served({*known}));
    // Parsed in the one format that the rows use; any other text gives an invalid date.
    const QDateTime date = QDateTime::fromString(body.text("date"), to_the_millisecond);
    if (!date.isValid())
        throw bad_request("The member date is not a date: " + body.text("date"));
    // Starts from the body, so that the members it brought are kept, "user_uid" among them, by
    // which the request is later served. The lines below add what the server decides.
    Row request = body.json();
    // Drawn after the last check: a refused request leaves no gap in the numbers.
    request["report_id"] = QString::number(call.store.next_number("sat_report_id", 1000));
    request["date"] = date.toString(to_the_millisecond);
    request["status_uid"] = Sat_Status::pending;
    // The time of raising, not of arrival: the same moment as "date", written without
    // milliseconds.
    request["created_at"] = date.toString("yyyy-MM-dd HH:mm:ss");
    request["disabled_by_user"] = 0;
    request["enabled"] = "1";
    return items(served({requests.put(request)}));
}

/// A document sent again under the same local uid is the one stored the first time.
QJsonValue create_document(const Call& call) {
    const Record body = call.body();
    body.needs({"document_uid", "report_uid", "name", "binary", "md5"});
    body.allows_only(
        {"document_uid", "ext", "mime", "name", "downloaded", "md5", "changed_at", "binary", "path", "report_uid"});
    // The md5 is taken over the text of "binary" as it arrives, with no decoding first. The digest
    // here is in lower case, hence the comparison that ignores case.
    const QString content = body.text("binary");
    const QString digest = QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Md5).toHex();
    if (digest.compare(body.text("md5"), Qt::CaseInsensitive) != 0)
        throw bad_request("The md5 does not match the content.");
    // Needed further down for its "user_uid", which becomes the owner of the document.
    const Row& request = call.store[sat_requests].at(body.text("report_uid"));
    // The local uid is not the key of this table, so finding it means walking the rows. The md5
    // has been checked by then: a repeat with damaged content is refused like a first try.
    Table& documents = call.store[sat_documents];
    for (const Row& document : documents.rows())
        if (document["_local_uid"] == body.text("document_uid"))
            return items(served({document}));
    // The document gets a uid from the server, and the application's own stays in "_local_uid".
    // Later calls have to use the new one from the answer, since link_document and
    // document_content look up by key.
    const QString uid = Store::new_uid();
    // Stored under the document's uid, where document_content reads it back.
    add_file(call.store, uid, content);
    return items(served({documents.put({{"document_uid", uid},
                                        {"report_uid", body.text("report_uid")},
                                        {"ext", body.json().value("ext")},
                                        {"mime", body.json().value("mime")},
                                        {"name", body.text("name")},
                                        {"downloaded", false},
                                        {"md5", body.text("md5")},
                                        {"enabled", "1"},
                                        {"_local_uid", body.text("document_uid")},
                                        {"_user_uid", request["user_uid"]}})}));
}

// The key comes from the two uids, D1 and R1 giving "D1_R1", so linking the same pair again leads
// to the same key. The owner is copied from the request, not from the document.
QJsonValue link_document(const Call& call) {
    const Record body = call.body();
    const Row& document = call.store[sat_documents].at(body.text("document_uid"));
    const Row& request = call.store[sat_requests].at(body.text("report_uid"));
    const QString key = sat_link_uid(document["document_uid"].toString(), request["report_uid"].toString());
    return items(served({call.store[sat_links].put({{"document_sat_relation_uid", key},
                                                    {"document_uid", document["document_uid"]},
                                                    {"report_uid", request["report_uid"]},
                                                    {"inserted", true},
                                                    {"enabled", "1"},
                                                    {"_user_uid", request["user_uid"]}})}));
}

// Puts the new comment above the old ones: "b" added to "a" is stored as "b", a line break, "a".
// The first comment gets no line break.
QJsonValue add_comment(const Call& call) {
    const Record body = call.body();
    body.needs({"notes", "report_uid", "changed_by"});
    Table& requests = call.store[sat_requests];
    const Row& request = requests.at(body.text("report_uid"));
    // A copy of the text, so it does not depend on the row that is changed below.
    const QString stored = request["notes"].toString();
    const QString notes = stored.isEmpty() ? body.text("notes") : body.text("notes") + "\n" + stored;
    return items(served(
        {requests.change(body.text("report_uid"), {{"notes", notes}, {"changed_by", body.text("changed_by")}})}));
}

// Removes nothing: "enabled" goes to "0" in the documents, then the links, then the request
// itself. A request with two linked documents takes five changes; rows already at "0" are left
// alone.
QJsonValue disable_request(const Call& call) {
    const Record body = call.body();
    body.needs({"report_uid", "changed_by"});
    Table& requests = call.store[sat_requests];
    const QString uid = body.text("report_uid");
    // The row itself is not used. The call stands here so that the request is looked up before its
    // documents are touched.
    requests.at(uid);
    // Its documents and their links go with it: no download brings them to her again.
    for (const auto& [table, key] :
         {std::pair{sat_documents, "document_uid"}, {sat_links, "document_sat_relation_uid"}})
        for (const Row& row : call.store[table].where("report_uid", uid))
            if (row["enabled"] == "1")
                call.store[table].change(row[key], {{"enabled", "0"}});
    return items(served({requests.change(uid, {{"enabled", "0"}, {"changed_by", body.text("changed_by")}})}));
}

// The body and the row use different names: "report_resolution" is stored as "resolution" and
// "report_evaluation" as "evaluation". Both are optional, as are the rating and the closing date.
QJsonValue answer_closure(const Call& call) {
    const Record body = call.body();
    body.needs({"report_uid", "status_uid", "changed_by"});
    body.allows_only(
        {"report_uid", "report_resolution", "close_date", "status_uid", "rating", "report_evaluation", "changed_by"});
    Table& requests = call.store[sat_requests];
    requests.at(body.text("report_uid"));
    // Read as text because it may be empty. "4" is stored as the number 4; an empty rating is
    // stored as 0, and so is one that is not a whole number, since toInt gives 0 for it.
    const QString rating = body.text("rating");
    return items(
        served({requests.change(body.text("report_uid"), {{"status_uid", body.text("status_uid")},
                                                          {"resolution", body.json().value("report_resolution")},
                                                          {"rating", rating.isEmpty() ? 0 : rating.toInt()},
                                                          {"evaluation", body.json().value("report_evaluation")},
                                                          {"close_date", body.json().value("close_date")},
                                                          {"changed_by", body.text("changed_by")}})}));
}

// Keeps the message as a row in "sat_mails" with the time added. The answer is the body as it
// came, without that time.
QJsonValue send_mail(const Call& call) {
    const Record body = call.body();
    body.needs({"report_uid", "type_uid", "sender_uid", "to", "subject", "body"});
    call.store["sat_mails"].put(merged(body.json(), {{"_sent_at", now_to_the_millisecond()}}));
    return body.json();
}

// Gives the document's row with its content under "binary", read by the same uid that
// create_document stored it under. The answer is a single object, not a list of items.
QJsonValue document_content(const Call& call) {
    const Record body = call.body();
    const Row& document = call.store[sat_documents].at(body.text("document_uid"));
    return merged(public_part(document), {{"binary", file_content(call.store, body.text("document_uid"))}});
}

// The application chooses "incident_id", the key; the server chooses "sys_id" and "number". A
// repeat gets the stored incident, so both stay the same and no second number is drawn.
QJsonValue open_incident(const Call& call) {
    const Record body = call.body();
    body.needs({"caller_id", "short_description", "urgency", "incident_id"});
    Table& incidents = call.store["sn_incidents"];
    if (const Row* known = incidents.find(body.text("incident_id")))
        return items(served({*known}));
    Row incident = body.json();
    // The uid in the service desk's form: lower case and without dashes.
    incident["sys_id"] = Store::new_uid().toLower().remove('-');
    // Filled up to seven digits: 10001 becomes "INC0010001".
    incident["number"] = "INC" + padded(call.store.next_number("sn_incident_number", 10001), 7);
    return items(served({incidents.put(incident)}));
}

QJsonValue attach_to_incident(const Call& call) {
    const Record body = call.body();
    body.needs({"sys_id", "binary", "file_name", "attachment_id"});
    const QString sys_id = body.text("sys_id");
    // Searched with where because incidents are keyed by "incident_id", not by "sys_id". A
    // repeated attachment passes this check too before it is recognised.
    if (call.store["sn_incidents"].where("sys_id", sys_id).isEmpty())
        throw bad_request("No incident has the sys_id " + sys_id);
    Table& attachments = call.store["sn_attachments"];
    // The stored row holds the whole content, so the answer to a repeat sets "binary" to null and
    // does not send it back.
    if (const Row* known = attachments.find(body.text("attachment_id")))
        return items(served({merged(public_part(*known), {{"binary", QJsonValue()}})}));
    // The body is stored whole, content included, unlike a document, whose content goes through
    // add_file.
    attachments.put(body.json());
    return items(QJsonArray{QJsonObject{
        {"attachment_id", body.text("attachment_id")}, {"sys_id", sys_id}, {"file_name", body.text("file_name")}}});
}

// Writes in two places: the user's own row, so that the number is there when users are read, and a
// row in "sn_phones" with the body as it came.
QJsonValue change_phone(const Call& call) {
    const Record body = call.body();
    body.needs({"telephone_id", "user_uid", "phone"});
    // The body gives an alias, but the users table is changed by "_upn", so the user has to be
    // found first.
    const Row user = user_with_alias(call.store, body.text("user_uid"));
    call.store["users"].change(user["_upn"], {{"TelefonoServNow", body.text("phone")}});
    call.store["sn_phones"].put(body.json());
    return items(QJsonArray{body.json()});
}

// Incidents and attachments are keyed by the uid that the application sends, which is how a repeat
// is found; mails and phones name no key. The requests, documents and links are declared in
// sat.cpp, not here.
void serve(Api& api) {
    api.table("sat_mails", {}, Mark::none);
    api.table("sn_incidents", "incident_id", Mark::none);
    api.table("sn_attachments", "attachment_id", Mark::none);
    api.table("sn_phones", {}, Mark::none);
    api.post("kel/sat/report/importer", import_request);
    api.post("kel/sat/document/create", create_document);
    api.post("kel/sat/document/link/single", link_document);
    api.post("kel/sat/report/modify_description", add_comment);
    api.post("kel/sat/report/disable", disable_request);
    api.post("kel/sat/report/modify/", answer_closure);
    api.post("kel/sat/type/mail/send", send_mail);
    api.post("kel/sat/document/get", document_content);
    api.post("kel/common/servicenow/incident", open_incident);
    api.post("kel/common/servicenow/attachment", attach_to_incident);
    api.post("kel/common/servicenow/phone", change_phone);
}

// Has no populate, so this subject adds no demo rows.
const Subject subject("sat_writes", Stage::settings, serve);

} // namespace
