#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// As she opens the safety round, with her signal still, she remembers the loose clamp that she found on the inspection
/// of the blades that she has under way on her turbine: from the checklist's "more" pop-up she goes to the critical
/// operations, opens that report's steps, and raises a job on the step before her. The job goes on the report's
/// turbine, whatever checklist she came from.
namespace Step_Job_Task {

/// What she types, and what reaches the server. May be changed for one play of the road.
inline QString description = "Pinza del freno del rotor floja";
inline QString details = "La pinza del freno del rotor no aprieta; se ha bloqueado el rotor con el pasador.";

/// The first step of the inspection, which she does once the job is raised on it: its phase, as the server keys it, and
/// her tap that keeps it.
inline const QString step_group = "inspection under way group 1";
inline const QString step_tap = "the inspection's step";

Safety_Round::Task task();

/// The inspection under way, of an earlier day, on the turbine of her lock-out.
void prepare(Test_Backend& backend);

/// Whether that ticket of the server is the one that she raised on the step.
bool is_its_ticket(const nlohmann::json& ticket);
/// The tickets that the device made in Maximo: the one on the step, or the others.
std::vector<nlohmann::json> raised_tickets(Test_Backend& backend, bool on_the_step);

/// What the server lacks of the job, and has twice: one ticket, as she typed it, on the turbine of the report, under
/// its work order.
Losses judge(Test_Backend& backend);

} // namespace Step_Job_Task
