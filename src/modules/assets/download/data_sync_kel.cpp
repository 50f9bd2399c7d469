/*
 * Puts together the list of tables to download, each with its endpoint, a field name and the
 * function that writes its request body. The full list joins fixed entries with the link tables
 * that modules register; a second, shorter run takes only the checklist links and hands them to
 * start_block itself. Limits that arrive are stored first and then copied from the table into a
 * shared setting.
 */
#include "modules/assets/download/data_sync_kel.h"

#include "core/app_config.h"
#include "core/json/writer.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/system/system_queries.h"
#include "modules/assets/rows/structure.h"
#include "modules/assets/rows/templates.h"

using namespace Server_Config;

namespace {

// Null values are left out of the object, so a query with a null mark sends no "changed_at" at
// all.
QByteArray scheme_body(const Page_Query& query) {
    return Json::Object(Json::Nulls::left_out)
        .add("user_uid", query.user)
        .add("changed_at", query.mark)
        .add("enabled", int(query.enabled))
        .add("page", query.page)
        .add("page_size", query.page_size)
        .text();
}

/// Without a mark the server sends every row.
QByteArray whole_table_body(Page_Query query) {
    // The query is a copy, so dropping the mark affects this request alone. A query with `enabled`
    // false keeps its mark.
    if (query.enabled)
        query.mark = QString();
    return scheme_body(query);
}

QByteArray limits_body(const Page_Query& query) {
    return Json::Object().add("changed_at", query.mark).add("enabled", int(query.enabled)).text();
}

// Reads the limit back from the table instead of searching the rows received, so it is found even
// when this download did not bring it. With no such row the shared setting keeps its value.
void apply_limits(const std::vector<DO_Config_File_Size>&, bool) {
    if (const auto limit = DAO_Config_File_Size::Select_File_Size_By_Code("max_size_file_cld"))
        Shared::Config_File_Size_CLD = limit->value;
}

} // namespace

Data_Sync_KEL::Data_Sync_KEL() : Data_Sync("Data_Sync_KEL", BV_Module::KEL, App_Config::DB_KEL) {}

Table_Downloads Data_Sync_KEL::tables() {
    Table_Downloads tables{
        Download<DO_KEL_deployment>{KEL_deployment, "Deployment_uid", scheme_body},
        Download<DO_KEL_machine>{KEL_machine, "Machine_uid", scheme_body},
        Download<DO_KEL_system>{KEL_system, "System_uid", scheme_body},
        Download<DO_KEL_subsystem>{KEL_subsystem, "Subsystem_uid", scheme_body},
        Download<DO_KEL_machine_template>{KEL_machine_template, "Machine_template_uid", scheme_body},
        Download<DO_KEL_system_template>{KEL_system_template, "System_template_uid", scheme_body},
        Download<DO_KEL_system_template_model>{KEL_system_template_model, "System_template_model_uid", scheme_body},
        Download<DO_KEL_subsystem_template>{KEL_subsystem_template, "Subsystem_template_uid", whole_table_body},
        Download<DO_KEL_subsystem_model>{KEL_subsystem_model, "Subsystem_model_uid", scheme_body},
        Download<DO_KEL_subsystem_template_model>{KEL_subsystem_template_model, "Subsystem_template_model_uid",
                                                  scheme_body},
        Download<DO_Config_File_Size>{.path = Config_File_Size,
                                      .field = "config_id",
                                      .body = limits_body,
                                      .paged = false,
                                      .after_page = apply_limits},
    };
    // A module adds its link tables by registering them, with no change here.
    for (const Link_Downloads& links : Modules::all<Link_Downloads>())
        tables.insert(tables.end(), {links.of_operations, links.of_checklists});
    // The body is an empty object: this request sends neither mark nor page.
    tables.push_back(Download<DO_Debug_Handler>{
        .path = Server_Config::Debug_Handler, .body = [](const Page_Query&) { return "{}"; }, .paged = false});
    return tables;
}

void Data_Sync_KEL::Sync_Data_Only_Pending_Jobs(Callbacks callbacks) {
    Table_Downloads tables;
    for (const Link_Downloads& links : Modules::all<Link_Downloads>()) {
        tables.push_back(links.of_checklists);
        // Changes the copy just added, not the registered entry, so tables() still hands out the
        // entry with its own mark.
        tables.back().mark = Mark::never;
    }
    start_block(tables, std::move(callbacks), true);
}

void Data_Sync_KEL::on_progress() {
    // The callback may be unset. It takes the block size first, then the completed requests: 3 of
    // 12 arrive as (12, 3).
    if (on_element_)
        on_element_(float(Sync_Block_Size()), float(Requests_Completed()));
}
