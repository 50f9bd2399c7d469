#pragma once

#include "core/shared.h"
#include "db/db_access.h"
#include "db/queues/dbrequest.h"
#include "modules/assets/rows/job_plans.h"
#include "modules/assets/rows/master_domains.h"

/// Maximo's value lists and job plans. `Domain` is one of the subclasses of DO_Master_Domain.
namespace DAO_Master {

// The forms for a domain that is known only at run time.
QString description_of_value(const Row_Description& domain, const QString& value);
QString value_of_description(const Row_Description& domain, const QString& description);

/// In the numeric order of the values.
template <class Domain>
std::vector<Domain> GetAll() {
    return database(Shared::READ_DB_NAME).Table<Domain>().OrderBy("CAST(Value AS INTEGER)").ToList();
}

/// The description of a value in the current language; empty when there is none.
template <class Domain>
QString FindValue(const QString& value) {
    return description_of_value(description_of<Domain>(), value);
}

/// The value that has this description in either language; empty when there is none.
template <class Domain>
QString FindDesc(const QString& description) {
    return value_of_description(description_of<Domain>(), description);
}

std::optional<DO_Jobplan> Get_Jobplan_By_Jpnum(const QString& jpnum);
/// Those that have a number, read off the main thread.
DBRequest<std::vector<DO_Jobplan>> job_plans_of(const QString& technology);
std::vector<DO_Jobmaterial> Get_Jobmaterial_By_Jpnum(const QString& jpnum);

} // namespace DAO_Master

namespace DAO_Technology {

/// By its Spanish description, which is what a turbine model carries as its code.
std::optional<DO_Technology> Select_Technology_Uid_By_Description(const QString& description);

} // namespace DAO_Technology

namespace Shared {

/// The code of a pending job's status, from its name in the current language; empty for any other text.
QString Status_Translation(const QString& status);

} // namespace Shared
