/*
 * Answers questions about a checklist as a whole, whose parts are reached through separate handles
 * for checklists, file contents, links and pending writes. Uids are therefore read through one
 * handle and passed as a list to a query on the next, instead of being joined in SQL. The unsent
 * counters each cover one part, and the functions below add up those they need. `files_of` reports
 * the state of each content by its uid, and `Set_Checklist_Downloaded` writes such a state back by
 * the same uid.
 */
#include "modules/checklists/queries/dao_cld.h"

#include "core/rows/column_of.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/queries/tables.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

namespace {

// Takes the flag as a member pointer, so that one loaded list can be counted by different flags
// without another query.
template <class Record>
int count_pending(const std::vector<Record>& records, bool Record::* pending) {
    return int(std::ranges::count(records, true, pending));
}

// The unary plus keeps SQLite from using an index on `Binary_uid` for that term, leaving the
// choice to the one on `Pending`.
int unsent_contents(const QStringList& uids) {
    // By the index of unsent files, since the mark lies behind the content in each row.
    return checklist_files_db().Table<DO_Binary>().Where("Pending = 1 AND +Binary_uid IN (?)", uids).Count();
}

int unsent_answers(const QString& header_uid) {
    return checklist_db().Table<DO_CLD_Answer_Row>().Where("Pending = 1 AND Answer_header_uid = ?", header_uid).Count();
}

// Removed photos are included, since their removal has to be uploaded too. The record and its
// content count separately: one photo with both unsent adds 2.
int unsent_photos(const QString& header_uid) {
    using Photo = DO_CLD_Answer_Row_Photo;
    const Answer_Photos photos = DAO_CLD_Answer_Row_Photo::Select_Photos_By_Answer_Header_Uid(header_uid);
    return count_pending(photos, &Photo::Pending) + unsent_contents(column_of(photos, &Photo::Answer_row_photo_uid));
}

// The relation, the description of the picture and its content count separately, so one signature
// with none of them sent adds 3.
int unsent_signature(const QString& header_uid) {
    using Relation = DO_CLD_Header_Signature_Relation;
    const auto relations = checklist_db().Table<Relation>().Where("answer_header_uid = ?", header_uid).ToList();
    const QStringList pictures = column_of(relations, &Relation::binary_uid);
    const auto descriptions =
        checklist_db().Table<DO_CLD_Header_Signature_Metadate>().Where("pending = 1 AND binary_uid IN (?)", pictures);
    return count_pending(relations, &Relation::pending) + descriptions.Count() + unsent_contents(pictures);
}

// A link with both flags set counts twice. A write with a conflict is not counted, so it does not
// keep the total above 0.
int unsent_jobs(const QString& header_uid) {
    const QStringList rows = DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(header_uid);
    const auto links = links_db().Table<DO_Row_Pending_Job>().Where("row_Uid IN (?)", rows).ToList();
    const auto writes = write_db().Table<Pending_Write_Data>().Where("conflict IS NULL AND Row_Uid IN (?)", rows);
    return count_pending(links, &DO_Row_Pending_Job::pending) +
           count_pending(links, &DO_Row_Pending_Job::pending_Cancel) + writes.Count();
}

// The column name becomes part of the SQL text, so it has to be a fixed name such as the literals
// passed below; the uid and the status are bound.
template <class Record>
void set_status(DO_repository::Repository_Status status, const QString& column, const QString& uid) {
    checklist_db().Table<Record>().Where(column + " = ?", uid).Set("Repository_Status = ?", status);
}

} // namespace

namespace DAO_CLD {

int Get_Pending_Elements_From_CLD(const QString& answer_header_uid) {
    return unsent_answers(answer_header_uid) + unsent_photos(answer_header_uid) + unsent_signature(answer_header_uid) +
           unsent_jobs(answer_header_uid);
}

bool has_unsent_answers(const QString& answer_header_uid) {
    const QStringList rows = DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(answer_header_uid);
    // The links are looked up only when the first two counts are 0, since `||` stops at the first
    // true side.
    return unsent_answers(answer_header_uid) + unsent_photos(answer_header_uid) > 0 ||
           !DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Cancel_Pending_By_Rows(rows).empty();
}

// UNION drops duplicates, so a picture used by two rows is one uid and the sizes can be compared:
// 4 records that use 3 different pictures need 3 contents. This relies on a uid having a single
// row in `DO_Binary`. The header uid is passed twice, once for each half of the query.
bool has_all_pictures(const QString& answer_header_uid) {
    const auto uids = checklist_db().Scalar<QStringList>(
        "SELECT Image_uid FROM DO_CLD_Answer_Row_Image WHERE Image_uid <> '' AND " + row_is_of_checklist +
            " UNION SELECT Answer_row_photo_uid FROM DO_CLD_Answer_Row_Photo WHERE Enabled = '1' AND " +
            row_is_of_checklist,
        answer_header_uid, answer_header_uid);
    return checklist_files_db().Table<DO_Binary>().Where("Binary_uid IN (?)", uids).Count() == uids.size();
}

// A turbine with two checklists appears twice, as nothing here removes duplicates.
QStringList Get_MachineCodeForCLDS() {
    return checklist_db().Scalar<QStringList>(
        "SELECT Siteid || '.' || Location FROM DO_CLD_Answer_Header ORDER BY rowid");
}

DO_KEL_Checklist_Group_Repository files_of(const DO_CLD_Answer_Header& header) {
    const QString& uid = header.Answer_header_uid;
    DO_KEL_Checklist_Group_Repository group;
    group.Repository_group_uid = uid;
    group.Repository_group_name = header.Checklist_type_name;
    group.Repository_group_status = header.Repository_Group_Status;
    group.Repository_group_module = DO_repository::Module::CLD;

    // Removed photos are listed as well, unlike in `has_all_pictures`, which asks only for enabled
    // ones. A checklist without a signature simply adds no entry for it.
    auto& files = group.Dic_repositorys_status;
    for (const auto& image : DAO_CLD_Answer_Row_Image::Select_Images_By_Answer_Header_Uid(uid))
        files.emplace(image.Image_uid, image.Repository_Status);
    for (const auto& photo : DAO_CLD_Answer_Row_Photo::Select_Photos_By_Answer_Header_Uid(uid))
        files.emplace(photo.Answer_row_photo_uid, photo.Repository_Status);
    if (const auto signature =
            DAO_CLD_Answer_Header_Signature_Relation::Select_Signature_Relation_By_Answer_Header_Uid(uid))
        files.emplace(signature->binary_uid, signature->repository_status);
    return group;
}

void Set_Checklist_Downloaded(DO_repository::Repository_Status status, const QString& binary_uid,
                              DO_repository::Type type) {
    using enum DO_repository::Type;
    // The type selects both the table and the column that holds the uid; a value outside these
    // three changes nothing.
    switch (type) {
    case IMAGE: return set_status<DO_CLD_Answer_Row_Image>(status, "Image_uid", binary_uid);
    case PHOTO: return set_status<DO_CLD_Answer_Row_Photo>(status, "Answer_row_photo_uid", binary_uid);
    case SIGNATURE: return set_status<DO_CLD_Header_Signature_Relation>(status, "binary_uid", binary_uid);
    }
}

} // namespace DAO_CLD
