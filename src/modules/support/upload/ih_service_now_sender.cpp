/*
 * Sends incidents, their attachments and the user's telephone number to the service desk, keeping
 * each in a local table until the server has answered. The Send_SN_ methods store first and queue
 * afterwards, and an accepted answer deletes the row, so what is left is there for
 * Send_All_Service_Now. An attachment needs its incident's sys_id, which the incident's answer
 * brings: the handler writes it onto the stored attachments and then queues them.
 */
#include "modules/support/upload/ih_service_now_sender.h"

#include "core/app_config.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "db/db_access.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"

using namespace Server_Config;

namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

const QString incident_kind = DO_Service_Now_Incident::described_name;
const QString attachment_kind = DO_Service_Now_Attachment::described_name;
const QString telephone_kind = DO_Service_Now_Telephone::described_name;

// The binary column is left out, so that listing the attachments does not bring their files into
// memory. queue_attachment reads the content of one by itself.
const QString attachment_columns = "attachment_id, incident_id, sys_id, file_name, path";

// queue_incident fills this by position. The fields are all QString, so a new order here without
// the same change there would still compile, and would put values under the wrong names.
struct Struct_SN_Incident {
    RECORD_BEGIN(Struct_SN_Incident);
    FIELD(QString, sys_id); // always null
    FIELD(QString, caller_id);
    FIELD(QString, description);
    FIELD(QString, short_description);
    FIELD(QString, urgency);
    FIELD(QString, u_phone);
    FIELD(QString, number); // always null
    FIELD(QString, incident_id);
    RECORD_END();
};

// The sys_id is the one the desk gave the incident, and tells the desk where the file belongs.
struct Struct_SN_Attachment {
    RECORD_BEGIN(Struct_SN_Attachment);
    FIELD(QString, sys_id);
    FIELD(QByteArray, binary);
    FIELD(QString, file_name);
    FIELD(QString, attachment_id);
    RECORD_END();
};

struct Struct_SN_Telephone {
    RECORD_BEGIN(Struct_SN_Telephone);
    FIELD(QString, telephone_id);
    FIELD(QString, user_uid);
    FIELD(QString, phone);
    RECORD_END();
};

void report_sent(const QString& kind) {
    emit Send_Reports::Instance().sent(Shared::modules::SN, kind);
}

void report_failed(const QString& kind) {
    emit Send_Reports::Instance().failed(Shared::modules::SN, kind);
}

// No row is touched on failure, so the record stays in its table for the next
// Send_All_Service_Now.
void on_failure(const Request_Ptr& request, QObject* owner, const QString& kind) {
    request->on_failure(owner, [kind](const Error_Package& error) {
        Debug_Handler::Debug_Message_Show("OTHER-ERROR" + error.error.message, Shared::modules::OTHER);
        report_failed(kind);
    });
}

/// The incident is answered with the desk's `sys_id`, which its attachments take as they leave the incident.
bool incident_accepted(const std::vector<DO_Service_Now_Incident>& answer, const QString& incident_id) {
    // NULL would keep them travelling with an incident that the desk has, and empty would send them to none.
    if (answer.empty() || answer.front().sys_id.isEmpty())
        return false;
    // Both steps hold or neither does. With the incident left behind it would be sent a second
    // time; with it gone and no sys_id written, its attachments would wait for an answer that
    // never comes.
    kel().RunInTransaction([&] {
        // Example: attachments a and b of the incident have no sys_id and the answer brings "x",
        // so both get "x". One that already has a sys_id keeps it.
        kel().Execute("UPDATE DO_Service_Now_Attachment SET sys_id = ? WHERE incident_id = ? AND sys_id IS NULL",
                      answer.front().sys_id, incident_id);
        DAO_Service_Now_Incident::Remove_SN_Incident_By_Incident_Id(incident_id);
    });
    return true;
}

} // namespace

void IH_Service_Now_Sender::Send_SN_Incident(const DO_Service_Now_Incident& incident,
                                             const std::vector<DO_Service_Now_Attachment>& attachments) {
    // Stored as a unit before the request is queued, so that the answer finds the attachments it
    // has to update.
    kel().RunInTransaction([&] {
        kel().InsertOrReplace(incident);
        for (DO_Service_Now_Attachment attachment : attachments) {
            // The loop works on a copy, so the caller's list does not change. The sys_id is made
            // null because incident_accepted finds the waiting attachments with IS NULL.
            attachment.incident_id = incident.incident_id;
            attachment.sys_id = QString();
            kel().InsertOrReplace(attachment);
        }
    });
    queue_incident(incident);
}

// Goes out at once only if the attachment already has a sys_id. Without one, queue_attachment does
// nothing and the row stays in the table.
void IH_Service_Now_Sender::Send_SN_Attachment(const DO_Service_Now_Attachment& attachment) {
    kel().InsertOrReplace(attachment);
    queue_attachment(attachment.attachment_id);
}

void IH_Service_Now_Sender::Send_SN_Telephone(const DO_Service_Now_Telephone& telephone) {
    // The table holds one number at most, the latest. The transaction keeps the old number if the
    // new one cannot be inserted.
    kel().RunInTransaction([&] {
        kel().DeleteAll<DO_Service_Now_Telephone>();
        kel().Insert(telephone);
    });
    queue_telephone(telephone);
}

void IH_Service_Now_Sender::queue_incident(const DO_Service_Now_Incident& incident) {
    const Request_Ptr request = make_request(SN_Incident, Json::write(Struct_SN_Incident{{},
                                                                                         incident.caller_id,
                                                                                         incident.description,
                                                                                         incident.short_description,
                                                                                         incident.urgency,
                                                                                         incident.u_phone,
                                                                                         {},
                                                                                         incident.incident_id}));
    request->OID = incident.incident_id;
    request->expect_list<DO_Service_Now_Incident>(
        this, [this, id = incident.incident_id](const std::vector<DO_Service_Now_Incident>& answer) {
            if (!incident_accepted(answer, id))
                return report_failed(incident_kind);
            report_sent(incident_kind);
            // Read after incident_accepted has written the sys_id; queue_attachment would pass
            // over these rows without it.
            for (const DO_Service_Now_Attachment& attachment : DAO_Service_Now_Attachment::Select_All_SN_Attachments())
                if (attachment.incident_id == id)
                    queue_attachment(attachment.attachment_id);
        });
    on_failure(request, this, incident_kind);
    Request_Manager::Instance().Create_Request(request);
}

void IH_Service_Now_Sender::queue_attachment(const QString& attachment_id) {
    const auto attachment = kel().First<DO_Service_Now_Attachment>(
        "SELECT " + attachment_columns + " FROM DO_Service_Now_Attachment WHERE attachment_id = ?", attachment_id);
    if (!attachment || attachment->sys_id.isEmpty())
        return;
    // The content is read only after the row has proved ready to go, so an attachment that still
    // waits does not bring its file into memory.
    const QByteArray content =
        kel().Scalar<QByteArray>("SELECT binary FROM DO_Service_Now_Attachment WHERE attachment_id = ?", attachment_id);
    const Request_Ptr request = make_request(
        SN_Attachment,
        Json::write(Struct_SN_Attachment{attachment->sys_id, content, attachment->file_name, attachment_id}));
    request->OID = attachment_id;
    request->expect_list<DO_Service_Now_Attachment>(
        this, [attachment_id](const std::vector<DO_Service_Now_Attachment>&, const Request_Ptr& sent) {
            sent->JSON.clear(); // the queue remembers finished requests, which must not keep every file
            DAO_Service_Now_Attachment::Remove_SN_Attachment_By_Attachment_Id(attachment_id);
            report_sent(attachment_kind);
        });
    on_failure(request, this, attachment_kind);
    Request_Manager::Instance().Create_Request(request);
}

void IH_Service_Now_Sender::queue_telephone(const DO_Service_Now_Telephone& telephone) {
    const Request_Ptr request = make_request(
        SN_Telephone, Json::write(Struct_SN_Telephone{telephone.telephone_id, telephone.user_uid, telephone.phone}));
    request->OID = telephone.user_uid;
    request->expect_list<DO_Service_Now_Telephone>(
        this, [id = telephone.telephone_id](const std::vector<DO_Service_Now_Telephone>& answer) {
            if (answer.empty())
                return report_failed(telephone_kind);
            // Deletes by the id that was sent. If a number with another id has been stored since,
            // that row stays and goes with its own request.
            DAO_Service_Now_Telephone::Remove_SN_Telephone_By_Telephone_Id(id);
            // The user in memory, if there is one, takes the number that the server answered, not
            // the one that was sent.
            if (const auto user = DAO_User_Auth::Instance().User())
                user->TelefonoServNow = answer.front().phone;
            report_sent(telephone_kind);
        });
    on_failure(request, this, telephone_kind);
    Request_Manager::Instance().Create_Request(request);
}

int IH_Service_Now_Sender::Send_All_Service_Now() {
    for (const DO_Service_Now_Incident& incident : DAO_Service_Now_Incident::Select_All_SN_Incidents())
        queue_incident(incident);
    // Only attachments with a sys_id are picked. Those of the incidents queued above still lack
    // it, and are queued when their incident is answered.
    for (const DO_Service_Now_Attachment& attachment :
         DAO_Service_Now_Attachment::Select_All_SN_Attachments_With_Sysid())
        queue_attachment(attachment.attachment_id);
    if (const auto telephones = DAO_Service_Now_Telephone::Select_All_SN_Telephone(); !telephones.empty())
        queue_telephone(telephones.front());
    return Counter_SN_Requests();
}

// With 2 incidents, 3 attachments that have a sys_id and a stored number, the result is 2 + 3 + 1
// = 6. Attachments still waiting for their incident are not counted.
int IH_Service_Now_Sender::Counter_SN_Requests() {
    return DAO_Service_Now_Incident::count() + DAO_Service_Now_Attachment::count_with_sysid() +
           (kel().Exists("SELECT 1 FROM DO_Service_Now_Telephone") ? 1 : 0);
}

namespace DAO_Service_Now_Incident {

std::vector<DO_Service_Now_Incident> Select_All_SN_Incidents() {
    return kel().Query<DO_Service_Now_Incident>("SELECT * FROM DO_Service_Now_Incident");
}

// incident_accepted calls this inside its transaction, so the deletion is undone together with the
// update of the attachments if either fails.
void Remove_SN_Incident_By_Incident_Id(const QString& incident_id) {
    kel().Execute("DELETE FROM DO_Service_Now_Incident WHERE incident_id = ?", incident_id);
}

int count() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_Service_Now_Incident");
}

} // namespace DAO_Service_Now_Incident

namespace DAO_Service_Now_Attachment {

std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments() {
    return kel().Query<DO_Service_Now_Attachment>("SELECT " + attachment_columns + " FROM DO_Service_Now_Attachment");
}

std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments_Without_Sysid(const QString& incident_id) {
    return kel().Query<DO_Service_Now_Attachment>("SELECT " + attachment_columns +
                                                      " FROM DO_Service_Now_Attachment WHERE incident_id = ? AND "
                                                      "sys_id IS NULL",
                                                  incident_id);
}

std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments_With_Sysid() {
    return kel().Query<DO_Service_Now_Attachment>("SELECT " + attachment_columns +
                                                  " FROM DO_Service_Now_Attachment WHERE sys_id IS NOT NULL");
}

void Remove_SN_Attachment_By_Attachment_Id(const QString& attachment_id) {
    kel().Execute("DELETE FROM DO_Service_Now_Attachment WHERE attachment_id = ?", attachment_id);
}

// Must keep the condition of Select_All_SN_Attachments_With_Sysid, or the count would differ from
// what a resend picks.
int count_with_sysid() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_Service_Now_Attachment WHERE sys_id IS NOT NULL");
}

} // namespace DAO_Service_Now_Attachment

namespace DAO_Service_Now_Telephone {

// Send_SN_Telephone empties the table before it inserts, which is why the resend can take just the
// first row.
std::vector<DO_Service_Now_Telephone> Select_All_SN_Telephone() {
    return kel().Query<DO_Service_Now_Telephone>("SELECT * FROM DO_Service_Now_Telephone");
}

void Remove_SN_Telephone_By_Telephone_Id(const QString& telephone_id) {
    kel().Execute("DELETE FROM DO_Service_Now_Telephone WHERE telephone_id = ?", telephone_id);
}

} // namespace DAO_Service_Now_Telephone
