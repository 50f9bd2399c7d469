/*
 * Declares which alarm tables are downloaded and how each is requested. The links to the levels of
 * the asset structure come first and the alarms themselves last. All entries share the same
 * catalogue body and set no storing or follow-up step of their own, so the handling is left to
 * Data_Sync.
 */
#include "modules/documents/download/data_sync_alarm.h"

#include "core/app_config.h"
#include "modules/documents/rows/alarm_links.h"
#include "modules/documents/rows/do_kel_alarm.h"

using namespace Server_Config;

Data_Sync_Alarm::Data_Sync_Alarm() : Data_Sync("Data_Sync_Alarm", BV_Module::ALM, App_Config::DB_KEL) {}

Table_Downloads Data_Sync_Alarm::tables() {
    // In each entry the row type, the path and the field must belong to the same level, since they
    // are given separately. The links use a field ending in "_uid", the alarms use "Alarm_id".
    return {
        Download<DO_KEL_deployment_alarm>{KEL_deployment_alarm, "Alarm_deployment_uid", catalogue_body},
        Download<DO_KEL_machine_alarm>{KEL_machine_alarm, "Alarm_machine_uid", catalogue_body},
        Download<DO_KEL_system_alarm>{KEL_system_alarm, "Alarm_system_uid", catalogue_body},
        Download<DO_KEL_subsystem_alarm>{KEL_subsystem_alarm, "Alarm_subsystem_uid", catalogue_body},
        Download<DO_KEL_machine_template_alarm>{KEL_machine_template_alarm, "Alarm_machine_template_uid",
                                                catalogue_body},
        Download<DO_KEL_system_template_alarm>{KEL_system_template_alarm, "Alarm_system_template_uid", catalogue_body},
        Download<DO_KEL_system_template_model_alarm>{KEL_system_template_model_alarm, "Alarm_system_template_model_uid",
                                                     catalogue_body},
        Download<DO_KEL_subsystem_template_alarm>{KEL_subsystem_template_alarm, "Alarm_subsystem_template_uid",
                                                  catalogue_body},
        Download<DO_KEL_subsystem_model_alarm>{KEL_subsystem_model_alarm, "Alarm_subsystem_model_uid", catalogue_body},
        Download<DO_KEL_alarm>{KEL_alarm, "Alarm_id", catalogue_body},
    };
}
