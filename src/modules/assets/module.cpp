/*
 * Registers what the assets contribute to the program: tables, two downloaders, a step after login
 * and a migration. Three helpers add the tables. Those of the structure and of the spare parts go
 * through downloaded_table, while the Maximo tables name their database file and their Reset
 * policy one by one. Several index columns are those that the lookups in the queries folder filter
 * by, so the two are best changed together.
 */
#include "modules/assets/module.h"

#include "core/modules.h"
#include "core/shared.h"
#include "db/dao.h"
#include "modules/assets/download/data_sync_kel.h"
#include "modules/assets/download/data_sync_sparepart.h"
#include "modules/assets/rows/do_clasification.h"
#include "modules/assets/rows/do_ds_email.h"
#include "modules/assets/rows/do_inventory.h"
#include "modules/assets/rows/do_kel_sparepart.h"
#include "modules/assets/rows/do_location.h"
#include "modules/assets/rows/do_mates.h"
#include "modules/assets/rows/job_plans.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/assets/rows/sparepart_links.h"
#include "modules/assets/rows/structure.h"
#include "modules/assets/rows/templates.h"
#include "modules/assets/sites/ih_show_sites.h"
#include "modules/assets/tables.h"
#include "net/login/login_steps.h"
#include "net/start_up/migrations.h"
#include "sync/download/sync_manager.h"

namespace {

// An index of two columns lets a join pass through the table, in that direction, without reading its rows.
void add_structure_tables(Modules& modules) {
    modules.add(downloaded_table<DO_KEL_deployment>({"Deployment_uid"}));
    // Machine_uid and Machine_Code are the columns by which asset_lookups finds a single turbine.
    modules.add(
        downloaded_table<DO_KEL_machine>({"Machine_uid", "Machine_Code", "Deployment_id", "Machine_template_id"}));
    // Each string is one index, so a comma inside it makes one index of two columns, not two
    // indexes. The second serves the way from a machine to its template models, the third the way
    // back from a template model to the machines.
    modules.add(downloaded_table<DO_KEL_system>(
        {"System_uid", "Machine_id, System_template_model_id", "System_template_model_id, Machine_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem>(
        {"Subsystem_uid", "System_id, Subsystem_template_model_id", "Subsystem_template_model_id, System_id"}));

    modules.add(downloaded_table<DO_KEL_machine_template>());
    modules.add(downloaded_table<DO_KEL_system_template>());
    modules.add(downloaded_table<DO_KEL_system_template_model>({"System_template_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem_template>());
    modules.add(downloaded_table<DO_KEL_subsystem_model>());
    modules.add(downloaded_table<DO_KEL_subsystem_template_model>({"Subsystem_template_id", "Subsystem_model_id"}));
}

// The first five tables ask for no index of their own here. The five links to templates and models
// each get a pair that starts with the template or model.
void add_sparepart_tables(Modules& modules) {
    modules.add(downloaded_table<DO_KEL_sparepart>());
    modules.add(downloaded_table<DO_KEL_deployment_sparepart>());
    modules.add(downloaded_table<DO_KEL_machine_sparepart>());
    modules.add(downloaded_table<DO_KEL_system_sparepart>());
    modules.add(downloaded_table<DO_KEL_subsystem_sparepart>());
    // The pair is sorted by template first, so it suits a search from a template to its spare
    // parts, and Sparepart_id comes out of the index itself. Swapping the columns would favour the
    // opposite search.
    modules.add(downloaded_table<DO_KEL_machine_template_sparepart>({"Machine_template_id, Sparepart_id"}));
    modules.add(downloaded_table<DO_KEL_system_template_sparepart>({"System_template_id, Sparepart_id"}));
    modules.add(downloaded_table<DO_KEL_system_template_model_sparepart>({"System_template_model_id, Sparepart_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem_template_sparepart>({"Subsystem_template_id, Sparepart_id"}));
    modules.add(downloaded_table<DO_KEL_subsystem_model_sparepart>({"Subsystem_model_id, Sparepart_id"}));
}

// These tables live in the read database, the one that DAO_Clasification, DAO_Location and
// DAO_Master open. Reset::always fits a table only if something can fill it again.
void add_maximo_tables(Modules& modules) {
    const QString& file = Shared::READ_DB_NAME;
    modules.add(table<DO_Technology>(file, Reset::always));
    modules.add(table<DO_SRStatus>(file, Reset::always));
    modules.add(table<DO_Responsable>(file, Reset::always));
    modules.add(table<DO_GenericLoc>(file, Reset::always));
    modules.add(table<DO_SRObjective>(file, Reset::always));
    // Parent carries the searches for children, and the nested ones for grandchildren, in
    // DAO_Clasification.
    modules.add(table<DO_Clasification>(file, Reset::always, {"Parent"}));
    modules.add(table<DO_Inventory>(file, Reset::always, {"Itemnum"}));
    modules.add(table<DO_Jobplan>(file, Reset::always, {"Jpnum"}));
    modules.add(table<DO_Jobmaterial>(file, Reset::always, {"Jpnum"}));
    modules.add(table<DO_Mates>(file, Reset::always));
    modules.add(table<DO_DS_Email>(file, Reset::always));
    // No download fills it, so nothing could bring its rows back.
    modules.add(table<DO_Location>(file, Reset::never, {"Location", "Parent", "Parentid"}));
}

// Touches one table in each of two databases, so each call has to name the file that its table is
// registered in.
void rebuild_mates_and_wind_farms() {
    DAO::Update_Table_Structure<DO_Mates>(Shared::READ_DB_NAME);
    DAO::Update_Table_Structure<DO_KEL_deployment>(App_Config::DB_KEL);
}

} // namespace

void install_assets(Modules& modules) {
    add_structure_tables(modules);
    add_sparepart_tables(modules);
    add_maximo_tables(modules);
    modules.add(downloader<Data_Sync_KEL>(BV_Module::KEL));
    // Data_Sync_Sparepart passes the same BV_Module::SPR to its base, so change both places
    // together.
    modules.add(downloader<Data_Sync_Sparepart>(BV_Module::SPR));
    // The singleton is fetched inside the lambda, so this registration does not itself create
    // IH_Show_Sites; that waits until the step runs.
    modules.add(Login_Continuation{After_Login::site_selection,
                                   [] { IH_Show_Sites::Instance().Get_Windturbines_Permissions(); }});
    modules.add(Version_Migration{Version_Migration::mates_and_machines, rebuild_mates_and_wind_farms});
}
