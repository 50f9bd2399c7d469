/*
 * Moves marked rows of the support tables to the server and clears each mark once an answer
 * confirms it. A send builds a request and passes it to queue() with the keys of what it carries;
 * the answer reaches a handler that updates the tables and reports the outcome. under_way_ knows
 * the keys still travelling, unwritten_marks_ those the server has taken but the database has not
 * recorded. An accepted document goes on to send its link, and a newly accepted request its mail.
 * Send_All_SAT writes the kept marks before it reads the tables.
 */
#include "modules/support/upload/ih_sat_sender.h"

#include "core/app_config.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "db/dao.h"
#include "db/db_access.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_email.h"
#include "modules/support/upload/sat_bodies.h"
#include "net/queue/request_manager.h"
#include "net/server_config.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"
#include "sync/download/sync_manager.h"
#include "sync/download/table_download.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <map>

using namespace Server_Config;

namespace {

// request_kind is more than a name for reports: resend_comments also uses it as the table name
// when it asks for the last change mark.
const QString request_kind = DO_SAT::described_name;
const QString document_kind = DO_SAT_Document::described_name;
const QString link_kind = DO_SAT_Document_Relation::described_name;
const QString feedback_kind = DO_SAT_Feedback::described_name;
const QString email_kind = DO_SAT_Email::described_name;

/// Marks a mail that cannot be written yet: pending, without a body.
DO_SAT_Email owed_email(const DO_SAT& accepted) {
    // The empty body is the sign of an owed mail, and Send_All_SAT, request_accepted and
    // write_owed_email test for it. The other fields can wait, since email_for works them out
    // anew.
    DO_SAT_Email email;
    email.report_uid = accepted.Report_uid;
    email.type_uid = accepted.Type_uid;
    email.pending = true;
    return email;
}

/// What the server has taken, by kind and request.
QString creation_key(const QString& report_uid) {
    // The prefix keeps apart records that share a request: report "7" has "creation/7",
    // "comment/7" and "mail/7", so a comment on its way does not hold back the mail.
    return "creation/" + report_uid;
}
QString comment_key(const QString& report_uid) {
    return "comment/" + report_uid;
}
QString mail_key(const QString& report_uid) {
    return "mail/" + report_uid;
}
QString document_key(const QString& document_uid) {
    return "document/" + document_uid;
}

/// The stored request as the server's answer leaves it. `sent_comment` is the comment that the answer confirms.
DO_SAT accepted_row(DO_SAT accepted, const DO_SAT& local, const std::optional<QString>& sent_comment) {
    // The server's row is the base, and these fields are put back from the device's row so that
    // the answer does not overwrite them. The state is Close unless a comment is still to go, when
    // a branch below returns it to Pending.
    accepted.Notes = local.Notes;
    accepted.Notes_new = local.Notes_new;
    accepted.Type_uid = local.Type_uid;
    accepted.Disable_pending_send = local.Disable_pending_send;
    accepted.Delivery_status = "Close";
    if (sent_comment) {
        // The desk has the comment now: it joins the history, and is not sent again.
        accepted.Notes = local.Notes.isEmpty() ? *sent_comment : *sent_comment + '\n' + local.Notes;
        // Example: Notes is "old" and "a" was sent, so Notes is now "a", a line break and "old".
        // If Notes_new is still "a" it is emptied; if it has become "b", it stays and the row is
        // pending again.
        if (local.Notes_new == *sent_comment) {
            accepted.Notes_new = QString();
        } else {
            // Another comment was added while this one travelled.
            accepted.Update_sat_pending = 1;
            accepted.Delivery_status = "Pending";
        }
    } else if (local.Update_sat_pending == 1) {
        // A comment written since the answer came, while its record waited for room, goes by itself.
        accepted.Update_sat_pending = 1;
        accepted.Delivery_status = "Pending";
    }
    return accepted;
}

/// Whether the notes hold the comment as the server appends it: whole, on lines of its own.
bool holds_comment(const QString& notes, const QString& comment) {
    // A comment inside a longer line must not count. With the notes "ab", line break, "a" and the
    // comment "a", the match at 0 fails because 'b' follows; the search goes on from 1, and the
    // match at 3 holds, with a break before it and the end of the text after it.
    for (qsizetype at = notes.indexOf(comment); at >= 0; at = notes.indexOf(comment, at + 1)) {
        const qsizetype end = at + comment.size();
        if ((at == 0 || notes[at - 1] == '\n') && (end == notes.size() || notes[end] == '\n'))
            return true;
    }
    return false;
}

void report_sent(const QString& kind) {
    emit Send_Reports::Instance().sent(Shared::modules::SAT, kind);
}

void report_failed(const QString& kind) {
    emit Send_Reports::Instance().failed(Shared::modules::SAT, kind);
}

} // namespace

SAT_Document_Request::SAT_Document_Request(const DO_SAT_Document& document)
    : WebRequest_Binary(SAT_Create_Document, {}, document.Document_Uid), report_uid(document.Report_Uid) {}

// A body already made is kept, so a repeated call reads nothing. On failure JSON stays empty and
// both callers leave the document out: Send_SAT_Elements skips it, and Unlock takes it off the
// queue.
bool SAT_Document_Request::load() {
    if (!JSON.isEmpty())
        return true;
    const auto document = DAO_SAT_Document::Select_SAT_Document_By_Document_Uid(binary_uid);
    if (!document)
        return false;
    const QByteArray content = DAO_SAT_Document::content_text(binary_uid);
    if (content.isNull())
        return false;
    JSON = Json::write(Struct_Send_SAT_Document{document->Document_Uid,
                                                document->Ext,
                                                document->Mime,
                                                document->Name,
                                                document->Downloaded,
                                                document->MD5,
                                                document->Changed_at,
                                                content,
                                                {},
                                                document->Report_Uid});
    return true;
}

bool SAT_Document_Request::Unlock(const WebRequest& finished, const Answer& answer, bool ended) {
    // The body is made only when the finished request is the last one waited for. With
    // Blocking_requests {A, B}, the end of A goes straight to the base class; with {B}, the end of
    // B calls load() first. Testing load() before the list would bring in the content while the
    // upload still waits.
    if (Blocking_requests != QStringList{finished.ID} || load())
        return WebRequest::Unlock(finished, answer, ended);
    Request_Manager& queue = Request_Manager::Instance();
    queue.Remove_Blocked_Request(*this);
    queue.Try_Delete_Request(ID);
    return false;
}

// The failure handler touches no table, so the row keeps its mark for the next resend. The keys in
// records let later passes find the request through under_way_; links, removals and closing
// answers pass none.
void IH_SAT_Sender::queue(const Request_Ptr& request, const QString& kind, const QStringList& records) {
    request->on_failure(this, [kind](const Error_Package& error, const Request_Ptr& failed) {
        if (kind == document_kind)
            failed->JSON.clear(); // the next resend reads the content again
        Debug_Handler::Debug_Message_Show("SAT-" + error.error.message, Shared::modules::SAT);
        Request_Manager::Instance().Remove_Blocked_Request(*failed);
        report_failed(kind);
    });
    under_way_.send(request, records);
}

int IH_SAT_Sender::Send_All_SAT() {
    // Marks that can be written now take their rows out of the selections below. Where the
    // database still refuses, the rows go on looking pending, which is why creations, comments and
    // mails are also checked with is_taken.
    write_unwritten_marks();
    auto requests = DAO_SAT::Select_SAT_Pending();
    std::erase_if(requests, [&](const auto& request) { return is_taken(creation_key(request->Report_uid)); });
    const auto documents = DAO_SAT_Document::Select_SAT_Documents_Pending();
    auto comments = DAO_SAT::Select_SAT_Update_Pending();
    std::erase_if(comments, [&](const auto& request) { return is_taken(comment_key(request->Report_uid)); });
    const auto links = DAO_SAT_Document_Relation::Select_Pending_SAT_Document_Relations();
    const auto removals = DAO_SAT::Select_Pending_Disabled_SAT();
    const auto feedback = DAO_SAT::Select_SAT_Feedback();
    std::vector<DO_SAT_Email> emails;
    // A mail with a body is ready and is collected. An owed one is written and sent by
    // write_owed_email while its request is stored; if the request is gone, it can no longer be
    // written and is deleted.
    for (const DO_SAT_Email& email : DAO_SAT_Email::Select_Pending()) {
        if (is_taken(mail_key(email.report_uid)))
            continue;
        if (!email.body.isEmpty())
            emails.push_back(email);
        else if (const auto request = DAO_SAT::Select_SAT_By_Report_Uid(email.report_uid))
            write_owed_email(*request);
        else
            mark_sent({}, [uid = email.report_uid] { DAO_SAT_Email::Delete_SAT_Email_By_Uid(uid); });
    }

    std::vector<DO_SAT> creations;
    for (const auto& request : requests)
        creations.push_back(*request);
    Send_SAT_Elements(creations, documents);
    std::vector<DO_SAT> waiting_comments;
    for (const auto& comment : comments)
        waiting_comments.push_back(*comment);
    resend_comments(waiting_comments);
    for (const DO_SAT_Document_Relation& link : links)
        Send_SAT_Document_Relation(link.Document_Uid, link.Report_Uid);
    for (const auto& removal : removals)
        Send_SAT_Disable(*removal);
    Send_SAT_Email_Lst(emails);
    for (const DO_SAT_Feedback& answer : feedback)
        Send_SAT_Feedback(answer);
    return Counter_Sat_Requests();
}

// Queuing clears no mark, so the number that Send_All_SAT returns still includes what it has just
// queued.
int IH_SAT_Sender::Counter_Sat_Requests() {
    return DAO_SAT_Email::count_pending() + DAO_SAT::count_pending() + DAO_SAT_Document::count_pending() +
           DAO_SAT::count_comments() + DAO_SAT_Document_Relation::count_pending() + DAO_SAT::count_removals() +
           DAO_SAT::count_feedback();
}

void IH_SAT_Sender::Send_SAT_Elements(const std::vector<DO_SAT>& requests,
                                      const std::vector<DO_SAT_Document>& documents) {
    under_way_.forget_finished();
    std::vector<std::pair<Request_Ptr, QString>> creations;
    QStringList identifiers;
    for (const DO_SAT& request : requests) {
        // Its answer is still to come, and says whether it must go again.
        if (const Request_Ptr carrier = under_way_.carrier(creation_key(request.Report_uid))) {
            identifiers << carrier->ID;
            continue;
        }
        creations.emplace_back(Send_SAT(request), request.Report_uid);
        identifiers << creations.back().first->ID;
    }
    // One after another, so that only one content is in memory at a time.
    QStringList previous = identifiers;
    // With requests R1 and R2 and documents D1, D2 and D3, D1 waits for both R1 and R2, D2 for D1,
    // and D3 for D2. A document left out does not touch previous, so the next one takes its place
    // in the chain.
    for (const DO_SAT_Document& document : documents) {
        if (under_way_.has(document_key(document.Document_Uid)) ||
            !DAO_SAT_Document::has_content_text(document.Document_Uid))
            continue;
        auto upload = std::make_shared<SAT_Document_Request>(document);
        upload->ID = new_request_id();
        for (const QString& id : previous)
            upload->wait_for(id);
        // With nothing to wait for, no Unlock will come to make the body, so it is made now. If
        // that fails, previous stays empty and the next document tries to lead the chain.
        if (previous.isEmpty() && !upload->load())
            continue;
        upload->expect_list<DO_SAT_Document>(
            this,
            [this](std::vector<DO_SAT_Document>& answer, const Request_Ptr& sent) { document_accepted(answer, sent); });
        queue(upload, document_kind, {document_key(document.Document_Uid)});
        previous = QStringList{upload->ID};
    }
    // Queued last, when the documents that wait for these IDs are already in the queue, so that no
    // creation can finish before they wait for it.
    for (const auto& [creation, report_uid] : creations)
        queue(creation, request_kind, {creation_key(report_uid)});
}

Request_Ptr IH_SAT_Sender::Send_SAT(const DO_SAT& request) {
    const Request_Ptr creation = make_request(Create_SAT, Json::write(SAT_Bodies::request(request)));
    creation->ID = new_request_id();
    creation->expect_list<DO_SAT>(
        this, [this](std::vector<DO_SAT>& answer, const Request_Ptr& sent) { request_accepted(answer, sent); });
    return creation;
}

void IH_SAT_Sender::Send_SAT_Document_Relation(const QString& document_uid, const QString& report_uid) {
    const Request_Ptr link = make_request(Create_Document_Relation,
                                          Json::write(Struct_Send_SAT_Document_Relation{document_uid, report_uid}));
    link->expect_list<DO_SAT_Document_Relation>(
        this, [this](std::vector<DO_SAT_Document_Relation>& answer) { link_answered(answer); });
    queue(link, link_kind);
}

// request_accepted handles this answer as well as that of a creation, and reads the comment back
// out of this body. The text must therefore stay in the notes field of Struct_Send_SAT_Comment.
void IH_SAT_Sender::Send_SAT_Update_Comment(const DO_SAT& request) {
    if (request.Notes_new.isEmpty())
        return;
    const Request_Ptr comment =
        make_request(Modfy_SAT_Comments,
                     Json::write(Struct_Send_SAT_Comment{request.Notes_new, request.Report_uid, request.Changed_By}));
    comment->expect_list<DO_SAT>(
        this, [this](std::vector<DO_SAT>& answer, const Request_Ptr& sent) { request_accepted(answer, sent); });
    queue(comment, request_kind, {comment_key(request.Report_uid)});
}

void IH_SAT_Sender::resend_comments(const std::vector<DO_SAT>& comments) {
    under_way_.forget_finished();
    // The server serves each her own requests: they are asked for in the name of whoever raised them, also when the
    // device has changed hands since.
    std::map<QString, std::vector<const DO_SAT*>> by_author;
    for (const DO_SAT& request : comments) {
        // Its answer is still to come, and says whether it must go again.
        if (request.Notes_new.isEmpty() || under_way_.has(comment_key(request.Report_uid)))
            continue;
        // A row without an author is asked for in the name of the current user. Three comments by
        // two authors make two look-ups. The pointers stay valid because comments outlives the
        // map.
        by_author[request.User_uid.isEmpty() ? DAO_User_Auth::alias() : request.User_uid].push_back(&request);
    }
    for (const auto& [author, requests] : by_author) {
        // From the table's mark, or from the oldest change of these requests that the device knows, if that is
        // older: the server's copy of a request that took a comment has changed since, and the download of the table
        // is left with no gap.
        QString mark = DAO::Get_Changed_At_By_Table_Name(request_kind);
        // records makes the comments count as under way while the look-up travels, so that a
        // second resend does not ask again. report_uids goes with the callback and says which
        // comments to judge.
        QStringList records;
        QStringList report_uids;
        for (const DO_SAT* request : requests) {
            records << comment_key(request->Report_uid);
            report_uids << request->Report_uid;
            // If the table's mark is day 10 and the requests changed on days 12 and 8, the look-up
            // asks from day 8. The values are compared as text, so this holds only while their
            // format sorts by time.
            mark =
                std::min(mark, request->Changed_at.isEmpty() ? QString(DAO::never_synchronised) : request->Changed_at);
        }
        const Request_Ptr look_up =
            make_request(Get_All_SATs, standard_body({author, mark, true, std::nullopt, std::nullopt}));
        look_up->expect_list<DO_SAT>(
            this, [this, report_uids](std::vector<DO_SAT>& answer) { comments_looked_up(answer, report_uids); });
        // As the download asks for the table, and reads its rows.
        look_up->Wrapping = false;
        look_up->Ignore_Fields = true;
        queue(look_up, request_kind, records);
    }
}

void IH_SAT_Sender::comments_looked_up(std::vector<DO_SAT>& answer, const QStringList& report_uids) {
    try {
        SQLiteConnection& kel = database(App_Config::DB_KEL);
        kel.RunInTransaction([&] { DAO_SAT::store_downloaded(kel, answer); });
    } catch (const SQLite_Error& error) {
        // A later download brings them; the comments are judged by the answer itself.
        Debug_Handler::Debug_Message_Show("SAT-the requests asked for cannot be stored yet: " + error.Message(),
                                          Shared::modules::SAT);
    }
    for (const QString& uid : report_uids) {
        // Read anew, because the row may have changed while the look-up travelled: it may be gone,
        // or have no comment waiting any more.
        const auto local = DAO_SAT::Select_SAT_By_Report_Uid(uid);
        if (!local || local->Update_sat_pending != 1 || local->Notes_new.isEmpty())
            continue;
        // A request that has not changed on the server since the device last had it is as the device has it.
        const auto on_server = std::ranges::find(answer, uid, &DO_SAT::Report_uid);
        const QString notes = on_server != answer.end() ? on_server->Notes : local->Notes;
        // With "a" pending and "b" in the server's notes, the comment is sent. With "a", line
        // break, "b" it has already arrived, and only the mark is cleared.
        if (!holds_comment(notes, local->Notes_new)) {
            Send_SAT_Update_Comment(*local);
            continue;
        }
        // The comment and the notes are captured as they were judged, because the write may run
        // later, when the row may hold another comment.
        mark_sent({comment_key(uid)},
                  [uid, comment = local->Notes_new, notes] { DAO_SAT::take_comment(uid, comment, notes); });
        report_sent(request_kind);
    }
}

// The removal goes in the name of the current user, whereas the look-up of comments goes in the
// name of the request's author.
void IH_SAT_Sender::Send_SAT_Disable(const DO_SAT& request) {
    const Request_Ptr removal =
        make_request(Disable_SAT, Json::write(SAT_Disable{request.Report_uid, DAO_User_Auth::alias()}));
    removal->expect_list<DO_SAT>(this, [this](std::vector<DO_SAT>& answer) { removal_accepted(answer); });
    queue(removal, request_kind);
}

void IH_SAT_Sender::Send_SAT_Feedback(const DO_SAT_Feedback& feedback) {
    const Request_Ptr answer = make_request(Update_SAT, Json::write(SAT_Bodies::feedback(feedback)));
    // A newer answer to the same request takes the place of one that has not left.
    answer->OID = feedback.Report_uid;
    answer->expect_list<DO_SAT>(this, [this](std::vector<DO_SAT>& rows) { feedback_accepted(rows); });
    queue(answer, feedback_kind);
}

void IH_SAT_Sender::Send_SAT_Email_Lst(const std::vector<DO_SAT_Email>& emails) {
    for (const DO_SAT_Email& email : emails) {
        if (under_way_.has(mail_key(email.report_uid)))
            continue;
        const Request_Ptr mail = make_request(SAT_Create_Email, Json::write(SAT_Bodies::email(email)));
        // The answer has to name the request: an empty report_uid is a failure and leaves the mail
        // stored for the next resend. The key given to mark_sent is the one Send_All_SAT checks,
        // so a mail that went but could not be deleted is not collected again.
        mail->expect_one<Struct_Send_SAT_Email>(this, [this](const Struct_Send_SAT_Email& answer) {
            if (answer.report_uid.isEmpty())
                return report_failed(email_kind);
            mark_sent({mail_key(answer.report_uid)},
                      [uid = answer.report_uid] { DAO_SAT_Email::Delete_SAT_Email_By_Uid(uid); });
            report_sent(email_kind);
        });
        queue(mail, email_kind, {mail_key(email.report_uid)});
    }
}

void IH_SAT_Sender::request_accepted(const std::vector<DO_SAT>& answer, const Request_Ptr& request) {
    if (answer.empty())
        return report_failed(request_kind);
    const DO_SAT reply = answer.front();
    const auto local = DAO_SAT::Select_SAT_By_Report_Uid(reply.Report_uid);
    // The request has left the table since it was sent. There is no row to update and no mail to
    // make, but the server took it, so it is reported as sent.
    if (!local)
        return report_sent(request_kind);

    // Update_sat_pending on the stored row decides whether the request's body is read as a
    // comment. The text comes from what was sent and not from Notes_new, which may have changed on
    // the way; accepted_row compares the two.
    const std::optional<QString> sent_comment =
        local->Update_sat_pending == 1 ? std::optional(Json::read<Struct_Send_SAT_Comment>(request->JSON).notes)
                                       : std::nullopt;
    // A mail is due only for a row still Pending with no comment waiting. Once Close is stored,
    // another answer for the same request makes no second mail.
    const bool first_creation = local->Delivery_status == "Pending" && local->Update_sat_pending == 0;
    // The mail is made now, from what the server answered, and goes even while the disk cannot take its record.
    const auto email = first_creation ? email_for(accepted_row(reply, *local, std::nullopt)) : std::nullopt;
    const QString uid = reply.Report_uid;
    mark_sent({sent_comment ? comment_key(uid) : creation_key(uid)}, [reply, sent_comment, email] {
        // Read again: the technician may have written to the request while its record waited for room.
        const auto current = DAO_SAT::Select_SAT_By_Report_Uid(reply.Report_uid);
        if (!current)
            return;
        // The request and its mail are stored together. Were the row closed and the mail refused,
        // a later resend would find neither a creation nor a mail to send.
        database(App_Config::DB_KEL).RunInTransaction([&] {
            DAO_SAT::store_accepted(accepted_row(reply, *current, sent_comment));
            if (email)
                DAO_SAT_Email::store(*email);
        });
    });
    report_sent(request_kind);
    if (email && !email->body.isEmpty())
        Send_SAT_Email_Lst({*email});
}

void IH_SAT_Sender::document_accepted(const std::vector<DO_SAT_Document>& answer, const Request_Ptr& request) {
    // The queue remembers its finished requests, which must not keep every content in memory.
    request->JSON.clear();
    // The callback hands over the base type, and the cast brings back the uid under which the
    // document was stored and the request it belongs to. The link is then sent with the uid that
    // the answer names.
    const auto* upload = dynamic_cast<const SAT_Document_Request*>(request.get());
    if (answer.empty() || answer.front().Document_Uid.isEmpty() || !upload)
        return report_failed(document_kind);
    DAO_SAT_Document::accept_document(upload->binary_uid, answer.front(), upload->report_uid);
    Send_SAT_Document_Relation(answer.front().Document_Uid, upload->report_uid);
    report_sent(document_kind);
}

void IH_SAT_Sender::link_answered(const std::vector<DO_SAT_Document_Relation>& answer) {
    // Inserted being false counts as a refusal even when the row came back: the pending mark
    // stays, and Send_All_SAT picks the link up again.
    if (answer.empty() || !answer.front().Inserted) {
        Debug_Handler::Debug_Message_Show("PJ-SAT Document Relation recieved <color=red>NOT OK</color>: ",
                                          Shared::modules::PJ);
        return report_failed(link_kind);
    }
    const DO_SAT_Document_Relation& link = answer.front();
    Debug_Handler::Debug_Message_Show("PJ-SAT Document Relation recieved <color=green>OK</color>: " +
                                          link.Document_SAT_Relation_Uid(),
                                      Shared::modules::PJ);
    DAO_SAT_Document_Relation::Update_Document_Relation_Pending_Status_By_Report_Uid_Document_Uid(link.Report_Uid,
                                                                                                  link.Document_Uid, 0);
    report_sent(link_kind);
}

void IH_SAT_Sender::removal_accepted(const std::vector<DO_SAT>& answer) {
    // Without the request's identifier the answer confirms nothing: the removal is sent again.
    if (answer.empty() || answer.front().Report_uid.isEmpty()) {
        emit removal_unnamed();
        return report_failed(request_kind);
    }
    DAO_SAT::remove_request(answer.front().Report_uid);
    report_sent(request_kind);
}

void IH_SAT_Sender::feedback_accepted(const std::vector<DO_SAT>& answer) {
    if (answer.empty() || answer.front().Report_uid.isEmpty())
        return report_failed(feedback_kind);
    DAO_SAT::Delete_SAT_Feedback(answer.front().Report_uid);
    report_sent(feedback_kind);
}

// Callers tell three results apart: no value when no mail is due, a mail with an empty body when
// it is owed, and a complete mail otherwise.
std::optional<DO_SAT_Email> IH_SAT_Sender::email_for(const DO_SAT& accepted) {
    const auto type = DAO_Sat_Types::Get_Type_From_Type_uid(accepted.Type_uid);
    // A reset has emptied the types, and the download that brings them back has not ended: the mail is owed, and
    // written by the first resend that finds its type.
    if (!type && !Sync_Manager::has_completed(BV_Module::SAT))
        return owed_email(accepted);
    // There are recipients only when the type is known and its Mail is set. The later uses of type
    // are reached only with recipients, so they never meet a missing type.
    const auto recipients = type && type->Mail
                                ? DAO_SAT_Email_Address::Select_SAT_Email_Address_By_Type_Uid(type->Type_uid)
                                : std::vector<DO_SAT_Email_Address>();
    const auto body = recipients.empty()
                          ? std::nullopt
                          : SAT_Email::body(App_Config::html(), accepted, type->Type_data, Server_Config::web());
    if (!body)
        return std::nullopt;
    QJsonArray to;
    for (const DO_SAT_Email_Address& recipient : recipients)
        to.append(recipient.email);
    DO_SAT_Email email;
    email.report_uid = accepted.Report_uid;
    email.type_uid = accepted.Type_uid;
    // Hers who raised it, also when the device has changed hands since.
    email.sender_uid = accepted.User_uid.isEmpty() ? DAO_User_Auth::alias() : accepted.User_uid;
    email.from = App_Config::email();
    email.sender = App_Config::sender();
    // The recipients travel as one text holding a JSON array: a and b give ["a","b"].
    email.to = QString::fromUtf8(QJsonDocument(to).toJson(QJsonDocument::Compact));
    email.pending = true;
    email.subject = SAT_Email::subject(type->Type_Acronym, accepted.Report_id);
    email.body = *body;
    return email;
}

void IH_SAT_Sender::write_owed_email(const DO_SAT& accepted) {
    const auto email = email_for(accepted);
    if (email && email->body.isEmpty())
        return; // still owed
    try {
        // No mail is due after all, for instance because the type mails no one. The owed row is
        // deleted, or each resend would work it out again.
        if (!email) {
            DAO_SAT_Email::Delete_SAT_Email_By_Uid(accepted.Report_uid);
            return;
        }
        DAO_SAT_Email::store(*email);
    } catch (const SQLite_Error& error) {
        // It stays owed, and is written by a later resend.
        Debug_Handler::Debug_Message_Show("SAT-the mail of a request cannot be written yet: " + error.Message(),
                                          Shared::modules::SAT);
        return;
    }
    Send_SAT_Email_Lst({*email});
}

// The write is tried at once only when no older mark waits. Example: the disk refused the
// acceptance of request 7, and then its mail is answered. Deleting the mail first would do
// nothing, and the acceptance would later store it again as unsent. A refused write is run again,
// so it must own what it uses and bear repetition.
void IH_SAT_Sender::mark_sent(const QStringList& records, std::function<void()> write) {
    write_unwritten_marks();
    if (unwritten_marks_.empty()) {
        try {
            write();
            return;
        } catch (const SQLite_Error& error) {
            Debug_Handler::Debug_Message_Show("SAT-taken by the server, but not yet marked as sent: " + error.Message(),
                                              Shared::modules::SAT);
        }
    }
    unwritten_marks_.push_back({records, std::move(write)});
}

void IH_SAT_Sender::write_unwritten_marks() {
    // In their order: the removal of a mail must not come before the acceptance that writes it.
    while (!unwritten_marks_.empty()) {
        // A mark is erased only after its write has succeeded, so a refused one stays at the front
        // and is tried first at the next call.
        try {
            unwritten_marks_.front().write();
        } catch (const SQLite_Error&) {
            return;
        }
        unwritten_marks_.erase(unwritten_marks_.begin());
    }
}

// A mark kept without records, such as the deletion of a mail whose request is gone, matches
// nothing here: its write is still due, but it holds back no sending.
bool IH_SAT_Sender::is_taken(const QString& record) const {
    return std::ranges::any_of(unwritten_marks_,
                               [&](const Unwritten_Mark& mark) { return mark.records.contains(record); });
}
