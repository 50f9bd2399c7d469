/*
 * Reads and writes the support requests and the small tables around them, all through `kel()`.
 * What a request still has to send is spread over its columns: `Delivery_status` is 'Open',
 * 'Pending' or 'Close', while `Update_sat_pending` and `Disable_pending_send` mark a waiting
 * comment or removal. The selects, the counts and `store_downloaded` test the same combinations,
 * so a change to one has to reach the others, and the unsent query beside the document queries
 * too. Deleting a whole request is shared with `DAO_SAT_Document`, which owns the transaction.
 */
#include "modules/support/queries/dao_sat.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/rows/column_of.h"
#include "core/shared.h"
#include "db/db_access.h"
#include "modules/support/queries/dao_sat_document.h"

#include <QHash>

namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

QString utc_now_to_the_second() {
    return Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss");
}

// Pairs a key of the filter's selection with its column in `DO_SAT`. The column is spliced into
// the SQL text, so it has to come from this constant table and not from the selection.
struct Level_Column {
    const char* key;
    const char* column;
};

// In the order in which the condition names them.
constexpr Level_Column filtered_levels[] = {
    {"deployment", "Deployment_id"},
    {"machine", "Machine_id"},
    {"machine_template", "Machine_template_id"},
    {"system_template", "System_template_id"},
    {"subsystem_template", "Subsystem_template_id"},
};

} // namespace

namespace DAO_SAT {

Requests Select_SAT() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT");
}

Requests Select_SAT_Open() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE Delivery_status = 'Open'");
}

Requests Select_SAT_Close() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE Delivery_status = 'Close' AND (Disabled_by_user = 0 "
                                      "OR Disabled_by_user IS NULL OR Disabled_by_user = '')");
}

// `Update_sat_pending` tells a creation from a comment: a 'Pending' row with the mark at 1 belongs
// to `Select_SAT_Update_Pending`, so no request is in both lists. `count_pending` and the
// `unanswered` query in `store_downloaded` repeat this condition.
Requests Select_SAT_Pending() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE Delivery_status = 'Pending' AND "
                                      "(Update_sat_pending = 0 OR Update_sat_pending IS NULL)");
}

Requests Select_SAT_Update_Pending() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE Update_sat_pending = 1");
}

Requests Select_Pending_Disabled_SAT() {
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE Disable_pending_send = 1");
}

std::vector<DO_SAT_Feedback> Select_SAT_Feedback() {
    return kel().Query<DO_SAT_Feedback>("SELECT * FROM DO_SAT_Feedback");
}

std::shared_ptr<DO_SAT> Select_SAT_By_Report_Uid(const QString& report_uid) {
    return kel().Find_Shared<DO_SAT>(report_uid);
}

QString Select_SAT_Status_Name(const QString& status_uid) {
    return kel().Scalar<QString>("SELECT Status_name FROM DO_SAT_Status WHERE Status_uid = ?", status_uid);
}

QString Select_SAT_Type_Uid(const QString& type_name) {
    return DAO_Sat_Types::Get_Type_Uid_From_Type_Data(type_name);
}

// Builds one equality per chosen level and joins them with AND. A selection of deployment 12 and
// machine -1 gives `WHERE Deployment_id = ?` with 12 bound; with nothing chosen there is no WHERE
// at all.
Requests Select_Filter_All_SAT(const QVariantMap& selection) {
    QStringList terms;
    Sql_Arguments values;
    for (const Level_Column& level : filtered_levels) {
        // A missing key reads as -1, so it counts as not chosen. A value that is no number
        // converts to 0 and does filter, on 0.
        const QVariant value = selection.value(level.key, -1);
        if (value.toLongLong() == -1)
            continue;
        // Terms and values grow together, so that each `?` meets the value of its own column.
        terms << QString(level.column) + " = ?";
        values.emplace_back(value.toLongLong());
    }
    if (terms.isEmpty())
        return Select_SAT();
    return kel().Query_Shared<DO_SAT>("SELECT * FROM DO_SAT WHERE " + terms.join(" AND "), values);
}

// SQL cannot bind a column name, hence the splice; the double quotes mark it as an identifier. An
// unknown `report_uid` changes no row.
void Update_SAT(const QString& column, const QString& value, const QString& report_uid) {
    kel().Execute(QString("UPDATE DO_SAT SET \"%1\" = ? WHERE Report_uid = ?").arg(column), value, report_uid);
}

void Update_SAT(const QString& column, int value, const QString& report_uid) {
    kel().Execute(QString("UPDATE DO_SAT SET \"%1\" = ? WHERE Report_uid = ?").arg(column), value, report_uid);
}

// The state 'Open' keeps the new row out of every list of work to send until something changes it.
// This is a plain insert, not a replacement, so the uid has to be new.
void Insert_New_SAT(const QString& report_uid) {
    DO_SAT request;
    request.Report_uid = report_uid;
    request.Created_at = utc_now_to_the_second();
    request.Delivery_status = "Open";
    request.Status_uid = Shared::Pendiente_Uid;
    kel().Insert(request);
}

void Insert_SAT_Feedback(const DO_SAT_Feedback& feedback) {
    kel().InsertOrReplace(feedback);
}

void Delete_SAT(const QString& report_uid) {
    kel().Execute("DELETE FROM DO_SAT WHERE Report_uid = ?", report_uid);
}

void Delete_SAT_Feedback(const QString& report_uid) {
    kel().Execute("DELETE FROM DO_SAT_Feedback WHERE Report_uid = ?", report_uid);
}

// A replacement takes every column from `request`, so a `Notes_new` or a mark that the stored row
// had survives only if `request` carries it.
void store_accepted(const DO_SAT& request) {
    kel().InsertOrReplace(request);
}

// Test and change are one statement, so no newer comment can slip in between. If "a" was sent and
// the row now holds "b", `Notes_new = 'a'` matches nothing and "b" stays waiting with its mark.
void take_comment(const QString& report_uid, const QString& comment, const QString& notes) {
    kel().Execute("UPDATE DO_SAT SET Notes = ?, Notes_new = NULL, Update_sat_pending = 0, Delivery_status = 'Close' "
                  "WHERE Report_uid = ? AND Update_sat_pending = 1 AND Notes_new = ?",
                  notes, report_uid, comment);
}

// `Delete_SAT` runs inside the transaction that deletes the documents and links, so the request
// does not outlive them or go without them. Contents are removed after it.
void remove_request(const QString& report_uid) {
    DAO_SAT_Document::Delete_SAT_Documents_By_Report_Uid(report_uid, [&] { Delete_SAT(report_uid); });
}

int count_open() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT WHERE Delivery_status = 'Open'");
}

int count_pending() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT WHERE Delivery_status = 'Pending' AND "
                             "(Update_sat_pending = 0 OR Update_sat_pending IS NULL)");
}

int count_comments() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT WHERE Update_sat_pending = 1");
}

int count_removals() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT WHERE Disable_pending_send = 1");
}

int count_feedback() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Feedback");
}

// Works on the connection it is given, in this order: find the stored rows with local work, carry
// that work into the page, drop the unanswered creations, then write. Both queries must come
// before the write, which would overwrite what they look for.
void store_downloaded(SQLiteConnection& db, std::vector<DO_SAT>& rows) {
    const auto uids = column_of(rows, &DO_SAT::Report_uid);
    // A creation that the server took but whose answer was lost: only that answer makes the mail owed, so the
    // download must not pass the request for a sent one.
    const auto unanswered = db.Query<QString>("SELECT Report_uid FROM DO_SAT WHERE Report_uid IN (?) AND "
                                              "Delivery_status = 'Pending' AND "
                                              "(Update_sat_pending = 0 OR Update_sat_pending IS NULL)",
                                              uids);
    // Has to stay unchanged while `stored` is in use, since the hash keeps pointers to its
    // elements.
    const auto waiting = db.Query<DO_SAT>("SELECT * FROM DO_SAT WHERE Report_uid IN (?) AND "
                                          "(Update_sat_pending = 1 OR Disable_pending_send = 1)",
                                          uids);
    QHash<QString, const DO_SAT*> stored;
    for (const DO_SAT& row : waiting)
        stored.insert(row.Report_uid, &row);
    for (DO_SAT& row : rows) {
        // Null for a request without local work: the server's row is then taken as it came.
        const DO_SAT* own = stored.value(row.Report_uid);
        if (!own)
            continue;
        // The other columns stay the server's. A request with comment "x" waiting thus gets fresh
        // `Notes`, yet keeps "x" in `Notes_new` and its mark at 1, so the comment is still sent.
        row.Notes_new = own->Notes_new;
        row.Update_sat_pending = own->Update_sat_pending;
        row.Disable_pending_send = own->Disable_pending_send;
        row.Changed_By = own->Changed_By;
        row.Delivery_status = own->Delivery_status;
    }
    // Rows are copied into a second list, which leaves the page itself complete for the caller. A
    // request that is unanswered is dropped here even if the loop above has merged its removal
    // mark.
    std::vector<DO_SAT> stored_rows;
    for (const DO_SAT& row : rows)
        if (std::ranges::find(unanswered, row.Report_uid) == unanswered.end())
            stored_rows.push_back(row);
    db.InsertOrReplaceAll(stored_rows);
    // Runs after the write because it is meant for rows that just came in without a state; without
    // one, `Select_SAT_Close` would not show them. It covers the whole table, not just this page.
    db.Execute("UPDATE DO_SAT SET Delivery_status = 'Close' WHERE Delivery_status IS NULL");
}

} // namespace DAO_SAT

namespace DAO_Sat_Types {

std::vector<DO_SAT_Types> Get_Types() {
    return kel().Query<DO_SAT_Types>("SELECT * FROM DO_SAT_Types");
}

QString Get_Type_Data_From_Type_uid(const QString& type_uid) {
    return kel().Scalar<QString>("SELECT Type_data FROM DO_SAT_Types WHERE Type_uid = ?", type_uid);
}

std::optional<DO_SAT_Types> Get_Type_From_Type_uid(const QString& type_uid) {
    return kel().Find<DO_SAT_Types>(type_uid);
}

// Looks up by the type's text, the reverse of `Get_Type_Data_From_Type_uid`, and needs an exact
// match.
QString Get_Type_Uid_From_Type_Data(const QString& type_name) {
    return kel().Scalar<QString>("SELECT Type_uid FROM DO_SAT_Types WHERE Type_data = ?", type_name);
}

} // namespace DAO_Sat_Types

namespace DAO_SAT_Status {

std::vector<DO_SAT_Status> Select_All() {
    return kel().Query<DO_SAT_Status>("SELECT * FROM DO_SAT_Status");
}

} // namespace DAO_SAT_Status

namespace DAO_SAT_Email {

void Delete_SAT_Email_By_Uid(const QString& report_uid) {
    kel().Execute("DELETE FROM DO_SAT_Email WHERE report_uid = ?", report_uid);
}

void store(const DO_SAT_Email& email) {
    kel().InsertOrReplace(email);
}

int count_pending() {
    return kel().Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Email WHERE pending = 1");
}

std::vector<DO_SAT_Email> Select_Pending() {
    return kel().Query<DO_SAT_Email>("SELECT * FROM DO_SAT_Email WHERE pending = 1");
}

} // namespace DAO_SAT_Email

namespace DAO_SAT_Email_Address {

std::vector<DO_SAT_Email_Address> Select_SAT_Email_Address_By_Type_Uid(const QString& type_uid) {
    return kel().Query<DO_SAT_Email_Address>("SELECT * FROM DO_SAT_Email_Address WHERE type_uid = ?", type_uid);
}

} // namespace DAO_SAT_Email_Address

namespace DAO_SAT_Pdf {

// The PDF is kept as base64 text in the same database as the requests, and starts out marked as
// not sent.
void Insert_SAT_Pdf(const QString& base64, const QString& report_uid) {
    DO_SAT_Pdf pdf;
    pdf.Report_Uid = report_uid;
    pdf.Binary = base64;
    pdf.SAT_PDF_sended = 0;
    pdf.SAT_date = utc_now_to_the_second();
    kel().Insert(pdf);
}

} // namespace DAO_SAT_Pdf
