#pragma once

#include "journeys/main_road/safety_round.h"
#include "support/backend/test_backend.h"

/// Back at the base with her signal, after the lock-out, she refreshes Maximo's jobs from the settings, to see what
/// the office has changed since her download: as she starts, it raises the priority of three of her jobs and writes a
/// note on a fourth, the leak on A-07. She then looks for those changes in the list of her jobs and in the job, which
/// is where the refresh is seen to have done its work.
namespace Maximo_Refresh {

/// What the office writes about the leak, as she starts the refresh.
inline const QString office_note = "Muestra enviada al laboratorio; no arrancar sin su informe.";

/// The priority that the office gives the other three.
inline const QString office_priority = "1";

/// The refresh, then her look at what it brought.
std::vector<Safety_Round::Task> tasks();

/// Each job that the office changed, by its ticket, with the members that it changed as they were before: what a
/// device that missed the change holds.
std::map<QString, nlohmann::json> changed_jobs();

/// Keeps the back end, whose office changes the jobs when she refreshes, for a new play of the road.
void prepare(Test_Backend& backend);

} // namespace Maximo_Refresh
