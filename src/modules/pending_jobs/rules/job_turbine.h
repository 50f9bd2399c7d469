#pragma once

#include <QString>

/// The turbine of a job, which Maximo names by site and location. The device need not have it: the user may have left
/// that wind farm since, or the structure may still be downloading.
namespace Job_Turbine {

/// "NAV.A07" for "NAV.A07.GEN".
QString location_of(const QString& location);

/// The wind farm's name, a blank and the turbine's. An unknown turbine gives its site and location instead.
QString description(const QString& siteid, const QString& location);
/// The same for a location that names the turbine itself, such as a job's own, which is taken whole.
QString description_of_turbine(const QString& siteid, const QString& location);

/// The Maximo organisation of the wind farm; empty when unknown.
QString organisation(const QString& siteid, const QString& location);

} // namespace Job_Turbine
