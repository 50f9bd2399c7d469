/*
 * Keeps the documents of the requests, their links and their contents. Rows and links are in the
 * database behind `kel()`, contents in the one behind `contents()`, and no transaction spans both.
 * So the order of writes matters: content is stored before the rows that rely on it and deleted
 * after them, and an interruption leaves at worst a spare content. A captured document is added
 * under a local uid, sent, and then moved by `accept_document` to the server's uid, which is also
 * when its link becomes due for sending.
 */
#include "modules/support/queries/dao_sat_document.h"

#include "core/app_config.h"
#include "core/new_uid.h"
#include "db/db_access.h"

#include <algorithm>

namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

SQLiteConnection& contents() {
    return database(App_Config::DB_SAT_Binary);
}

// Every column but the content, which may be tens of megabytes.
const QString document_columns = "d.Document_Uid, d.Report_Uid, d.Ext, d.Mime, d.Name, d.Downloaded, d.Changed_at, "
                                 "d.Path, d.MD5, d.Pending, d.Enabled";

// The left join keeps a document whose request is not stored, as its state is then null. Documents
// of a draft are held back, since the draft itself has not been sent. Users of this text rely on
// the aliases `d` and `s`.
const QString pending_documents = "FROM DO_SAT_Document d LEFT JOIN DO_SAT s ON s.Report_uid = d.Report_Uid "
                                  "WHERE d.Pending = 1 AND (s.Delivery_status IS NULL OR s.Delivery_status <> 'Open')";

// One column of uids, whose UNION drops repeats. A pending request with an owed mail, a pending
// link and two pending documents yields its own uid once and two document uids, so it counts as 3.
QString unsent_identifiers(bool with_emails) {
    const QString emails = with_emails ? "SELECT report_uid FROM DO_SAT_Email WHERE pending = 1 UNION " : "";
    return emails +
           "SELECT Report_uid FROM DO_SAT WHERE (Delivery_status = 'Pending' AND (Update_sat_pending = 0 OR "
           "Update_sat_pending IS NULL)) OR Update_sat_pending = 1 "
           "UNION SELECT Report_Uid FROM DO_SAT_Document_Relation WHERE Pending = 1 "
           "UNION SELECT d.Document_Uid " +
           pending_documents;
}

} // namespace

int count_unsent_requests() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM (" + unsent_identifiers(true) + ')');
}

// Asks without the mails, so an owed mail alone does not count as unsent work here, unlike in
// `count_unsent_requests`.
bool exist_unsent_requests() {
    return kel().Exists(unsent_identifiers(false));
}

namespace DAO_SAT_Document {

std::optional<DO_SAT_Document> Select_SAT_Document_By_Document_Uid(const QString& document_uid) {
    return kel().Find<DO_SAT_Document>(document_uid);
}

// `Binary` is not selected, so it is not filled from the table in these rows; `content_text` reads
// it for one document at a time.
std::vector<DO_SAT_Document> Select_SAT_Documents_By_Report_Uid(const QString& report_uid) {
    return kel().Query<DO_SAT_Document>("SELECT " + document_columns + " FROM DO_SAT_Document d WHERE Report_Uid = ?",
                                        report_uid);
}

// `IS 'Close'` yields 0 or 1, also for a null state, so documents of requests that are not closed
// come first and those of closed ones after, each group in stored order.
std::vector<DO_SAT_Document> Select_SAT_Documents_Pending() {
    return kel().Query<DO_SAT_Document>("SELECT " + document_columns + ' ' + pending_documents +
                                        " ORDER BY s.Delivery_status IS 'Close', d.rowid");
}

int count_pending() {
    return kel().Scalar<int>("SELECT COUNT(*) " + pending_documents);
}

// Tests for the document's row, not for its content; `DAO_SAT_Binary::has_content` answers the
// latter.
bool Exist_Photo_Binary(const QString& document_uid) {
    return kel().Exists("SELECT 1 FROM DO_SAT_Document WHERE Document_Uid = ?", document_uid);
}

void Update_Document_Pending_Status(bool pending, const QString& report_uid) {
    kel().Execute("UPDATE DO_SAT_Document SET Pending = ? WHERE Report_Uid = ?", pending, report_uid);
}

// Takes the document by value because it sets the marks itself: still to be sent, and its content
// already on the device.
void add_document(DO_SAT_Document document, const QString& base64) {
    document.Pending = true;
    document.Downloaded = true;
    contents().RunInTransaction([&] {
        // Each content gets a new key, so an insert would not replace an earlier one. Deleting
        // first keeps one content per document.
        contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid = ?", document.Document_Uid);
        DO_SAT_Binary content;
        content.SAT_Binary_Uid = new_uid();
        content.Document_uid = document.Document_Uid;
        content.Binary = base64;
        contents().Insert(content);
    });
    DO_SAT_Document_Relation link;
    link.Document_Uid = document.Document_Uid;
    link.Report_Uid = document.Report_Uid;
    // The link is sent once the server has named the document.
    link.Pending = false;
    // Document and link are written together, so that neither is seen without the other.
    kel().RunInTransaction([&] {
        kel().InsertOrReplace(document);
        kel().InsertOrReplace(link);
    });
}

// The document goes whatever request it names, but only the link to `report_uid` goes with it.
void remove_document(const QString& document_uid, const QString& report_uid) {
    kel().RunInTransaction([&] {
        kel().Execute("DELETE FROM DO_SAT_Document WHERE Document_Uid = ?", document_uid);
        kel().Execute("DELETE FROM DO_SAT_Document_Relation WHERE Document_Uid = ? AND Report_Uid = ?", document_uid,
                      report_uid);
    });
    contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid = ?", document_uid);
}

// `with` runs inside the transaction, so what it deletes through the same connection goes together
// with the documents. It may be empty.
void Delete_SAT_Documents_By_Report_Uid(const QString& report_uid, const std::function<void()>& with) {
    // Collected before the deletes, after which nothing would tell which contents belonged to the
    // request. The UNION lists a document once even if both tables name it.
    const auto uids = kel().Query<QString>("SELECT Document_Uid FROM DO_SAT_Document WHERE Report_Uid = ? UNION "
                                           "SELECT Document_Uid FROM DO_SAT_Document_Relation WHERE Report_Uid = ?",
                                           report_uid, report_uid);
    kel().RunInTransaction([&] {
        kel().Execute("DELETE FROM DO_SAT_Document WHERE Report_Uid = ?", report_uid);
        kel().Execute("DELETE FROM DO_SAT_Document_Relation WHERE Report_Uid = ?", report_uid);
        if (with)
            with();
    });
    // A document that another request still names keeps its content.
    const auto still_named =
        kel().Query<QString>("SELECT Document_Uid FROM DO_SAT_Document_Relation WHERE Document_Uid IN (?)", uids);
    // Say the request had D1 and D2, and another request links D2: `still_named` holds D2, so only
    // the content of D1 is deleted. This works because the request's own links are already gone.
    QStringList unnamed;
    for (const QString& uid : uids)
        if (std::ranges::find(still_named, uid) == still_named.end())
            unnamed << uid;
    if (!unnamed.isEmpty())
        contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid IN (?)", unnamed);
}

// Reads the `Binary` column of the document's own row, not the contents database.
QByteArray content_text(const QString& document_uid) {
    return kel().Scalar<QByteArray>("SELECT Binary FROM DO_SAT_Document WHERE Document_Uid = ?", document_uid);
}

bool has_content_text(const QString& document_uid) {
    return kel().Exists("SELECT 1 FROM DO_SAT_Document WHERE Document_Uid = ? AND Binary IS NOT NULL", document_uid);
}

// Moves a sent document from its local uid to the server's. The content is copied first and its
// old copy deleted last, so the uid in the row has its content at each point between. If both uids
// are equal, only the row and the link are updated.
void accept_document(const QString& local_uid, const DO_SAT_Document& served, const QString& report_uid) {
    const QString& server_uid = served.Document_Uid;
    if (local_uid != server_uid)
        contents().Execute("INSERT INTO DO_SAT_Binary (SAT_Binary_Uid, Document_uid, Binary) SELECT ?, ?, Binary "
                           "FROM DO_SAT_Binary WHERE Document_uid = ? AND NOT EXISTS (SELECT 1 FROM DO_SAT_Binary "
                           "WHERE Document_uid = ?) LIMIT 1",
                           new_uid(), server_uid, local_uid, server_uid);
    kel().RunInTransaction([&] {
        // A row already stored under the server's uid would clash with the renaming, so it makes
        // way. With equal uids this would delete the very row to be updated, hence the test.
        if (local_uid != server_uid) {
            kel().Execute("DELETE FROM DO_SAT_Document WHERE Document_Uid = ?", server_uid);
            kel().Execute("DELETE FROM DO_SAT_Document_Relation WHERE Document_Uid = ? AND Report_Uid = ?", server_uid,
                          report_uid);
        }
        kel().Execute("UPDATE DO_SAT_Document SET Document_Uid = ?, Pending = 0, Path = NULL, Enabled = ?, "
                      "Changed_at = ? WHERE Document_Uid = ?",
                      server_uid, served.Enabled, served.Changed_at, local_uid);
        // The link's key is built from both uids: document S9 of request R5 gives "S9_R5".
        // `Pending = 1` now queues the link, which `add_document` had held back.
        kel().Execute("UPDATE DO_SAT_Document_Relation SET Document_Uid = ?, Document_SAT_Relation_Uid = ? || '_' || "
                      "Report_Uid, Pending = 1 WHERE Document_Uid = ? AND Report_Uid = ?",
                      server_uid, server_uid, local_uid, report_uid);
    });
    if (local_uid != server_uid)
        contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid = ?", local_uid);
}

// `Downloaded` is set only after the content has been committed, so an interruption leaves the
// document marked as before. If the document's row is gone, the content is stored all the same.
void store_content(const QString& document_uid, const QString& base64) {
    DO_SAT_Binary content;
    content.SAT_Binary_Uid = new_uid();
    content.Document_uid = document_uid;
    content.Binary = base64;
    contents().RunInTransaction([&] {
        contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid = ?", document_uid);
        contents().Insert(content);
    });
    kel().Execute("UPDATE DO_SAT_Document SET Downloaded = 1 WHERE Document_Uid = ?", document_uid);
}

// The list comes from the document rows, so this has to run while they still exist and still carry
// their pending mark.
void delete_unsent_contents() {
    const auto unsent = kel().Query<QString>("SELECT Document_Uid FROM DO_SAT_Document WHERE Pending = 1");
    contents().Execute("DELETE FROM DO_SAT_Binary WHERE Document_uid IN (?)", unsent);
}

} // namespace DAO_SAT_Document

namespace DAO_SAT_Document_Relation {

std::vector<DO_SAT_Document_Relation> Select_SAT_Document_Relations_By_Report_uid(const QString& report_uid) {
    return kel().Query<DO_SAT_Document_Relation>("SELECT * FROM DO_SAT_Document_Relation WHERE Report_Uid = ?",
                                                 report_uid);
}

std::vector<DO_SAT_Document_Relation> Select_Pending_SAT_Document_Relations() {
    return kel().Query<DO_SAT_Document_Relation>("SELECT * FROM DO_SAT_Document_Relation WHERE Pending = 1");
}

int count_pending() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Pending = 1");
}

void Update_Document_Relation_Pending_Status_By_Report_Uid_Document_Uid(const QString& report_uid,
                                                                        const QString& document_uid, int pending) {
    kel().Execute("UPDATE DO_SAT_Document_Relation SET Pending = ? WHERE Report_Uid = ? AND Document_Uid = ?", pending,
                  report_uid, document_uid);
}

} // namespace DAO_SAT_Document_Relation

namespace DAO_SAT_Binary {

// The argument is the document's uid, which is what the query matches, not the content's own key.
std::optional<DO_SAT_Binary> Select_Binary_By_Binary_Uid(const QString& document_uid) {
    return contents().First<DO_SAT_Binary>("SELECT * FROM DO_SAT_Binary WHERE Document_uid = ? LIMIT 1", document_uid);
}

// A row with a null `Binary` counts as no content, and the content itself is not loaded for the
// answer.
bool has_content(const QString& document_uid) {
    return contents().Exists("SELECT 1 FROM DO_SAT_Binary WHERE Document_uid = ? AND Binary IS NOT NULL", document_uid);
}

} // namespace DAO_SAT_Binary
