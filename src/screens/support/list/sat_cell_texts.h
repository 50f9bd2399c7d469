#pragma once

#include "modules/support/rows/do_sat.h"

// What the cells of both tabs show alike. A value that cannot be read or found is shown empty.
namespace SAT_Cell_Texts {

/// The stored UTC date, in the device's time and the language's order.
QString local_date(const QString& stored);
QString wind_farm(const DO_SAT& request);
QString turbine(const DO_SAT& request);

} // namespace SAT_Cell_Texts
