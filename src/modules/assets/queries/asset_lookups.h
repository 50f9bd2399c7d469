#pragma once

// Single rows of the structure. Each lookup gives nothing when there is no such row.

#include "core/app_config.h"
#include "db/db_access.h"
#include "modules/assets/rows/structure.h"
#include "modules/assets/rows/templates.h"

namespace DAO_KEL {

/// T is a level of the structure, or a template or model.
template <class T>
std::optional<T> Select_Class_Object_By_Id(int id) {
    return database(App_Config::DB_KEL).Find<T>(id);
}

/// "machine_uid" for DO_KEL_machine.
QString uid_column(const Row_Description& level);

template <class T>
std::optional<T> Select_Class_Object_By_Uid(const QString& uid) {
    return database(App_Config::DB_KEL)
        .Table<T>()
        .Where(uid_column(description_of<T>()) + " = ?", uid)
        .FirstOrDefault();
}

std::optional<DO_KEL_machine> Select_Machine_By_Uid(const QString& machine_uid);

/// The name of the wind farm, a blank and the name of the turbine; empty when no turbine has the code.
QString Get_LocDes_By_Machine_Code(const QString& machine_code);
QString Get_LocDes_By_SiteId_Location(const QString& site_id, const QString& location);

} // namespace DAO_KEL

namespace DAO_KEL_Deployment {

std::optional<DO_KEL_deployment> Select_Deployment_Uid_By_Id(int deployment_id);
std::optional<DO_KEL_deployment> Select_Deployment_By_Uid(const QString& deployment_uid);

} // namespace DAO_KEL_Deployment

namespace DAO_KEL_Machine {

using DAO_KEL::Select_Machine_By_Uid;
std::optional<DO_KEL_machine> Select_Machine_Uid_By_Id(int machine_id);
/// The code is the Maximo site, a point and the Maximo location.
std::optional<DO_KEL_machine> Select_Machine_By_Code(const QString& machine_code);
/// In decimal.
QString Select_Machine_Count_By_Deployment_Uid(const QString& deployment_uid);

} // namespace DAO_KEL_Machine

namespace DAO_KEL_Machine_Template {

std::optional<DO_KEL_machine_template> Select_Machine_Template_By_Machine_Template_Uid(const QString& template_uid);

} // namespace DAO_KEL_Machine_Template
