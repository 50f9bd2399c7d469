/*
 * Keeps the list of documents in DB_KEL, while their contents lie in a second database,
 * DB_Document_Binary. The two are joined by the document id, a number in the list and the same
 * number as decimal text among the contents. Each row also carries two marks of the device,
 * Repository_Status and Pending. Replacing the list takes both marks away with the old rows, so
 * they are put back in the same transaction.
 */
#include "modules/documents/queries/dao_kel_repository.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "sync/binaries/dao_binary.h"

namespace DAO_KEL_repository {
namespace {

using Status = DO_repository::Repository_Status;

Table_Query<DO_KEL_repository> documents() {
    return database(App_Config::DB_KEL).Table<DO_KEL_repository>();
}

/// Those whose confirmation is owed, their contents stored or on their way.
std::vector<int> marked_unconfirmed() {
    return database(App_Config::DB_KEL).Query<int>("SELECT Repository_id FROM DO_KEL_repository WHERE Pending = 1");
}

Table_Query<DO_KEL_repository> not_downloaded() {
    return documents().Where("Repository_Status <> ?", Status::DOWNLOADED);
}

} // namespace

std::optional<DO_KEL_repository> Select_Repository_By_Id(int id) {
    return documents().Where_Key(id).FirstOrDefault();
}

std::optional<DO_KEL_repository> Select_Repository_By_Uid(const QString& uid) {
    return documents().Where("Repository_Uid = ?", uid).FirstOrDefault();
}

std::vector<DO_KEL_repository> Select_Repositorys_By_Ids(const std::vector<int>& ids) {
    return documents().Where("Repository_id IN (?)", ids).ToList();
}

std::vector<DO_KEL_repository> Select_Repository_Downloaded() {
    return documents().Where("Repository_Status = ?", Status::DOWNLOADED).ToList();
}

std::vector<DO_KEL_repository> Select_Repository_Not_Downloaded() {
    return not_downloaded().ToList();
}

int count_not_downloaded() {
    return not_downloaded().Count();
}

// A marked document without stored content is left out here but keeps its mark. With 4 and 9
// marked and only 9 stored the result is 9 alone; 4 joins it once its content arrives.
std::vector<int> unconfirmed_ids() {
    std::vector<int> due = marked_unconfirmed();
    std::erase_if(due,
                  [](int id) { return !DAO_Binary::Has_Binary(QString::number(id), App_Config::DB_Document_Binary); });
    return due;
}

// Counts through the same filter, so the number agrees with what a sender would get from
// unconfirmed_ids; a plain count of Pending rows could be higher.
int count_unconfirmed() {
    return int(unconfirmed_ids().size());
}

void Set_Document_Downloaded(Status status, const QString& binary_uid) {
    Set_Document_Downloaded_By_Uids(status, {binary_uid});
}

// The uids are ids written as text, "42" for row 42; SQLite converts them when it compares them
// with an integer column.
void Set_Document_Downloaded_By_Uids(Status status, const QStringList& binary_uids) {
    documents().Where("Repository_id IN (?)", binary_uids).Set("Repository_Status = ?", status);
}

void Update_Repository_Status_To_Download(int id) {
    documents().Where_Key(id).Set("Repository_Status = ?", Status::DOWNLOADED);
}

void Update_Repository_Pending(bool pending, int id) {
    documents().Where_Key(id).Set("Pending = ?", pending);
}

void Update_Repository_Pending(bool pending, const std::vector<int>& ids) {
    documents().Where("Repository_id IN (?)", ids).Set("Pending = ?", pending);
}

void replace_list(const std::vector<DO_KEL_repository>& list) {
    SQLiteConnection& db = database(App_Config::DB_KEL);
    db.RunInTransaction([&] {
        // Has to be read before the delete, which removes the marks along with the rows. An id
        // that the new list lacks matches no row in the later update and so drops out.
        const auto unconfirmed = marked_unconfirmed();
        documents().Delete();
        db.InsertOrReplaceAll(list);
        Update_Repository_Pending(true, unconfirmed);
        Set_Document_Downloaded_By_Uids(Status::DOWNLOADED,
                                        DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Document_Binary));
    });
}

// IS NOT also lets through the rows where From_cld is NULL; with <> the comparison would yield
// NULL and they would be lost.
std::vector<QString> linkable_ids() {
    return database(App_Config::DB_KEL)
        .Query<QString>("SELECT Repository_id FROM DO_KEL_repository WHERE From_cld IS NOT '1' ORDER BY Repository_id");
}

} // namespace DAO_KEL_repository

std::optional<DO_Binary> DAO_KEL_repository_raw::Select_Repository_Raw_By_Id(int id) {
    return Select_Repository_Raw_By_Uid(QString::number(id));
}

std::optional<DO_Binary> DAO_KEL_repository_raw::Select_Repository_Raw_By_Uid(const QString& binary_uid) {
    return DAO_Binary::Select_Binary_By_Binary_Uid(binary_uid, App_Config::DB_Document_Binary);
}
