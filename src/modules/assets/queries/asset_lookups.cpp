/*
 * Finds single rows of the asset structure by id, uid or code, and builds a turbine's full name
 * from two of them. Most functions only fix the row type of the two templates in the header; the
 * search by uid gets its column name from uid_column. Searches that the templates do not cover
 * start from machines().
 */
#include "modules/assets/queries/asset_lookups.h"

using DAO_KEL::Select_Class_Object_By_Id;
using DAO_KEL::Select_Class_Object_By_Uid;

namespace {

Table_Query<DO_KEL_machine> machines() {
    return database(App_Config::DB_KEL).Table<DO_KEL_machine>();
}

} // namespace

// Derives the column from the table's name: DO_KEL_system_template loses its prefix and gives
// system_template_uid. Case does not matter, since SQLite ignores it in column names. A table that
// breaks this naming cannot be searched by uid.
QString DAO_KEL::uid_column(const Row_Description& level) {
    return table_name(level).remove("DO_KEL_") + "_uid";
}

std::optional<DO_KEL_machine> DAO_KEL::Select_Machine_By_Uid(const QString& machine_uid) {
    return Select_Class_Object_By_Uid<DO_KEL_machine>(machine_uid);
}

QString DAO_KEL::Get_LocDes_By_Machine_Code(const QString& machine_code) {
    const auto machine = DAO_KEL_Machine::Select_Machine_By_Code(machine_code);
    const auto farm = machine ? Select_Class_Object_By_Id<DO_KEL_deployment>(machine->Deployment_id) : std::nullopt;
    // The farm is looked up only through a machine, so testing it covers both. A turbine whose
    // wind farm is absent therefore gives the empty text too.
    return farm ? farm->Deployment_txt + ' ' + machine->Machine_txt : "";
}

// Rebuilds the machine code: site "AB" and location "T01" search for "AB.T01".
QString DAO_KEL::Get_LocDes_By_SiteId_Location(const QString& site_id, const QString& location) {
    return Get_LocDes_By_Machine_Code(site_id + '.' + location);
}

std::optional<DO_KEL_deployment> DAO_KEL_Deployment::Select_Deployment_Uid_By_Id(int deployment_id) {
    return Select_Class_Object_By_Id<DO_KEL_deployment>(deployment_id);
}

std::optional<DO_KEL_deployment> DAO_KEL_Deployment::Select_Deployment_By_Uid(const QString& deployment_uid) {
    return Select_Class_Object_By_Uid<DO_KEL_deployment>(deployment_uid);
}

std::optional<DO_KEL_machine> DAO_KEL_Machine::Select_Machine_Uid_By_Id(int machine_id) {
    return Select_Class_Object_By_Id<DO_KEL_machine>(machine_id);
}

std::optional<DO_KEL_machine> DAO_KEL_Machine::Select_Machine_By_Code(const QString& machine_code) {
    return machines().Where("Machine_Code = ?", machine_code).FirstOrDefault();
}

// A wind farm without turbines, or an unknown uid, gives "0" and not an empty text.
QString DAO_KEL_Machine::Select_Machine_Count_By_Deployment_Uid(const QString& deployment_uid) {
    return QString::number(machines().Where("Deployment_uid = ?", deployment_uid).Count());
}

std::optional<DO_KEL_machine_template>
DAO_KEL_Machine_Template::Select_Machine_Template_By_Machine_Template_Uid(const QString& template_uid) {
    return Select_Class_Object_By_Uid<DO_KEL_machine_template>(template_uid);
}
