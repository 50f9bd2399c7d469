#pragma once

#include "backend/api/download.h"

/// Whether a row belongs to the turbines that a person has chosen, judged by its "subsystem_id",
/// "system_id", "machine_id" or "deployment_id", or by the "_machine_id" of a row that is served without
/// one. A row with none of them belongs to every site, and whoever has never chosen is served everything.
Row_Test chosen_sites(Store& store, const QString& personid);

/// The same, for the user whose alias a body gives in that member.
Scope chosen_sites_of(const QString& alias_member);
