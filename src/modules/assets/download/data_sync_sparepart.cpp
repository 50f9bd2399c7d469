/*
 * Describes the spare-part download to the Data_Sync base. The constructor gives the base its
 * name, its module and its database, and tables() gives it one entry per row type, made of a
 * constant from Server_Config, a key name and the shared catalogue_body. Nine entries link spare
 * parts to levels, templates and models of the structure, and the last one holds the spare parts
 * themselves.
 */
#include "modules/assets/download/data_sync_sparepart.h"

#include "core/app_config.h"
#include "modules/assets/rows/do_kel_sparepart.h"
#include "modules/assets/rows/sparepart_links.h"

using namespace Server_Config;

Data_Sync_Sparepart::Data_Sync_Sparepart() : Data_Sync("Data_Sync_Sparepart", BV_Module::SPR, App_Config::DB_KEL) {}

// The ten row types are the same ten that add_sparepart_tables registers in module.cpp, so a type
// added here needs its table there too. The links are keyed by a uid name, the spare parts by
// Sparepart_id.
Table_Downloads Data_Sync_Sparepart::tables() {
    return {
        Download<DO_KEL_deployment_sparepart>{KEL_deployment_sparepart, "Sparepart_deployment_uid", catalogue_body},
        Download<DO_KEL_machine_sparepart>{KEL_machine_sparepart, "Sparepart_machine_uid", catalogue_body},
        Download<DO_KEL_system_sparepart>{KEL_system_sparepart, "Sparepart_system_uid", catalogue_body},
        Download<DO_KEL_subsystem_sparepart>{KEL_subsystem_sparepart, "Sparepart_subsystem_uid", catalogue_body},
        Download<DO_KEL_machine_template_sparepart>{KEL_machine_template_sparepart, "Sparepart_machine_template_uid",
                                                    catalogue_body},
        Download<DO_KEL_system_template_sparepart>{KEL_system_template_sparepart, "Sparepart_system_template_uid",
                                                   catalogue_body},
        Download<DO_KEL_system_template_model_sparepart>{KEL_system_template_model_sparepart,
                                                         "Sparepart_system_template_model_uid", catalogue_body},
        Download<DO_KEL_subsystem_template_sparepart>{KEL_subsystem_template_sparepart,
                                                      "Sparepart_subsystem_template_uid", catalogue_body},
        Download<DO_KEL_subsystem_model_sparepart>{KEL_subsystem_model_sparepart, "Sparepart_subsystem_model_uid",
                                                   catalogue_body},
        Download<DO_KEL_sparepart>{KEL_sparepart, "Sparepart_id", catalogue_body},
    };
}
