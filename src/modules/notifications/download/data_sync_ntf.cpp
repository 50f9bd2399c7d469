/*
 * Downloads two tables, the communications and their documents, and hands each page to the DAO to
 * store. Once both are in, the closing work brings them into line with each other, and the
 * observing screen is told if a page brought communications.
 */
#include "modules/notifications/download/data_sync_ntf.h"

#include "core/app_config.h"
#include "modules/notifications/queries/dao_kel_notification.h"

using namespace DAO_KEL_Notification;

Data_Sync_NTF::Data_Sync_NTF() : Data_Sync("Data_Sync_NTF", BV_Module::NTF, App_Config::DB_KEL) {}

Table_Downloads Data_Sync_NTF::tables() {
    // The object is a singleton that outlives a download, so the flag of the last run has to be
    // cleared before pages arrive.
    update_ = false;
    return {
        Download<DO_KEL_notification>{
            .path = Server_Config::Get_Notificaciones,
            .field = "Communication_uid",
            .store = [](SQLiteConnection&, Communications& page) { store_communications(page); },
            .after_page = [this](const Communications& page, bool) { update_ |= !page.empty() && observing_screen_; }},
        Download<DO_KEL_notification_Document>{
            .path = Server_Config::Get_Documentos_Notificaciones,
            .field = "Document_uid",
            .store = [](SQLiteConnection&, const auto& page) { store_documents(page); }},
    };
}

void Data_Sync_NTF::Register_As_Observer_NTF_Downloaded(QObject* screen, On_Downloaded_NTF callback) {
    Instance().observing_screen_ = screen;
    Instance().observer_ = owned(screen, std::move(callback));
}

// Not before the end, since a document may well arrive ahead of its communication.
std::function<void(SQLiteConnection&)> Data_Sync_NTF::closing_work() {
    return [](SQLiteConnection&) { reconcile_documents(); };
}

void Data_Sync_NTF::on_completed() {
    // Calls a copy, so the callback may register another observer without destroying the function
    // that is running.
    if (const On_Downloaded_NTF tell = observer_; tell && update_)
        tell();
}
