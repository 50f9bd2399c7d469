/*
 * Takes a checklist apart across several databases that no single transaction spans, so the order
 * of the steps matters. Uids and links are read while the records that hold them exist; then the
 * queued writes go, the turbine's jobs, the checklist's own records and finally the links. The
 * transaction that deletes the records also marks their contents, which are in another file, in
 * DO_CLD_Content_Left. The contents are deleted after it, and a mark outlives a failed deletion,
 * so a later call can finish the work.
 */
#include "modules/checklists/queries/dao_cld_delete.h"

#include "core/rows/column_of.h"
#include "modules/checklists/operation_work_orders.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/users/dao_user_auth.h"
#include "sync/binaries/dao_binary.h"

namespace {

// Asked while the header is still stored, so the checklist counts itself: one header on the
// machine means that no other needs the jobs, two mean that they stay. When it belongs to another
// user, what counts is whether the signed-in user has one there.
bool is_last_on_turbine(const DO_CLD_Answer_Header& header, bool of_another_user) {
    using namespace DAO_CLD_Answer_Header;
    if (Operation_Work_Orders::all().contains(header.Workorder_code))
        return false;
    return of_another_user ? Select_Header_By_Machine_And_User(header.Machine_id, DAO_User_Auth::alias()).empty()
                           : Select_Header_By_Machine(header.Machine_id).size() == 1;
}

void discard_writes(const QStringList& row_uids) {
    for (const Pending_Write_Data& write : DAO_Pending::Get_Pending_Write_Data_By_Row_Uids(row_uids)) {
        // Attachments are looked up under the ticket's uid when the write has one, and otherwise
        // under the key of the write itself.
        const QString& owner = write.Ticketuid.isEmpty() ? write.PK : write.Ticketuid;
        Maximo_Write_Requests_Manager::Try_Delete_Request_Blocked_Attach(owner);
        DAO_Attach::Delete_Attach_Write_Data_By_Owner_Id(owner); // also those that Maximo has refused
        Maximo_Write_Requests_Manager::discard(write.PK);
    }
}

/// A job that some write still modifies stays: Maximo's answer to that write is applied to it.
void delete_jobs_of_turbine(const DO_CLD_Answer_Header& header, const QStringList& row_uids) {
    const QStringList linked =
        column_of(DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uids(row_uids), &DO_Row_Pending_Job::ticket_Uid);
    // The writes are in another database, so their tickets are read first and passed as a list.
    // The test also drops NULL, which inside NOT IN would make the condition below match no job.
    const auto being_modified =
        write_db().Query<QString>("SELECT Ticketuid FROM Pending_Write_Data WHERE Ticketuid <> ''");
    read_db().RunInTransaction([&] {
        DAO_Attach::Delete_Attach_Document(linked);
        DAO_Attach::Delete_Attach_Document_Content(linked);
        // Materials go by Ticketid, which is looked up in the job records, so this comes before
        // those are deleted.
        DAO_Pending_Materials::Delete_Materials_By_TicketsID(
            column_of(DAO_Pending::Select_Checklist_Pending_Jobs(linked), &DO_Pending::Ticketid));
        // Chosen by site and location and not by the links, so jobs that this checklist has no
        // link to go as well.
        read_db()
            .Table<DO_Pending>()
            .Where("Siteid = ? AND Location = ?", header.Siteid, header.Location)
            .Where("Ticketuid NOT IN (?)", being_modified)
            .Delete();
    });
}

/// The links are in another file, so they go once the checklist's own records have: a take-off that the disk cuts short
/// before then leaves the checklist whole, with all that its counters are made of, to be taken off again; one cut short
/// after then leaves links that name rows no longer there.
void delete_links(const QStringList& row_uids) try {
    // A failure here is only logged, and Delete_CLD_Local still returns true.
    links_db().RunInTransaction([&] {
        DAO_Row_Pending_Job::Delete_Row_Pending_Job_By_Row_Uid_List(row_uids);
        links_db().Table<DO_Row_Pending_Job_Temporal>().Where("row_Uid IN (?)", row_uids).Delete();
    });
} catch (const SQLite_Error& error) {
    qWarning() << "The links of the checklist removed stay:" << error.what();
}

// Each of the next three deletes records, and returns the uids of the contents that go with them.

QStringList delete_photos(const QString& header_uid) {
    const auto photos = checklist_db().Table<DO_CLD_Answer_Row_Photo>().Where(row_is_of_checklist, header_uid);
    QStringList contents = column_of(photos.ToList(), &DO_CLD_Answer_Row_Photo::Answer_row_photo_uid);
    photos.Delete();
    return contents;
}

QStringList delete_images(const QString& header_uid) {
    const auto images = checklist_db().Table<DO_CLD_Answer_Row_Image>().Where(row_is_of_checklist, header_uid);
    QStringList contents = column_of(images.ToList(), &DO_CLD_Answer_Row_Image::Image_uid);
    images.Delete();
    contents.removeDuplicates();
    // Runs after the deletion, so a uid still found is used by another checklist. If the rows use
    // A, A and B, and another checklist uses B too, the list shrinks to A and B, and then to A.
    contents.removeIf(
        [](const QString& uid) { return DAO_CLD_Answer_Row_Image::Select_Image_By_Image_Uid(uid).has_value(); });
    return contents;
}

// The descriptions go too, so delete_stray_pictures can no longer find these pictures; the uids
// returned here, which the caller marks, are what gets them deleted.
QStringList delete_signatures(const QString& header_uid) {
    using Relation = DO_CLD_Header_Signature_Relation;
    const auto relations = checklist_db().Table<Relation>().Where("answer_header_uid = ?", header_uid);
    const QStringList pictures = column_of(relations.ToList(), &Relation::binary_uid);
    for (const QString& uid : pictures)
        DAO_CLD_Answer_Header_Signature_Metadate::Delete_Header_Signature_Metadate_By_Binary_Uid(uid);
    relations.Delete();
    return checklist_files_db().Scalar<QStringList>(
        "SELECT Binary_uid FROM DO_Binary WHERE Pending = 1 AND Binary_uid IN (?)", pictures);
}

} // namespace

bool DAO_CLD_Delete::Delete_CLD_Local(const QString& answer_header_uid, bool otherUsers, bool deleteHeader) try {
    const auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(answer_header_uid);
    if (!header)
        return false;

    // Taken now, because the links are still to be deleted by these uids when the rows are gone.
    const QStringList row_uids = DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(answer_header_uid);
    discard_writes(row_uids);
    // Needs the header for the count and the links for the tickets, so it comes before either is
    // removed.
    if (is_last_on_turbine(*header, otherUsers))
        delete_jobs_of_turbine(*header, row_uids);
    DAO_CLD_Answer_Header::Delete_Checklist(answer_header_uid, deleteHeader);
    delete_links(row_uids);
    return true;
} catch (const SQLite_Error& error) {
    qWarning("<color=red>ERROR EN ENVIOS - %s </color>", error.what());
    return false;
}

void DAO_CLD_Answer_Header::Delete_Checklist(const QString& answer_header_uid, bool deleteHeader) {
    QStringList contents;
    checklist_db().RunInTransaction([&] {
        // The order in which these three run does not matter, as each deletes from tables of its
        // own.
        contents =
            delete_photos(answer_header_uid) + delete_images(answer_header_uid) + delete_signatures(answer_header_uid);
        checklist_db().Table<DO_CLD_Answer_Row_Repository>().Where(row_is_of_checklist, answer_header_uid).Delete();
        // The rows go after everything that is selected by row_is_of_checklist: that condition
        // looks the rows up, and would match nothing without them.
        DAO_CLD_Answer_Row::Delete_All_Rows_Header(answer_header_uid);
        if (deleteHeader)
            Delete_Header(answer_header_uid);
        DAO_CLD_Delete::Leave_Contents(contents);
    });
    DAO_CLD_Delete::Try_Delete_Contents_Left(contents);
}

void DAO_CLD_Delete::Leave_Contents(const QStringList& binary_uids) {
    for (const QString& uid : binary_uids)
        checklist_db().Execute("INSERT OR IGNORE INTO DO_CLD_Content_Left (binary_uid) VALUES (?)", uid);
}

// An empty list stands for all the marks, while uids that are given but not marked are ignored.
// With A and B marked and B named by a record, the content of A is deleted, B keeps its content,
// and both marks go.
void DAO_CLD_Delete::Delete_Contents_Left(const QStringList& binary_uids) {
    auto& db = checklist_db();
    const QString marks = "SELECT binary_uid FROM DO_CLD_Content_Left";
    const QStringList left = binary_uids.isEmpty()
                                 ? db.Scalar<QStringList>(marks)
                                 : db.Scalar<QStringList>(marks + " WHERE binary_uid IN (?)", binary_uids);
    if (left.isEmpty())
        return;
    const QStringList named = db.Scalar<QStringList>(
        "SELECT Answer_row_photo_uid FROM DO_CLD_Answer_Row_Photo WHERE Answer_row_photo_uid IN (?) "
        "UNION SELECT Image_uid FROM DO_CLD_Answer_Row_Image WHERE Image_uid IN (?) "
        "UNION SELECT binary_uid FROM DO_CLD_Header_Signature_Relation WHERE binary_uid IN (?)",
        left, left, left);
    QStringList unnamed = left;
    unnamed.removeIf([&](const QString& uid) { return named.contains(uid); });
    if (!unnamed.isEmpty())
        DAO_Binary::Delete_Binaries_By_Uids(unnamed, App_Config::DB_Checklist_Binary);
    // Last, so that an error while deleting the contents leaves the marks for another attempt.
    db.Table<DO_CLD_Content_Left>().Where("binary_uid IN (?)", left).Delete();
}

void DAO_CLD_Delete::Try_Delete_Contents_Left(const QStringList& binary_uids) try {
    Delete_Contents_Left(binary_uids);
} catch (const SQLite_Error& error) {
    qWarning() << "The contents of the checklist records removed stay until the next download:" << error.what();
}
