/*
 * Downloads the documents in two stages, because the second request is made from the result of the
 * first. tables() offers only the list of documents; once that has been handled, its follow-up
 * starts the critical operations and requests the link tables. The bodies of those link requests
 * name the document ids found in the database at that moment.
 */
#include "modules/documents/download/data_sync_repository.h"

#include "core/app_config.h"
#include "core/json/writer.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/documents/rows/repository_links.h"
#include "net/users/dao_user_auth.h"
#include "sync/download/sync_manager.h"

using namespace Server_Config;

namespace {

// The date goes out empty instead of the query's mark, because the list is fetched whole each
// time. Without a current user, outsource_id is sent as an empty text.
QByteArray list_body(const Page_Query& query) {
    const auto user = DAO_User_Auth::Instance().User();
    return Json::Object()
        .add("user_uid", query.user)
        .add("date", QString())
        .add("outsource_id", user ? user->Empresa_Cod : QString())
        .add("enabled", query.enabled)
        .add("page", query.page)
        .add("page_size", query.page_size)
        .text();
}

} // namespace

Data_Sync_Repository::Data_Sync_Repository() : Data_Sync("Data_Sync_Repository", BV_Module::REP, App_Config::DB_KEL) {}

Table_Downloads Data_Sync_Repository::tables() {
    // link_tables() is called inside the follow-up, not when tables() is built: called earlier, it
    // would name the documents of the previous list and miss the new ones.
    const auto follow_list = [this](const auto&, bool) {
        Sync_Manager::Sync_Master_Data_Module(BV_Module::OPC);
        request_tables(link_tables());
    };
    // The received list is handed to replace_list as a whole, which is why paging is off: a list
    // in parts does not fit a store step that replaces.
    return {Download<DO_KEL_repository>{
        .path = KEL_repository,
        .field = "Repository_id",
        .body = list_body,
        .paged = false,
        .store = [](SQLiteConnection&, auto& list) { DAO_KEL_repository::replace_list(list); },
        .after_page = follow_list}};
}

Table_Downloads Data_Sync_Repository::link_tables() {
    // There may be thousands, and every page of every table names them all.
    Json::Object documents(Json::Nulls::left_out);
    // The ids are read once and shared by all the link tables, so a document stored after this
    // point is not named until link_tables() is called again.
    documents.add("repository_ids", DAO_KEL_repository::linkable_ids());
    // The lambda holds its own copy of the prepared object, as it is called after this function
    // has returned. Each call copies that object again before adding to it, so the date and page
    // of one request do not end up in the next. Here the date is the query's mark, unlike in the
    // list's body.
    const auto body = [documents](const Page_Query& query) {
        return Json::Object(documents)
            .add("date", query.mark)
            .add("enabled", query.enabled)
            .add("page", query.page)
            .add("page_size", query.page_size)
            .text();
    };
    return {
        Download<DO_KEL_deployment_repository>{KEL_deployment_repository, "Repository_deployment_uid", body},
        Download<DO_KEL_machine_repository>{KEL_machine_repository, "Repository_machine_uid", body},
        Download<DO_KEL_system_repository>{KEL_system_repository, "Repository_system_uid", body},
        Download<DO_KEL_subsystem_repository>{KEL_subsystem_repository, "Repository_subsystem_uid", body},
        Download<DO_KEL_machine_template_repository>{KEL_machine_template_repository, "Repository_machine_template_uid",
                                                     body},
        Download<DO_KEL_system_template_repository>{KEL_system_template_repository, "Repository_system_template_uid",
                                                    body},
        Download<DO_KEL_system_template_model_repository>{KEL_system_template_model_repository,
                                                          "Repository_system_template_model_uid", body},
        Download<DO_KEL_subsystem_template_repository>{KEL_subsystem_template_repository,
                                                       "Repository_subsystem_template_uid", body},
        Download<DO_KEL_subsystem_model_repository>{KEL_subsystem_model_repository, "Repository_subsystem_model_uid",
                                                    body},
    };
}
