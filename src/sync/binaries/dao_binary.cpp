/*
 * Runs the queries on the table of stored files, in whichever database the caller names, and keeps
 * nothing between calls. A shared table query, narrowed by key or condition, serves reads, updates
 * and deletions; SQL is written out where one column is read or a purge needs a compound
 * condition. Errors from the database are not caught here, so they reach the caller.
 */
#include "sync/binaries/dao_binary.h"

#include "db/db_access.h"

namespace DAO_Binary {
namespace {

Table_Query<DO_Binary> binaries(const QString& db) {
    return database(db).Table<DO_Binary>();
}

} // namespace

void Insert_Binary(const DO_Binary& binary, const QString& db) {
    DB_Access::Update_Local_Data(binary, db);
}

bool Has_Binary(const QString& binary_uid, const QString& db) {
    return binaries(db).Where_Key(binary_uid).Any();
}

std::optional<DO_Binary> Select_Binary_By_Binary_Uid(const QString& binary_uid, const QString& db) {
    return database(db).Find<DO_Binary>(binary_uid);
}

std::vector<DO_Binary> Select_Binaries_By_Uids(const QStringList& uids, const QString& db) {
    return binaries(db).Where("Binary_uid IN (?)", uids).ToList();
}

// `Pending` alone decides, so a waiting file of any kind is returned, not just photos.
std::vector<DO_Binary> Select_Photo_Binaries_Pending(const QString& db) {
    return binaries(db).Where("Pending = 1").ToList();
}

QStringList Select_Binary_Uids_By_DataBase(const QString& db) {
    const auto uids = database(db).Query<QString>("SELECT Binary_uid FROM DO_Binary");
    return {uids.begin(), uids.end()};
}

// The content is not read, so a row from here must not go back through `Insert_Binary`: it would
// replace the stored file with one that has no content.
std::vector<DO_Binary> Select_Binarys_By_DataBase(const QString& db) {
    return database(db).Query<DO_Binary>("SELECT Binary_uid FROM DO_Binary");
}

std::vector<DO_Binary> Select_Binarys_By_DataBase2(const QString& db) {
    return binaries(db).ToList();
}

void Update_Binary_Pending_By_Binary_Uid(const QString& binary_uid, bool pending, const QString& db) {
    binaries(db).Where_Key(binary_uid).Set("Pending = ?", pending);
}

void Update_Binary_By_Binary_Uid(const QString& binary_uid, const QByteArray& base64, const QString& db) {
    binaries(db).Where_Key(binary_uid).Set("Binary = ?", base64);
}

void Update_Binary_Uid(const QString& old_binary_uid, const QString& new_binary_uid, const QString& db) {
    binaries(db).Where_Key(old_binary_uid).Set("Binary_uid = ?", new_binary_uid);
}

void Delete_Binary_By_Binary_Uid(const QString& binary_uid, const QString& db) {
    binaries(db).Where_Key(binary_uid).Delete();
}

void Delete_Captured(const QStringList& captured, const QString& db) {
    // The NULL test is needed because `Pending = 0` is not true for NULL in SQL. A row with
    // `Pending` NULL and no user goes only if `captured` names it; one with `Pending` 1 stays even
    // if named.
    database(db).Execute("DELETE FROM DO_Binary WHERE (Pending = 0 OR Pending IS NULL) AND "
                         "((User_Uid IS NOT NULL AND User_Uid <> '') OR Binary_uid IN (?))",
                         captured);
}

void Delete_Binary_Pending(const QString& db) {
    binaries(db).Where("Pending = 1").Delete();
}

void Delete_Binaries_By_Uids(const QStringList& uids, const QString& db) {
    binaries(db).Where("Binary_uid IN (?)", uids).Delete();
}

// `Pending` plays no part, so files still to be uploaded must be in `uids` to survive.
void Delete_Not_In_Binaries_By_Uids(const QStringList& uids, const QString& db) {
    binaries(db).Where("Binary_uid NOT IN (?)", uids).Delete();
}

} // namespace DAO_Binary
