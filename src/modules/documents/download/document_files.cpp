#include "modules/documents/download/document_files.h"

#include "core/json/writer.h"
#include "db/dao.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/documents/rows/do_kel_document_repository.h"
#include "modules/documents/upload/ih_repository_sender.h"
#include "net/server_config.h"
#include "sync/binaries/dao_binary.h"

namespace {

using enum DO_repository::Repository_Status;

Download_Items all_documents() {
    return download_items<DO_KEL_Document_Repository>(
        database(App_Config::DB_KEL)
            .Query<DO_KEL_repository>("SELECT Repository_id, Repository_name, Repository_description, "
                                      "Repository_Status FROM DO_KEL_repository ORDER BY rowid"));
}

/// The confirmation is owed before the content can be stored, so that no stop between the two loses it; it is due
/// once the content is there (`DAO_KEL_repository::unconfirmed_ids`).
Binary_Request Request_Document_Repository(const QString& uid) {
    DAO_KEL_repository::Update_Repository_Pending(true, uid.toInt());
    return {Server_Config::Get_Repository_Raw, Json::Object().add("id", uid).text()};
}

void remove_contents(const QStringList& uids) {
    // In this order, so that no row claims a content that is not there.
    DAO_KEL_repository::Set_Document_Downloaded_By_Uids(NOT_DOWNLOADED, uids);
    DAO_Binary::Delete_Binaries_By_Uids(uids, App_Config::DB_Document_Binary);
}

} // namespace

Binary_Source document_files() {
    return {
        .module = DO_repository::Module::DOC,
        .database = App_Config::DB_Document_Binary,
        .items = all_documents,
        .request = Request_Document_Repository,
        .file_stored = [](const QString& uid) { DAO_KEL_repository::Set_Document_Downloaded(DOWNLOADED, uid); },
        .confirm =
            [](const QString& uid) { IH_Repository_Sender::Instance().Send_Repository_Confirmation({uid.toInt()}); },
        .remove = remove_contents,
    };
}
