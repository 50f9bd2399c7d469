#pragma once

#include "journeys/main_road/safety_round.h"
#include "support/backend/test_backend.h"

/// Back at the base with her signal, after the lock-out, she refreshes Maximo's jobs from the settings, to see what
/// the office has changed since her download: it has written more about a job meanwhile, which the refresh brings
/// with the jobs' materials and attachments changed since her last.
namespace Maximo_Refresh {

/// What the office writes about the job of the oil filter, as she starts the refresh.
inline const QString office_note = "Muestra enviada al laboratorio; no arrancar sin su informe.";

Safety_Round::Task task();

/// Keeps the back end, whose office changes the job when she refreshes, for a new play of the road.
void prepare(Test_Backend& backend);

} // namespace Maximo_Refresh
