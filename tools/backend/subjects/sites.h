#pragma once

#include "backend/api/download.h"

/// The "machine_id" of each turbine that a person has chosen; nothing when there has been no choice.
std::optional<QSet<int>> chosen_machines(Store& store, const QString& personid);

/// The Maximo person of the user whose alias a body gives in that member.
QString person_named(const Call& call, const QString& alias_member);

/// Whether a row belongs to the turbines that a person has chosen, judged by its "subsystem_id",
/// "system_id", "machine_id" or "deployment_id", or by the "_machine_id" of a row that is served without
/// one. A row with none of them belongs to every site, and whoever has never chosen is served everything.
Row_Test chosen_sites(Store& store, const QString& personid);

/// The same, for the user whose alias a body gives in that member.
Scope chosen_sites_of(const QString& alias_member);
