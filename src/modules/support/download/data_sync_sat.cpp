/*
 * Lists the support tables to download, each with its path and a uid field, and gives the requests
 * a store function of their own.
 */
#include "modules/support/download/data_sync_sat.h"

#include "core/app_config.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/rows/do_sat.h"

using namespace Server_Config;

Data_Sync_SAT::Data_Sync_SAT() : Data_Sync("Data_Sync_SAT", BV_Module::SAT, App_Config::DB_KEL) {}

// Requests go through `DAO_SAT::store_downloaded`, since plain replacement would wipe comments and
// removals still waiting to be sent.
Table_Downloads Data_Sync_SAT::tables() {
    return {
        Download<DO_SAT_Email_Address>{SAT_Email_Address, "type_mail_to_uid"},
        Download<DO_SAT_Types>{SAT_Types, "Type_uid"},
        Download<DO_SAT_Status>{SAT_Status, "Status_uid"},
        Download<DO_SAT>{.path = Get_All_SATs, .field = "Report_uid", .store = DAO_SAT::store_downloaded},
        Download<DO_SAT_Document>{Get_All_Documents, "Document_Uid"},
        Download<DO_SAT_Document_Relation>{Get_All_Documents_Relation, "Document_SAT_Relation_Uid"},
    };
}
