/*
 * Lists the wind farms of the local database, each with its machine count, which takes one more
 * query per farm.
 */
#include "screens/shell/settings/gh_locations.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/rows/structure.h"

GH_Locations::GH_Locations() {
    add_cell<SLCH_User_Info_Location>("Shell/WindFarmCell.qml");
}

void GH_Locations::Get_Deployments_Count() {
    std::vector<DO_User_Info_Location> rows;
    for (const auto& wind_farm : DB_Access::Select_All<DO_KEL_deployment>(App_Config::DB_KEL)) {
        // `row` refers into the vector, so nothing may be added to `rows` until it is filled.
        DO_User_Info_Location& row = rows.emplace_back();
        row.count = DAO_KEL_Machine::Select_Machine_Count_By_Deployment_Uid(wind_farm.Deployment_uid);
        row.deployment_name = wind_farm.Deployment_txt;
        row.deployment_uid = wind_farm.Deployment_uid;
    }
    Add_NoRepaint(rows);
}
