/*
 * Stores the communications and their documents, and tracks how far the user has got with each
 * communication. Status rises by stages, and each stage has a date and a flag that says whether
 * the server knows of it. Downloaded pages are merged with that local state before they replace
 * the rows, so progress not yet sent survives. After a download reconcile_documents aligns both
 * tables and the stored PDFs.
 */
#include "modules/notifications/queries/dao_kel_notification.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "sync/binaries/dao_binary.h"

namespace DAO_KEL_Notification {
namespace {

using enum Notification_Status;
using File_Status = DO_repository::Repository_Status;

// Each condition tests a different Status, so a row matches at most one of them. The parentheses
// keep each whole when they are joined by OR or added to other conditions.
constexpr char notify_unsent[] = "(Status = 1 AND Sent_notify = 0)";
constexpr char read_unsent[] = "(Status = 2 AND Sent_read = 0)";
constexpr char document_read_unsent[] = "(Status = 3 AND Sent_date_document_requested = 0)";

SQLiteConnection& db() {
    return database(App_Config::DB_KEL);
}

Table_Query<DO_KEL_notification> communications() {
    return db().Table<DO_KEL_notification>();
}

Table_Query<DO_KEL_notification> enabled() {
    return communications().Where("Enabled = 1");
}

Table_Query<DO_KEL_notification_Document> documents() {
    return db().Table<DO_KEL_notification_Document>();
}

// No date becomes an empty text, which the query for unread communications also takes as not read.
QString date_text(std::optional<Date_Time> date) {
    return date ? date->to_string("yyyy-MM-dd HH:mm:ss") : "";
}

// Copies the progress made on the device and nothing else; text, Enabled and the other columns
// stay as the server sent them.
void copy_state(const DO_KEL_notification& from, DO_KEL_notification& to) {
    to.Status = from.Status;
    to.Date_notify = from.Date_notify;
    to.Date_read = from.Date_read;
    to.Date_document_requested = from.Date_document_requested;
    to.Sent_notify = from.Sent_notify;
    to.Sent_read = from.Sent_read;
    to.Sent_date_document_requested = from.Sent_date_document_requested;
}

} // namespace

Communications Select_Notificaciones() {
    return communications().ToList();
}

Communications Select_Enable_Notificaciones() {
    return enabled().ToList();
}

// Goes by the date and not by Status. A missing date can be NULL, an empty text or the first day
// of year 1, the last with or without fractions of a second, hence the LIKE.
Communications Select_Notificaciones_No_Leidas() {
    return enabled().Where("(Date_read IS NULL OR Date_read = '' OR Date_read LIKE '0001-01-01 00:00:00%')").ToList();
}

Communications Select_Notificaciones_Recibidas() {
    return enabled().Where("Status = ?", received).ToList();
}

Communications Select_Notificaciones_Notificadas_No_Enviadas() {
    return enabled().Where(notify_unsent).ToList();
}

Communications Select_Notificaciones_Leidas_No_Enviadas() {
    return enabled().Where(read_unsent).ToList();
}

Communications Select_Notificaciones_Documentos_No_Enviadas() {
    return enabled().Where(document_read_unsent).ToList();
}

// Moves all received rows on at once, disabled ones included, and gives them the same UTC time.
// Rows already past that stage do not match, so their first date is not overwritten.
void Update_Date_Notify() {
    communications()
        .Where("Status = ?", received)
        .Set("Status = ?, Date_notify = ?", notified, date_text(Date_Time::now_utc()));
}

// Writes just two columns, so the caller has to set both Status and Date_read in `row` beforehand;
// other changes in it are not stored.
void Update_Date_Read(const DO_KEL_notification& row) {
    communications()
        .Where_Key(row.Communication_uid)
        .Set("Status = ?, Date_read = ?", row.Status, date_text(row.Date_read));
}

void Update_Date_Document_Requested(const DO_KEL_notification& row) {
    communications()
        .Where_Key(row.Communication_uid)
        .Set("Status = ?, Date_document_requested = ?", row.Status, date_text(row.Date_document_requested));
}

// Leaves Status alone. The flag by itself takes the row out of the unsent ones, and
// store_communications then no longer defends its local state.
void Update_Sent_Notify(const QString& communication_uid) {
    communications().Where_Key(communication_uid).Set("Sent_notify = 1");
}

void Update_Sent_Read(const QString& communication_uid) {
    communications().Where_Key(communication_uid).Set("Sent_read = 1");
}

void Update_Sent_Document_Read(const QString& communication_uid) {
    communications().Where_Key(communication_uid).Set("Sent_date_document_requested = 1");
}

// Searches by communication and returns one document even if there are several. The PDF itself is
// found by the Document_uid of the result.
std::optional<DO_KEL_notification_Document> Get_Notification_Document_By_uid(const QString& communication_uid) {
    return documents().Where("Communication_uid = ?", communication_uid).FirstOrDefault();
}

std::vector<DO_KEL_notification_Document> Select_Notification_Document_Not_Downloaded() {
    return documents().Where("Repository_Status <> ?", File_Status::DOWNLOADED).ToList();
}

int count_not_downloaded() {
    return documents().Where("Repository_Status <> ?", File_Status::DOWNLOADED).Count();
}

void Set_Notification_Downloaded(File_Status status, const QString& document_uid) {
    documents().Where_Key(document_uid).Set("Repository_Status = ?", status);
}

std::optional<DO_Binary> Get_PDF_By_Notification_uid(const QString& document_uid) {
    return DAO_Binary::Select_Binary_By_Binary_Uid(document_uid, App_Config::DB_Notification_Binary);
}

// Changes `page` in place before storing it. Only local rows with something unsent are compared,
// and the local state wins only if it is further on: with local Status 2 unsent and 1 from the
// server, the 2 and its dates are kept; if the server also has 2, its row is taken as it is.
void store_communications(Communications& page) {
    const QString any_unsent = QString("(%1 OR %2 OR %3)").arg(notify_unsent, read_unsent, document_read_unsent);
    for (const DO_KEL_notification& local : communications().Where(any_unsent).ToList()) {
        // A local row that is not on this page is left untouched, since the insert below replaces
        // only what the page contains.
        const auto served = std::ranges::find(page, local.Communication_uid, &DO_KEL_notification::Communication_uid);
        if (served != page.end() && local.Status > served->Status)
            copy_state(local, *served);
    }
    db().InsertOrReplaceAll(page);
}

void store_documents(const std::vector<DO_KEL_notification_Document>& page) {
    db().InsertOrReplaceAll(page);
    // The insert has just replaced the rows, and with them the status, so it is derived again from
    // the PDFs actually stored. This covers the whole table and not just the page.
    documents()
        .Where("Document_uid IN (?)", DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Notification_Binary))
        .Set("Repository_Status = ?", File_Status::DOWNLOADED);
}

// Needs both tables to be completely downloaded, otherwise documents whose communication is still
// to come would be deleted. The order matters as well: the orphaned documents go first, because
// the Pdf marks and the list of contents to keep are both read from the documents that remain.
void reconcile_documents() {
    documents().Where("Communication_uid NOT IN (SELECT Communication_uid FROM DO_KEL_notification)").Delete();
    // Sets every communication, so one whose document has gone returns to '0'.
    communications().Set("Pdf = CASE WHEN Communication_uid IN "
                         "(SELECT Communication_uid FROM DO_KEL_notification_Document) THEN '1' ELSE '0' END");
    const auto kept = db().Query<QString>("SELECT Document_uid FROM DO_KEL_notification_Document");
    // Contents are in another database, out of reach of the SQL above, so the uids to keep are
    // passed as a list.
    DAO_Binary::Delete_Not_In_Binaries_By_Uids({kept.begin(), kept.end()}, App_Config::DB_Notification_Binary);
}

} // namespace DAO_KEL_Notification
