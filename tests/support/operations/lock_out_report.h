#pragma once

// Lucía's lock-out report, as the operation tests make it.

#include "modules/operations/upload/operation_work.h"

class Test_Backend;

namespace Lock_Out {

/// The template of the stand-in's fleet whose reports check the technician's equipment.
QString checking_equipment(Test_Backend& backend);

/// Her report of that template on the first turbine of the fleet, under the work order that the server knows, with
/// Elena as its supervisor. A test changes what it needs before it creates it.
Operation_Work::New_Report of_hers(Test_Backend& backend);

} // namespace Lock_Out
