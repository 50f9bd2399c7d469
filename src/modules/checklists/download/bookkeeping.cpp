/*
 * Brings the marks on checklist records into line with what the device holds, using bulk updates
 * on the checklist database. The image, photo and signature marks come from the list of stored
 * binaries. The signature and status marks of a checklist are then derived from those, so they
 * must be updated after them.
 */
#include "modules/checklists/download/bookkeeping.h"

#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "sync/binaries/dao_binary.h"

using enum DO_repository::Repository_Status;

namespace {

// `IS NOT` also matches a null status, which `<>` would pass over. The column name becomes part of
// the SQL text, so it must be a fixed name from the code.
template <class Record>
void mark_stored_contents(const QString& content_column) {
    const QStringList stored = DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Checklist_Binary);
    checklist_db()
        .Table<Record>()
        .Where("Repository_Status IS NOT ? AND " + content_column + " IN (?)", DOWNLOADED, stored)
        .Set("Repository_Status = ?", DOWNLOADED);
}

auto headers() {
    return checklist_db().Table<DO_CLD_Answer_Header>();
}

} // namespace

namespace Checklist_Bookkeeping {

void Update_Checklist_Image_Downloaded() {
    mark_stored_contents<DO_CLD_Answer_Row_Image>("Image_uid");
}

void Update_Checklist_Photo_Downloaded() {
    mark_stored_contents<DO_CLD_Answer_Row_Photo>("Answer_row_photo_uid");
}

void Update_Checklist_Signature_Downloaded() {
    mark_stored_contents<DO_CLD_Header_Signature_Relation>("binary_uid");
}

// If row B names row A in `Dependence_answer_row_uid`, A gets the mark. Comparing with `> ''`
// leaves out both null and empty references. Marks are only set here, not taken back.
void Update_Has_Dependencies() {
    checklist_db().Execute("UPDATE DO_CLD_Answer_Row SET Has_dependencies = 1 WHERE Has_dependencies IS NOT 1 AND"
                           " Answer_row_uid IN (SELECT Dependence_answer_row_uid FROM DO_CLD_Answer_Row"
                           " WHERE Dependence_answer_row_uid > '')");
}

// A pending signature counts as well, even when its content is not marked as downloaded.
void Update_Checklist_Header_Signature_Realized() {
    headers()
        .Where("Answer_header_uid IN (SELECT answer_header_uid FROM DO_CLD_Header_Signature_Relation"
               " WHERE repository_status = ? OR pending = 1)",
               DOWNLOADED)
        .Set("Signature_Realized = 1");
}

// One image or photo without the downloaded mark makes the whole checklist NOT_DOWNLOADED; a
// checklist without either counts as DOWNLOADED. Signatures play no part. The first two values
// fill the comparisons, the last two the outcomes.
void Update_Checklist_Status() {
    checklist_db().Execute(
        "UPDATE DO_CLD_Answer_Header SET Repository_Group_Status = CASE WHEN Answer_header_uid IN ("
        " SELECT Answer_header_uid FROM DO_CLD_Answer_Row WHERE Answer_row_uid IN ("
        "  SELECT Answer_row_uid FROM DO_CLD_Answer_Row_Image WHERE Repository_Status IS NOT ? UNION"
        "  SELECT Answer_row_uid FROM DO_CLD_Answer_Row_Photo WHERE Repository_Status IS NOT ?)) THEN ? ELSE ? END",
        DOWNLOADED, DOWNLOADED, NOT_DOWNLOADED, DOWNLOADED);
}

void Set_Checklist_Downloaded(const QString& checklist_uid) {
    headers().Where_Key(checklist_uid).Set("Repository_Group_Status = ?", DOWNLOADED);
}

} // namespace Checklist_Bookkeeping
