#pragma once

// Where a document applies: wherever the templates and models to which it is attached are used. One that is also
// attached to particular wind farms, turbines, systems or subsystems applies only there.

#include "core/rows/generic_rows.h"

namespace DAO_KEL {
std::vector<DO_Listable> Get_Machines_By_Repository_Id(int repository_id);
}

namespace DAO_KEL_Deployment {
std::vector<DO_Listable> Get_Deployments_By_Repository_Id(int repository_id);
}
