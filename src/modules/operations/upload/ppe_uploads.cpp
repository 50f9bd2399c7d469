// The upload of the protective-equipment checks of the reports: the photo, its record, the check with the outcome
// of each item, and the mails that tell of it.

#include "core/json/writer.h"
#include "core/log.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/detector_rows.h"
#include "modules/operations/rules/ppe_mails.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/sender_answers.h"
#include "modules/operations/upload/upload_bodies.h"
#include "modules/operations/upload/work_order_check.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "platform/device.h"
#include "sync/binaries/dao_binary.h"

#include <QFile>

using namespace Server_Config;

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("OC-" + text, Shared::modules::OC);
}

// The four keys name a record in under_way_ and in unwritten_marks_. The prefix keeps kinds apart
// even if two records share a uid. The key given to send, to mark_sent and to is_taken must come
// from the same function, or a record on its way would be sent twice.
QString record_key(const QString& photo_uid) {
    return "ppe record " + photo_uid;
}
QString check_key(const QString& uid) {
    return "check " + uid;
}
QString item_key(const QString& uid) {
    return "check item " + uid;
}
QString mail_key(const QString& id) {
    return "mail " + id;
}

/// The image that the server has just taken under the uid of this one, and the uid that it gave it.
std::optional<QString> renamed_image(const WebRequest& finished, const Answer& answer, const QString& photo_uid) {
    // Every finished request that is offered to Unlock comes through here, so anything that is not
    // the upload of this very image gives none. The uids are compared without regard to case. An
    // answer without a uid also gives none, and the name in use is kept.
    const auto* image = dynamic_cast<const WebRequest_Binary*>(&finished);
    if (!image || image->binary_uid.compare(photo_uid, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto* echo = answer.as<Binary_Answer>();
    if (!echo || echo->binary_uid.isEmpty())
        return std::nullopt;
    return echo->binary_uid;
}

/// The record of the photo of a check. It is written when it may go, so that it names the photo as the server does.
class PPE_Record_Upload : public WebRequest {
public:
    // The body is written at once as well, so that the request is complete even when no image
    // renames it later.
    explicit PPE_Record_Upload(DO_EPI_Photo_Metadata photo)
        : WebRequest(OC_Verification_Photo, {}), record(std::move(photo)) {
        write();
    }

    // The new uid goes into the body before the base class is asked, since its answer may let the
    // request go. If the photo was sent as "a1" and the server answers "b7", the record leaves
    // with "b7".
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override {
        if (const auto uid = renamed_image(finished, answer, record.binary_uid)) {
            record.binary_uid = *uid;
            write();
        }
        return WebRequest::Unlock(finished, answer, ended);
    }

    // Public because the handler in send_record reads photoUID from it when the answer arrives.
    DO_EPI_Photo_Metadata record;

private:
    void write() { JSON = Json::write(Photo_Metadata(record), Json::Nulls::empty_text); }
};

/// A check, likewise written when it may go.
class PPE_Check_Upload : public WebRequest {
public:
    explicit PPE_Check_Upload(DO_DS_Verification verification)
        : WebRequest(OC_Verification_EPI, {}), check(std::move(verification)) {
        write();
    }

    // Same order as in PPE_Record_Upload: first the photo's new uid and the body, then the base
    // class decides.
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override {
        if (const auto uid = renamed_image(finished, answer, check.epi_validation_photo_uid)) {
            check.epi_validation_photo_uid = *uid;
            write();
        }
        return WebRequest::Unlock(finished, answer, ended);
    }

    // What was really sent, kept for check_answered, which compares the echo with its uid and the
    // stored row with its report number.
    DO_DS_Verification check;

private:
    void write() { JSON = Json::write(DS_Verification_Struct(check), Json::Nulls::empty_text); }
};

/// A mail as the server sends it on.
struct EmailData {
    RECORD_BEGIN(EmailData);
    FIELD(QString, email_subject);
    FIELD(QString, email_senders);
    FIELD(QString, email_body);
    FIELD(std::vector<FileData>, files);
    RECORD_END();

    EmailData() = default;
    /// The photo and, for the results, the detector's log. One that is not on the device is left out: the mail
    /// still tells what it must. An empty log, from no detector, a failed analysis or nothing found, goes as it is.
    explicit EmailData(const DO_DS_Send_Email& mail)
        : email_subject(mail.Email_Subject), email_senders(mail.Email_Senders), email_body(mail.Email_Body) {
        auto& db = operations_db();
        const QString& photo = mail.FileID;
        // Photos are kept in a database of their own, apart from the one that holds their records.
        // Case is levelled on both sides because the uid may have come back from the server in
        // another case.
        const auto images = operation_files_db().Query<QByteArray>(
            "SELECT Binary FROM DO_Binary WHERE lower(Binary_uid) = lower(?) LIMIT 1", photo);
        if (!photo.isEmpty() && !images.empty() && !images.front().isEmpty()) {
            FileData file;
            file.data = images.front();
            // The name comes from the photo's record; without a record the photo is attached with
            // the default name of FileData.
            const auto names = db.Query<QString>(
                "SELECT Filename FROM DO_EPI_Photo_Metadata WHERE lower(binary_uid) = lower(?) LIMIT 1", photo);
            if (!names.empty())
                file.name = names.front();
            files.push_back(std::move(file));
        }
        // The justification mail has no log, so it goes with the photo alone.
        if (mail.IsVerificationResultsEmail) {
            QFile log(device().folders().in_data(mail.FileName));
            if (!mail.FileName.isEmpty() && log.open(QIODevice::ReadOnly)) {
                FileData file;
                file.data = log.readAll().toBase64();
                file.name = mail.FileName.isNull() ? QString("") : mail.FileName;
                files.push_back(std::move(file));
            }
        }
    }
};

struct EmailResponse {
    RECORD_BEGIN(EmailResponse);
    FIELD(QString, Response); ///< "OK" when it was sent
    RECORD_END();
};

/// The image uploads of the queue, by uid.
QString queued_image(const QString& binary_uid) {
    // Gives the ID of the request, for others to wait on. The test of the URL leaves out requests
    // for the same image that are not its creation. An empty text means that no such upload is
    // queued.
    for (const Request_Ptr& request : Request_Manager::Instance().Requests_Dict())
        if (const auto* image = dynamic_cast<const WebRequest_Binary*>(request.get());
            image && image->binary_uid == binary_uid && request->URL.contains(OC_Create_Binary_Raw))
            return request->ID;
    return {};
}

// Moves the items of one check out of the list and keeps the rest in it. Callers share one list
// among several checks, so an item handed to one request cannot end up in another. Moving from the
// item inside the test is fine because returning true erases it.
PPE_Items take_items_of(PPE_Items& items, const QString& check_uid) {
    PPE_Items taken;
    std::erase_if(items, [&](DO_DS_Verification_Epi& item) {
        if (item.kel_ds_verification_uid != check_uid)
            return false;
        taken.push_back(std::move(item));
        return true;
    });
    return taken;
}

} // namespace

void IH_OC_Sender::SendEpiVerification(const std::optional<DO_DS_Verification>& verification, const PPE_Items& items,
                                       const QString& photo_uid, const DO_EPI_Photo_Metadata& record) {
    under_way_.forget_finished();
    // Made first for its ID, which the record and the check wait on, but sent last.
    const Request_Ptr photo = Create_Binary_Request(photo_uid);
    send_record(record, photo->ID);
    // A check without the report's number would be taken for good and never be sent with it.
    if (verification && verification->report_header_id != 0)
        send_check(*verification, items, photo->ID);
    // Last, so that the record and the check are already waiting when the photo finishes. Queued
    // after it, they could miss its answer and go out with the old uid.
    send_image(photo);
}

void IH_OC_Sender::send_record(const DO_EPI_Photo_Metadata& record, const QString& blocking) {
    const auto request = std::make_shared<PPE_Record_Upload>(record);
    // The record waits for the photo's upload, whose answer may rename the photo in it through
    // Unlock.
    request->wait_for(blocking);
    expect<DO_EPI_Photo_Metadata>(*request, [this](DO_EPI_Photo_Metadata&, const Request_Ptr& answered) {
        // Copied out of the request, because mark_sent may keep the write and repeat it after the
        // request is gone.
        const QString uid = static_cast<const PPE_Record_Upload&>(*answered).record.photoUID;
        mark_sent({record_key(uid)}, [uid] {
            operations_db().Execute("UPDATE DO_EPI_Photo_Metadata SET pending = 0 WHERE photoUID = ?", uid);
        });
        return true;
    });
    send(request, {record_key(record.photoUID)});
}

/// The items go behind their check, whose answer they need.
void IH_OC_Sender::send_check(const DO_DS_Verification& check, PPE_Items items, const QString& blocking) {
    const auto request = std::make_shared<PPE_Check_Upload>(check);
    // The ID is needed before the request is sent, since the items are made to wait on it.
    request->ID = new_request_id();
    request->Ignore_Fields = true;
    request->wait_for(blocking);
    expect<std::vector<DO_DS_Verification>>(*request,
                                            [this](std::vector<DO_DS_Verification>& echo, const Request_Ptr& answered) {
                                                return check_answered(echo, answered);
                                            });
    // Queued ahead of the check itself, so that they are already waiting when its answer comes.
    send_items(items, request->ID);
    send(request, {check_key(check.kel_ds_verification_uid)});
}

// All the items travel in one request, but each has its own key, so that is_taken can be asked
// about a single item.
void IH_OC_Sender::send_items(const PPE_Items& items, const QString& blocking) {
    std::vector<DS_Verification_Epi_Struct> bodies;
    QStringList keys;
    for (const DO_DS_Verification_Epi& item : items) {
        bodies.emplace_back(item);
        keys += item_key(item.kel_ds_verification_epi_uid);
    }
    const auto request = make_request(OC_Verification_ALl_EPIS, Json::write(bodies, Json::Nulls::left_out));
    // items_answered reads this back with any_cast, which throws unless the type held is exactly
    // PPE_Items.
    request->Parameters = items;
    request->Ignore_Fields = true;
    request->wait_for(blocking);
    expect<PPE_Items>(*request,
                      [this](PPE_Items& echo, const Request_Ptr& answered) { return items_answered(echo, answered); });
    send(request, keys);
}

// The body is made now, with the photo and the log read from the device at this moment, and is not
// written again later. Placeholders must therefore be filled in before the call.
void IH_OC_Sender::SendEmail(const DO_DS_Send_Email& mail, const QString& blocked_uid) {
    const auto request = make_request(send_Ds_Email, Json::write(EmailData(mail), Json::Nulls::left_out));
    // Kept for mail_answered, which needs the Id and the log's file name, and casts to exactly
    // this type.
    request->Parameters = mail;
    request->Ignore_Fields = true;
    request->wait_for(blocked_uid);
    expect<EmailResponse>(*request, [this](EmailResponse& echo, const Request_Ptr& answered) {
        return mail_answered(echo.Response, answered);
    });
    send(request, {mail_key(mail.Id)});
}

// Sends the checks that were held back because their report had no number yet. Those that already
// have one are not picked up here, so a repeated call finds nothing more to do.
void IH_OC_Sender::SendVerificationWithReportID(int report_header_id, const QString& report_header_uid) {
    if (report_header_id == 0)
        return;
    under_way_.forget_finished();
    auto& db = operations_db();
    const std::vector<DO_DS_Verification> held = db.Table<DO_DS_Verification>()
                                                     .Where("report_header_id = 0 AND pending = 1 AND "
                                                            "lower(report_header_uid) = lower(?)",
                                                            report_header_uid)
                                                     .ToList();
    if (held.empty())
        return;
    // Read once for all the checks; take_items_of then deals them out.
    PPE_Items items = db.Table<DO_DS_Verification_Epi>().Where("pending = 1").ToList();
    for (DO_DS_Verification check : held) {
        check.report_header_id = report_header_id;
        // Stored before sending, because check_answered clears the pending mark only where the
        // stored number equals the one sent. A check stored with 0 and sent with 412 would
        // otherwise stay pending after the server took it.
        db.Execute("UPDATE DO_DS_Verification SET report_header_id = ? WHERE kel_ds_verification_uid = ?",
                   report_header_id, check.kel_ds_verification_uid);
        // The number is stored all the same; only a second request is avoided.
        if (is_taken(check_key(check.kel_ds_verification_uid)))
            continue;
        // Behind its photo, should that still be on its way, so as to name it as the server will.
        send_check(check, take_items_of(items, check.kel_ds_verification_uid),
                   queued_image(check.epi_validation_photo_uid));
    }
}

// Fills the number into the pending mails of this report that still hold its placeholder, and
// sends those that lack nothing else.
void IH_OC_Sender::SendEmailWithReportID(int report_header_id, const QString& report_header_uid) {
    if (report_header_id == 0)
        return;
    auto& db = operations_db();
    for (DO_DS_Send_Email mail : db.Table<DO_DS_Send_Email>()
                                     .Where("IsPending = 1 AND instr(Email_Body, ?) > 0 AND "
                                            "lower(Report_Header_Uid) = lower(?)",
                                            DO_DS_Send_Email::header_id_placeholder, report_header_uid)
                                     .ToList()) {
        PPE_Mails::fill_report_number(mail, report_header_id);
        // Stored even if the mail cannot go yet, so that whoever fills in the work order later
        // finds the number in place.
        db.InsertOrReplace(mail);
        if (!mail.Email_Body.contains(DO_DS_Send_Email::work_order_placeholder) &&
            !mail.Email_Senders.trimmed().isEmpty() && !is_taken(mail_key(mail.Id)))
            SendEmail(mail);
    }
}

// Gathers what a resend has to send. Numbers and work orders that have become known are filled in
// and stored first, and then whatever must wait or is already taken is dropped from the lists. A
// dropped record stays pending in the database and is looked at again next time.
PPE_Held IH_OC_Sender::CheckVerificationsAndEmails() {
    // Before the queries, so that records the server has already taken are no longer read as
    // pending once their mark can be written.
    write_unwritten_marks();
    auto& db = operations_db();
    PPE_Held ppe{.records = db.Table<DO_EPI_Photo_Metadata>().Where("pending = 1").ToList(),
                 .checks = db.Table<DO_DS_Verification>().Where("pending = 1").ToList(),
                 .items = db.Table<DO_DS_Verification_Epi>().Where("pending = 1").ToList(),
                 .mails = db.Table<DO_DS_Send_Email>().Where("IsPending = 1").ToList()};

    for (DO_DS_Verification& check : ppe.checks) {
        if (check.report_header_id != 0)
            continue;
        const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(check.report_header_uid);
        if (header && header->report_header_id != 0) {
            // Changed in the list and in the table: the list decides what is sent below, and the
            // table must hold the same number for check_answered to clear the mark.
            check.report_header_id = header->report_header_id;
            db.Execute("UPDATE DO_DS_Verification SET report_header_id = ? WHERE kel_ds_verification_uid = ?",
                       check.report_header_id, check.kel_ds_verification_uid);
        }
    }
    for (DO_DS_Send_Email& mail : ppe.mails) {
        if (!mail.has_placeholders())
            continue;
        const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(mail.Report_Header_Uid);
        if (!header || header->report_header_id == 0)
            continue;
        // Asked again at each resend, until the check has an outcome. A full-service user's report has no check.
        if (!PPE_Mails::has_settled(header->validation_state)) {
            // The mail keeps its placeholders for now, and is dropped from this resend by the last
            // filter below.
            Work_Order_Check::Instance().Send_OT_Validation_Data(*header);
            continue;
        }
        // Both are filled in together, after the number and the outcome of the work order are
        // known.
        PPE_Mails::fill_work_order(mail, *header);
        PPE_Mails::fill_report_number(mail, header->report_header_id);
        db.InsertOrReplace(mail);
    }

    // What still lacks the report's number or the work order's outcome stays held, and what is on its way or already
    // taken needs no second copy. The items of a check that the server has taken go by themselves.
    std::erase_if(ppe.checks, [&](const DO_DS_Verification& check) {
        // Three cases follow. A check with its number that is not taken stays in the list. One
        // without a number, or still on its way, is dropped with its items, which must not
        // overtake it. One that the server took but that could not be marked is dropped alone, and
        // its items remain to be sent.
        const QString key = check_key(check.kel_ds_verification_uid);
        if (check.report_header_id != 0 && !is_taken(key))
            return false;
        if (check.report_header_id == 0 || under_way_.has(key))
            take_items_of(ppe.items, check.kel_ds_verification_uid);
        return true;
    });
    // After the checks, because the filter above still needs the items of each check to be in the
    // list.
    std::erase_if(ppe.items, [&](const auto& item) { return is_taken(item_key(item.kel_ds_verification_epi_uid)); });
    std::erase_if(ppe.records, [&](const auto& record) { return is_taken(record_key(record.photoUID)); });
    std::erase_if(ppe.mails, [&](const auto& mail) { return mail.has_placeholders() || is_taken(mail_key(mail.Id)); });
    return ppe;
}

/// Behind the image of the photo: its record and its check.
void IH_OC_Sender::send_images_records(const QString& binary_uid, const QString& image_request, PPE_Held& ppe) {
    // What is sent here is erased from ppe, so that send_held does not send it a second time. For
    // each kind the first match is taken.
    const auto record = std::ranges::find(ppe.records, binary_uid, &DO_EPI_Photo_Metadata::binary_uid);
    if (record != ppe.records.end()) {
        send_record(*record, image_request);
        ppe.records.erase(record);
    }
    const auto check = std::ranges::find(ppe.checks, binary_uid, &DO_DS_Verification::epi_validation_photo_uid);
    if (check != ppe.checks.end()) {
        // The items are taken out while check still points into the list; the erase below makes it
        // invalid.
        send_check(*check, take_items_of(ppe.items, check->kel_ds_verification_uid), image_request);
        ppe.checks.erase(check);
    }
}

/// What no image of this resend holds back. A record or check whose photo is still on its way waits for it.
void IH_OC_Sender::send_held(PPE_Held& ppe) {
    // Goes through what is left in ppe, so anything tied to an image of this resend has to be
    // taken out by send_images_records beforehand.
    for (const DO_EPI_Photo_Metadata& record : ppe.records)
        send_record(record, queued_image(record.binary_uid));
    for (const DO_DS_Verification& check : ppe.checks)
        send_check(check, take_items_of(ppe.items, check.kel_ds_verification_uid),
                   queued_image(check.epi_validation_photo_uid));
    // Items whose check has reached the server already.
    while (!ppe.items.empty()) {
        // A copy and not a reference, because take_items_of erases the item that holds the text.
        // Each pass removes at least the front item, so the loop ends. Items of checks A, B, A
        // make two requests: both of A, then the one of B.
        const QString check = ppe.items.front().kel_ds_verification_uid;
        send_items(take_items_of(ppe.items, check), {});
    }
    for (const DO_DS_Send_Email& mail : ppe.mails)
        SendEmail(mail);
}

/// The server keeps the photo under another uid: so do the records that name it and are still to go.
void IH_OC_Sender::UpdateBinaryUIDS(const QString& old_uid, const QString& new_uid) {
    // Changes the stored rows, for requests made later. Those already queued get the new uid
    // through Unlock. Rows no longer pending have gone out and keep the name they went with.
    auto& db = operations_db();
    db.Execute("UPDATE DO_DS_Send_Email SET FileID = ? WHERE IsPending = 1 AND lower(FileID) = lower(?)", new_uid,
               old_uid);
    db.Execute("UPDATE DO_EPI_Photo_Metadata SET binary_uid = ? WHERE pending = 1 AND lower(binary_uid) = lower(?)",
               new_uid, old_uid);
    db.Execute("UPDATE DO_DS_Verification SET epi_validation_photo_uid = ? WHERE pending = 1 AND "
               "lower(epi_validation_photo_uid) = lower(?)",
               new_uid, old_uid);
}

/// Taken when the server gives the check back; cleared only if the stored one is still what was sent.
bool IH_OC_Sender::check_answered(const std::vector<DO_DS_Verification>& answer, const Request_Ptr& request) {
    // The cast holds because send_check registers this handler on a PPE_Check_Upload and nothing
    // else.
    const DO_DS_Verification& sent = static_cast<const PPE_Check_Upload&>(*request).check;
    const bool taken = std::ranges::any_of(answer, [&](const DO_DS_Verification& echo) {
        return echo.kel_ds_verification_uid.compare(sent.kel_ds_verification_uid, Qt::CaseInsensitive) == 0;
    });
    if (!taken)
        throw std::runtime_error("The verification created returned with error!");
    // Uid and number are captured by value, as the write may be repeated after the request is
    // gone.
    mark_sent({check_key(sent.kel_ds_verification_uid)},
              [uid = sent.kel_ds_verification_uid, number = sent.report_header_id] {
                  operations_db().Execute("UPDATE DO_DS_Verification SET pending = 0 WHERE kel_ds_verification_uid = ? "
                                          "AND report_header_id = ?",
                                          uid, number);
              });
    return true;
}

bool IH_OC_Sender::items_answered(const PPE_Items& answer, const Request_Ptr& request) {
    const auto& sent = std::any_cast<const PPE_Items&>(request->Parameters);
    // An empty answer, or one with as many items as were sent, counts as all taken. With three
    // sent, none or three back marks all three; two back marks just those two and gives false, and
    // the third stays pending.
    const bool whole = answer.empty() || answer.size() == sent.size();
    QStringList uids;
    QStringList records;
    for (const DO_DS_Verification_Epi& item : whole ? sent : answer) {
        uids += item.kel_ds_verification_epi_uid;
        records += item_key(item.kel_ds_verification_epi_uid);
    }
    mark_sent(records, [uids] {
        auto& db = operations_db();
        // One transaction, so that a failure marks none of them and the kept write can be repeated
        // as a whole.
        db.RunInTransaction([&] {
            for (const QString& uid : uids)
                db.Execute("UPDATE DO_DS_Verification_Epi SET pending = 0 WHERE kel_ds_verification_epi_uid = ?", uid);
        });
    });
    if (!whole)
        log("<color=red>Report error: Algunas verificaciones de epi devolvieron error!</color>");
    return whole;
}

/// Only "OK" says it was sent; anything else leaves it for the next resend.
bool IH_OC_Sender::mail_answered(const QString& response, const Request_Ptr& request) {
    // Nothing is marked here, so the mail stays pending and its log stays on the device to be
    // attached again.
    if (response != u"OK")
        return false;
    const auto& mail = std::any_cast<const DO_DS_Send_Email&>(request->Parameters);
    // Only the results mail has a log of its own to remove.
    const QString log_file = mail.IsVerificationResultsEmail ? mail.FileName : QString();
    mark_sent({mail_key(mail.Id)}, [id = mail.Id, log_file] {
        operations_db().Execute("UPDATE DO_DS_Send_Email SET IsPending = 0 WHERE Id = ?", id);
        // After the update: if that throws, the file stays until the write is repeated.
        if (!log_file.isEmpty())
            QFile::remove(device().folders().in_data(log_file));
    });
    return true;
}

// Runs the write that clears a pending mark. A database error is not passed on, since the server
// has the record already; the write is kept with its keys instead, and is_taken then holds back a
// second copy. As it may run more than once and much later, it must be repeatable and own all that
// it uses.
void IH_OC_Sender::mark_sent(const QStringList& records, std::function<void()> write) {
    try {
        write();
    } catch (const SQLite_Error& error) {
        log("<color=red>Report error: taken by the server, but not yet marked as sent: " + error.Message() +
            "</color>");
        unwritten_marks_.push_back({records, std::move(write)});
    }
}

void IH_OC_Sender::write_unwritten_marks() {
    // Each kept write is tried once per call. Those that succeed are dropped, and one that fails
    // does not stop the others.
    std::erase_if(unwritten_marks_, [](const Unwritten_Mark& mark) {
        try {
            mark.write();
            return true;
        } catch (const SQLite_Error&) {
            return false;
        }
    });
}

// Whether a record needs no new request, though its row may still say pending: it is on its way,
// or the server has it and the mark is yet to be written.
bool IH_OC_Sender::is_taken(const QString& record) const {
    return under_way_.has(record) || std::ranges::any_of(unwritten_marks_, [&](const Unwritten_Mark& mark) {
               return mark.records.contains(record);
           });
}
