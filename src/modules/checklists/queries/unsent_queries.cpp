/*
 * Stores new photos and signatures, and lists, counts and updates what has still to be uploaded.
 * Records and contents are in two files, so store_with_contents marks the contents, writes them,
 * and then commits the records together with the removal of the marks. Pending pictures are told
 * from photos by the uids in the signature relations. A picture that loses its relation to a new
 * signature gets a blank description, by which delete_stray_pictures finds it.
 */
#include "modules/checklists/queries/unsent_queries.h"

#include "core/rows/column_of.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rows/reference_files.h"
#include "sync/binaries/dao_binary.h"

namespace Unsent_Checklists {
namespace {

template <class Record>
auto pending() {
    return checklist_db().Table<Record>().Where("Pending = 1");
}

// Without the NULL test, a single NULL in the list would keep NOT IN from being true, and neither
// photos nor strays would be found.
const QString pictures_of_signatures =
    "SELECT binary_uid FROM DO_CLD_Header_Signature_Relation WHERE binary_uid IS NOT NULL";

// The test is joined into the SQL, so it must be IN or NOT IN. With A, B and C pending and B in a
// relation, IN gives B, and NOT IN gives A and C. The unary plus keeps SQLite from using an index
// on Binary_uid for it.
QStringList files_where(const QString& test) {
    const auto pictures = checklist_db().Query<QString>(pictures_of_signatures);
    return checklist_files_db().Scalar<QStringList>(
        "SELECT Binary_uid FROM DO_Binary WHERE Pending = 1 AND +Binary_uid " + test + " (?) ORDER BY rowid", pictures);
}

void mark_as_stray(const QString& binary_uid) {
    Description mark;
    mark.binary_uid = binary_uid;
    checklist_db().InsertOrReplace(mark);
}

/// Its failure is already in the log, and must not hide the outcome.
void tidy_up(const std::function<void()>& work) {
    try {
        work();
    } catch (const SQLite_Error&) {
    }
}

/// The contents are marked as left before they are written, and the mark goes with the records: contents whose records
/// the disk refuses go now, or with the next download.
void store_with_contents(const std::vector<DO_Binary>& contents, const std::function<void()>& store_records) {
    const QStringList uids = column_of(contents, &DO_Binary::Binary_uid);
    checklist_db().RunInTransaction([&] { DAO_CLD_Delete::Leave_Contents(uids); });
    try {
        checklist_files_db().InsertOrReplaceAll(contents);
        checklist_db().RunInTransaction([&] {
            store_records();
            checklist_db().Table<DO_CLD_Content_Left>().Where("binary_uid IN (?)", uids).Delete();
        });
    } catch (const SQLite_Error&) {
        // Contents that a stored record already names survive this and lose just their mark.
        tidy_up([&] { DAO_CLD_Delete::Delete_Contents_Left(uids); });
        throw;
    }
}

} // namespace

int count_answers() {
    return pending<DO_CLD_Answer_Row>().Count();
}

int count_photos() {
    return pending<DO_CLD_Answer_Row_Photo>().Count();
}

int count_files() {
    return checklist_files_db().Table<DO_Binary>().Where("Pending = 1").Count();
}

// A new signature with both records pending counts as two here, and its pending picture once more
// in count_files.
int count_signature_records() {
    return pending<Relation>().Count() + pending<Description>().Count();
}

int count_headers() {
    return checklist_db().Table<DO_CLD_Answer_Header>().Where("Pending_delete = 1 OR Pending_close = 1").Count();
}

QStringList files() {
    return checklist_files_db().Scalar<QStringList>(
        "SELECT Binary_uid FROM DO_Binary WHERE Pending = 1 ORDER BY rowid");
}

QStringList signature_files() {
    return files_where("IN");
}

QStringList photo_files() {
    return files_where("NOT IN");
}

std::vector<Relation> relations() {
    return pending<Relation>().ToList();
}

std::vector<Description> descriptions() {
    return pending<Description>().ToList();
}

void store_photos(const Answer_Photos& photos, const std::vector<DO_Binary>& contents,
                  const std::function<void()>& along) {
    store_with_contents(contents, [&] {
        checklist_db().InsertOrReplaceAll(photos);
        along();
    });
}

void store_signature(const Relation& relation, const Description& description, const DO_Binary& picture) {
    const auto earlier = checklist_db().Table<Relation>().Where("answer_header_uid = ?", relation.answer_header_uid);
    const QStringList earlier_pictures = column_of(earlier.ToList(), &Relation::binary_uid);
    mark_as_stray(picture.Binary_uid);
    store_with_contents({picture}, [&] {
        // Comes before the new relation is stored: the condition goes by checklist, and would
        // delete that one too.
        earlier.Delete();
        std::ranges::for_each(earlier_pictures, mark_as_stray);
        checklist_db().InsertOrReplace(relation);
        // Comes after the stray marks, as it has to replace the one set for this picture above.
        checklist_db().InsertOrReplace(description);
        DAO_CLD_Answer_Header::Update_Header_Signature_Realized_Status(true, relation.answer_header_uid);
    });
    // The signature is committed by now, so a failure here just leaves strays for a later call.
    tidy_up(delete_stray_pictures);
}

void delete_stray_pictures() {
    const auto strays =
        checklist_db().Table<Description>().Where("pending = 0 AND binary_uid NOT IN (" + pictures_of_signatures + ")");
    const QStringList uids = column_of(strays.ToList(), &Description::binary_uid);
    if (uids.isEmpty())
        return;
    // The contents go first: if that fails, the descriptions stay and still point to them.
    DAO_Binary::Delete_Binaries_By_Uids(uids, App_Config::DB_Checklist_Binary);
    strays.Delete();
}

void store_ending(const DO_CLD_Answer_Header& header) {
    checklist_db()
        .Table<DO_CLD_Answer_Header>()
        .Where_Key(header.Answer_header_uid)
        .Set("Pending_close = ?, Pending_delete = ?, Answer_header_status_uid = ?, Accomplished_date = ?, User = ?",
             header.Pending_close, header.Pending_delete, header.Answer_header_status_uid, header.Accomplished_date,
             header.User);
}

void rename_signature_records(const QString& old_binary_uid, const QString& new_binary_uid) {
    checklist_db().RunInTransaction([&] {
        DAO_CLD_Answer_Header_Signature_Relation::Update_Header_Signature_Relation(old_binary_uid, new_binary_uid);
        // OR REPLACE lets the renamed description take the place of one already stored under the
        // new uid.
        checklist_db().Execute("UPDATE OR REPLACE DO_CLD_Header_Signature_Metadate SET binary_uid = ?"
                               " WHERE binary_uid = ? AND pending = 1",
                               new_binary_uid, old_binary_uid);
        // Has to be last: the blank description would replace the pending one, and the update
        // above would find nothing to rename.
        mark_as_stray(old_binary_uid);
    });
}

void replace_relation(const Relation& relation) {
    if (checklist_db().Table<Relation>().Where_Key(relation.answer_header_signature_uid).Any())
        checklist_db().InsertOrReplace(relation);
}

void replace_description(const QString& old_binary_uid, const Description& description) {
    const QStringList either{old_binary_uid, description.binary_uid};
    checklist_db().RunInTransaction([&] {
        // The number deleted tells whether there was one to replace. After a rename from A to B
        // there can be two, the mark under A and the description under B, and both give way to
        // one.
        if (checklist_db().Table<Description>().Where("binary_uid IN (?)", either).Delete() > 0)
            checklist_db().InsertOrReplace(description);
    });
}

} // namespace Unsent_Checklists
