/*
 * Finds the turbine of a job in the device's own tables and reads from it a text to show or the
 * wind farm's organisation. The key is the site, a point and the location, normally cut to its
 * first two parts by `location_of`.
 */
#include "modules/pending_jobs/rules/job_turbine.h"

#include "modules/assets/queries/asset_lookups.h"

namespace {

std::optional<DO_KEL_machine> find_turbine(const QString& siteid, const QString& location) {
    return DAO_KEL_Machine::Select_Machine_By_Code(siteid + '.' + Job_Turbine::location_of(location));
}

QString description_of(const std::optional<DO_KEL_machine>& turbine, const QString& siteid, const QString& location) {
    if (!turbine)
        return siteid + ' ' + location;
    const auto farm = DAO_KEL_Deployment::Select_Deployment_Uid_By_Id(turbine->Deployment_id);
    return (farm ? farm->Deployment_txt : "") + ' ' + turbine->Machine_txt;
}

} // namespace

// A location of one or two parts comes back whole.
QString Job_Turbine::location_of(const QString& location) {
    return location.section('.', 0, 1);
}

QString Job_Turbine::description(const QString& siteid, const QString& location) {
    return description_of(find_turbine(siteid, location), siteid, location);
}

// Skips `find_turbine`, which would cut the location: here a third part stays in the key.
QString Job_Turbine::description_of_turbine(const QString& siteid, const QString& location) {
    return description_of(DAO_KEL_Machine::Select_Machine_By_Code(siteid + '.' + location), siteid, location);
}

QString Job_Turbine::organisation(const QString& siteid, const QString& location) {
    const auto turbine = find_turbine(siteid, location);
    const auto farm = turbine ? DAO_KEL_Deployment::Select_Deployment_By_Uid(turbine->Deployment_uid) : std::nullopt;
    return farm ? farm->Orgid : QString();
}
