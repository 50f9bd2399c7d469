/*
 * Describes to the binary downloader how the PDFs of the communications are listed, requested,
 * stored and marked. Document_uid is the thread through it all: it goes into the request and finds
 * the row to mark.
 */
#include "modules/notifications/download/notification_files.h"

#include "core/json/writer.h"
#include "db/dao.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "net/server_config.h"

namespace {

// Lists every document row whatever its status; each is converted to the item type of the download
// manager.
Download_Items all_documents() {
    return download_items<DO_KEL_Notification_Repository>(
        database(App_Config::DB_KEL).Table<DO_KEL_notification_Document>().ToList());
}

Binary_Request Request_Notification_Repository(const QString& uid) {
    return {Server_Config::Get_Binario_Notificacion, Json::Object().add("document_uid", uid).text()};
}

// Gets the uid of the document, not that of its communication.
void mark_downloaded(const QString& uid) {
    DAO_KEL_Notification::Set_Notification_Downloaded(DO_repository::Repository_Status::DOWNLOADED, uid);
}

} // namespace

Binary_Source notification_files() {
    return {
        .module = DO_repository::Module::NOT,
        .database = App_Config::DB_Notification_Binary,
        .items = all_documents,
        .request = Request_Notification_Repository,
        .file_stored = mark_downloaded,
    };
}
