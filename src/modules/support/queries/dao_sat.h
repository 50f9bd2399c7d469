#pragma once

#include "modules/support/rows/do_sat.h"

#include <QVariantMap>

#include <memory>
#include <vector>

class SQLiteConnection;

/// The requests and their closing answers, in "DB_KEL.db". Rows come in stored order; what is not found is null.
namespace DAO_SAT {

using Requests = std::vector<std::shared_ptr<DO_SAT>>;

Requests Select_SAT();
/// Not yet sent.
Requests Select_SAT_Open();
/// Sent, and not left out by the server. `Disabled_by_user` 0, null and '' are alike.
Requests Select_SAT_Close();
/// To be created on the server: 'Pending', and no comment waiting.
Requests Select_SAT_Pending();
/// With a comment to send, whatever their state.
Requests Select_SAT_Update_Pending();
/// Removed by the user, the removal still to send.
Requests Select_Pending_Disabled_SAT();
std::vector<DO_SAT_Feedback> Select_SAT_Feedback();

std::shared_ptr<DO_SAT> Select_SAT_By_Report_Uid(const QString& report_uid);
QString Select_SAT_Status_Name(const QString& status_uid);
QString Select_SAT_Type_Uid(const QString& type_name);

/// The requests of a selection of the structure filter: a level's key to its `_id`, -1 where it is not chosen. Only the
/// wind farm, turbine, turbine template, system template and subsystem template count.
Requests Select_Filter_All_SAT(const QVariantMap& selection);

/// One column of one request. The column is one of the row's, chosen by the caller; only the value is bound.
void Update_SAT(const QString& column, const QString& value, const QString& report_uid);
void Update_SAT(const QString& column, int value, const QString& report_uid);

/// A new request, not yet sent, in the pending status.
void Insert_New_SAT(const QString& report_uid);
void Insert_SAT_Feedback(const DO_SAT_Feedback& feedback);
/// The row alone; its documents are deleted apart.
void Delete_SAT(const QString& report_uid);
void Delete_SAT_Feedback(const QString& report_uid);

/// The server's row of an accepted request, whole.
void store_accepted(const DO_SAT& request);
/// The server is found to hold the request's waiting comment already: it leaves the outbox, and the request takes the
/// server's notes. Nothing when another comment has taken its place meanwhile.
void take_comment(const QString& report_uid, const QString& comment, const QString& notes);
/// The request with its documents, links and contents.
void remove_request(const QString& report_uid);

/// The drafts: not yet sent.
int count_open();
// How many there are of each kind of unsent work; none is read.
int count_pending();
int count_comments();
int count_removals();
int count_feedback();

/// How a page of downloaded requests is stored: the rows replace those of the device, except that a comment or a
/// removal still to be sent keeps its text, its marks, who made it and its state, and that a request whose creation
/// has not been answered is left as it is, for the resend's answer to complete. Then every request without a state is
/// taken for a sent one.
void store_downloaded(SQLiteConnection& db, std::vector<DO_SAT>& rows);

} // namespace DAO_SAT

namespace DAO_Sat_Types {
std::vector<DO_SAT_Types> Get_Types();
QString Get_Type_Data_From_Type_uid(const QString& type_uid);
std::optional<DO_SAT_Types> Get_Type_From_Type_uid(const QString& type_uid);
QString Get_Type_Uid_From_Type_Data(const QString& type_name);
} // namespace DAO_Sat_Types

namespace DAO_SAT_Status {
std::vector<DO_SAT_Status> Select_All();
} // namespace DAO_SAT_Status

namespace DAO_SAT_Email {
void Delete_SAT_Email_By_Uid(const QString& report_uid);
void store(const DO_SAT_Email& email);
int count_pending();
std::vector<DO_SAT_Email> Select_Pending();
} // namespace DAO_SAT_Email

namespace DAO_SAT_Email_Address {
std::vector<DO_SAT_Email_Address> Select_SAT_Email_Address_By_Type_Uid(const QString& type_uid);
} // namespace DAO_SAT_Email_Address

namespace DAO_SAT_Pdf {
void Insert_SAT_Pdf(const QString& base64, const QString& report_uid);
} // namespace DAO_SAT_Pdf
