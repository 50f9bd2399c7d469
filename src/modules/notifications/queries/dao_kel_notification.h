#pragma once

#include "modules/notifications/rows/do_kel_notification.h"
#include "modules/notifications/rows/do_kel_notification_document.h"
#include "sync/binaries/do_binary.h"

/// The communications, their documents, and the state that the device keeps for each.
namespace DAO_KEL_Notification {

using Communications = std::vector<DO_KEL_notification>;

/// Withdrawn ones too, unlike the other lists.
Communications Select_Notificaciones();
Communications Select_Enable_Notificaciones();
/// Those without a read date, whatever their status.
Communications Select_Notificaciones_No_Leidas();
/// Those that no pop-up has announced yet.
Communications Select_Notificaciones_Recibidas();

// The receipts still to be sent. A communication that has moved on no longer owes the receipt of an earlier state.
Communications Select_Notificaciones_Notificadas_No_Enviadas();
Communications Select_Notificaciones_Leidas_No_Enviadas();
Communications Select_Notificaciones_Documentos_No_Enviadas();

/// Every received communication becomes notified, as of now.
void Update_Date_Notify();
// These two store the row's status with that one date.
void Update_Date_Read(const DO_KEL_notification& row);
void Update_Date_Document_Requested(const DO_KEL_notification& row);

// The server has accepted that receipt.
void Update_Sent_Notify(const QString& communication_uid);
void Update_Sent_Read(const QString& communication_uid);
void Update_Sent_Document_Read(const QString& communication_uid);

std::optional<DO_KEL_notification_Document> Get_Notification_Document_By_uid(const QString& communication_uid);
std::vector<DO_KEL_notification_Document> Select_Notification_Document_Not_Downloaded();
int count_not_downloaded();
void Set_Notification_Downloaded(DO_repository::Repository_Status status, const QString& document_uid);
std::optional<DO_Binary> Get_PDF_By_Notification_uid(const QString& document_uid);

// What the download does, on its worker.

/// Stores a page, except for a state that is ahead of the server's and whose receipt is still to be sent.
void store_communications(Communications& page);
/// Stores a page, and marks the documents whose content is on the device.
void store_documents(const std::vector<DO_KEL_notification_Document>& page);
/// Deletes the documents that have no communication and the contents that have no document, and sets every `Pdf`.
/// Only for tables that are both complete.
void reconcile_documents();

} // namespace DAO_KEL_Notification
