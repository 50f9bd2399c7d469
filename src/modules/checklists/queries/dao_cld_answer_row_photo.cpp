/*
 * Keeps the records of the photos attached to answers. A record lies in the checklist database and
 * its content in the files database, under the same uid, so a question about both takes two
 * queries that are matched in memory. Removing a photo only marks it as disabled and pending,
 * which leaves a record from which the removal can be uploaded; the delete functions drop the
 * record itself.
 */
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"

#include "core/rows/column_of.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/tables.h"
#include "sync/binaries/dao_binary.h"

namespace {

auto photos() {
    return checklist_db().Table<DO_CLD_Answer_Row_Photo>();
}
auto photos_of(const QStringList& row_uids) {
    return photos().Where("Answer_row_uid IN (?)", row_uids);
}
// `Enabled` is handled as text, '1' or '0', unlike the numeric `Pending`.
auto enabled_of(const QStringList& row_uids) {
    return photos_of(row_uids).Where("Enabled = '1'");
}

QStringList uids_of(const Answer_Photos& list) {
    return column_of(list, &DO_CLD_Answer_Row_Photo::Answer_row_photo_uid);
}

/// Stores them as removed by that user, to be uploaded.
template <class Photos>
void set_removed(Photos&& photos, const QString& user_uid) {
    // One statement sets the three columns, so a photo is never disabled without also being queued
    // and given its user.
    photos.Set("Enabled = '0', Pending = 1, User_Uid = ?", user_uid);
}

} // namespace

namespace DAO_CLD_Answer_Row_Photo {

std::optional<DO_CLD_Answer_Row_Photo> Select_Photo_By_Image_Uid(const QString& photo_uid) {
    return photos().Where_Key(photo_uid).FirstOrDefault();
}

Answer_Photos Select_Photos_By_Answer_Row_Uid(const QString& answer_row_uid) {
    return photos_of({answer_row_uid}).ToList();
}

Answer_Photos Select_Photos_By_Answer_Rows(const QStringList& answer_row_uids) {
    return photos_of(answer_row_uids).ToList();
}

Answer_Photos Select_Photos_By_Answer_Header_Uid(const QString& answer_header_uid) {
    return photos().Where(row_is_of_checklist, answer_header_uid).ToList();
}

Answer_Photos enabled_photos_of(const QString& answer_row_uid) {
    return enabled_of({answer_row_uid}).ToList();
}

Answer_Photos Select_Photos_Pending() {
    return photos().Where("Pending = 1").ToList();
}

Answer_Photos Select_Photos_Pending_By_Answer_Rows(const QStringList& answer_row_uids) {
    return photos_of(answer_row_uids).Where("Pending = 1").ToList();
}

Answer_Photos Select_Answer_Row_Photo_Not_Downloaded() {
    return photos().Where("Repository_Status <> ?", DO_repository::Repository_Status::DOWNLOADED).ToList();
}

// Uses the same condition as the list above; change both together, or the count will not match it.
int count_not_downloaded() {
    return photos().Where("Repository_Status <> ?", DO_repository::Repository_Status::DOWNLOADED).Count();
}

std::optional<DO_Binary> Select_Binary_By_Answer_Row_Photo_Uid(const QString& photo_uid) {
    return DAO_Binary::Select_Binary_By_Binary_Uid(photo_uid, App_Config::DB_Checklist_Binary);
}

// Returns the rows that have at least one enabled photo whose content is on the device. If R1 has
// P1 with content and P2 without, and R2 has only P3 without, the result is R1 alone.
QSet<QString> rows_with_photo(const QStringList& answer_row_uids) {
    const Answer_Photos enabled = enabled_of(answer_row_uids).ToList();
    // Without enabled photos there is nothing to look up, so the second database is not asked.
    if (enabled.empty())
        return {};
    const auto found = checklist_files_db().Query<QString>("SELECT Binary_uid FROM DO_Binary WHERE Binary_uid IN (?)",
                                                           uids_of(enabled));
    const QSet<QString> contents(found.begin(), found.end());

    QSet<QString> rows;
    for (const DO_CLD_Answer_Row_Photo& photo : enabled) {
        // The set takes a row once, however many of its photos have their content.
        if (contents.contains(photo.Answer_row_photo_uid))
            rows << photo.Answer_row_uid;
    }
    return rows;
}

bool Is_Answer_Row_Photo_By_Answer_Row_Uid(const QString& answer_row_uid) {
    return !rows_with_photo({answer_row_uid}).isEmpty();
}

void Update_CLD_Pending(bool pending, const QString& photo_uid) {
    photos().Where_Key(photo_uid).Set("Pending = ?", pending);
}

// Covers the photos of the row that were removed earlier too: they become pending again under this
// user. The list is read back after the update, so it shows what is stored.
Answer_Photos mark_removed(const QString& answer_row_uid, const QString& user_uid) {
    set_removed(photos_of({answer_row_uid}), user_uid);
    return Select_Photos_By_Answer_Row_Uid(answer_row_uid);
}

Answer_Photos withdraw_photos(const QStringList& answer_row_uids, const QString& user_uid) {
    Answer_Photos withdrawn;
    // The enabled photos are read first and then updated by their uids, since after the update the
    // `Enabled` condition would no longer find them. The transaction keeps the two steps together,
    // so the returned list matches the photos that were changed.
    checklist_db().RunInTransaction([&] {
        withdrawn = enabled_of(answer_row_uids).ToList();
        set_removed(photos().Where("Answer_row_photo_uid IN (?)", uids_of(withdrawn)), user_uid);
    });
    // The copies were read before the update, so they are given the same three values by hand.
    // Keep this in line with `set_removed`, or callers will get records that differ from the
    // table.
    for (DO_CLD_Answer_Row_Photo& photo : withdrawn) {
        photo.Enabled = "0";
        photo.Pending = true;
        photo.User_Uid = user_uid;
    }
    return withdrawn;
}

void Delete_Photo_By_answer_row_photo_uid(const QString& photo_uid) {
    photos().Where_Key(photo_uid).Delete();
}

// Pending records stay, including removals that have not been uploaded yet.
void Delete_Not_Pending_Answer_Row_Photo() {
    photos().Where("Pending = 0").Delete();
}

// Empties only the lists held in memory; no table is touched.
void Delete_Photos_Lst() {
    Shared::lst_CLD_Documents_Binary.clear();
    Shared::lst_CLD_Photos.clear();
    Shared::lst_CLD_Documents_Remove.clear();
}

} // namespace DAO_CLD_Answer_Row_Photo
