/*
 * Turns the technician's progress through communications into stored dates and statuses, then into
 * receipts queued for the server. The receipts are not built from the caller's row: after storing,
 * a select lists the communications that owe one, and each becomes a request of its own. When the
 * server answers with a communication, the matching update function records the acceptance. After
 * a failure or an empty answer nothing is recorded, so a later action can select the same row
 * again.
 */
#include "modules/notifications/upload/ih_notification_sender.h"

#include "core/dates.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "net/queue/request_manager.h"

using namespace DAO_KEL_Notification;

namespace {

struct Send_Notification {
    RECORD_BEGIN(Send_Notification);
    FIELD(QString, communication_uid);
    FIELD(QString, user_uid);
    FIELD(QString, date);
    RECORD_END();
};

void store_as_read(DO_KEL_notification& row) {
    row.Status = Notification_Status::read;
    row.Date_read = Date_Time::now_utc();
    Update_Date_Read(row);
}

} // namespace

void IH_Notification_Sender::acknowledge_received() {
    // Has to come first: the notify receipts are chosen from rows that are already notified.
    Update_Date_Notify();
    Send_Notification_Notify();
    Send_Notification_Read();
    Send_Notifation_Document_Read();
}

void IH_Notification_Sender::mark_read(DO_KEL_notification& row) {
    store_as_read(row);
    Send_Notification_Notify();
    Send_Notification_Read();
}

void IH_Notification_Sender::mark_document_opened(DO_KEL_notification& row) {
    store_as_read(row);
    // Goes out while the stored status is still `read`. Once it is `document_opened`, the
    // communication no longer owes a read receipt and the select would pass it over.
    Send_Notification_Read();

    row.Status = Notification_Status::document_opened;
    row.Date_document_requested = Date_Time::now_utc();
    Update_Date_Document_Requested(row);
    Send_Notifation_Document_Read();
}

void IH_Notification_Sender::Send_Notification_Notify() {
    for (const DO_KEL_notification& row : Select_Notificaciones_Notificadas_No_Enviadas())
        send(Server_Config::Send_Notify, row, row.Date_notify, Update_Sent_Notify);
}

void IH_Notification_Sender::Send_Notification_Read() {
    for (const DO_KEL_notification& row : Select_Notificaciones_Leidas_No_Enviadas())
        send(Server_Config::Send_Read, row, row.Date_read, Update_Sent_Read);
}

void IH_Notification_Sender::Send_Notifation_Document_Read() {
    for (const DO_KEL_notification& row : Select_Notificaciones_Documentos_No_Enviadas())
        send(Server_Config::Send_Document_Read, row, row.Date_document_requested, Update_Sent_Document_Read);
}

void IH_Notification_Sender::send(const QString& path, const DO_KEL_notification& row, std::optional<Date_Time> date,
                                  Record_Acceptance record) {
    const Send_Notification body{row.Communication_uid, row.User_uid,
                                 date ? Date_Tools::DateTime_To_SQL_String(*date) : ""};
    const Request_Ptr request = make_request(path, Json::write(body));
    request->Ignore_Fields = true;
    // The callback may run after this call has returned, so it holds the function pointer by value
    // and takes the uid from the answer, not from `row`.
    request->expect_list<DO_KEL_notification>(this, [record](const Communications& accepted) {
        if (!accepted.empty())
            record(accepted.front().Communication_uid);
    });
    request->on_failure(this, [](const Error_Package& error) {
        Debug_Handler::Debug_Message_Show("NOT-" + error.error.message, Shared::modules::NOT);
    });
    Request_Manager::Instance().Create_Request(request);
}
