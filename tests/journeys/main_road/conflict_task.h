#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

#include <map>

/// Three changes to the jobs of A-07 that she makes on the turbine without a signal: a note on the leaking fitting,
/// which Maximo takes once she has a signal again, and two that it refuses: a note on the brushes, which the office has
/// changed meanwhile, and a photo of the leaking fitting, named as the photo that the job already has. She watches them
/// arrive with the conflicts open; from the refusals' notices she discards the note and renames the photo, which goes
/// again.
namespace Conflict_Task {

/// What she types, and what reaches the server. Each may be changed for one play of the road.
inline QString note = "Escobillas cambiadas hoy; quedan 40 mm.";
/// On the job of the leaking fitting, after what it says already, which Maximo takes.
inline QString fitting_note = "Racor reapretado; sin fuga tras diez minutos en marcha.";
inline Safety_Round::Photo photo{"Racor del intercambiador", {256, 192}}; ///< the name of the job's photo
inline QString new_name = "Racor apretado";

/// Each time that a refusal of hers is told over the open conflicts, before she answers it.
inline std::function<void(Journey&)> on_notice = [](Journey&) {};

/// Whether a request of the device is on its way, its answer not yet come.
bool awaits_maximo();

/// The notes, the photo, then the conflicts: the last shows itself done by leaving the conflicts.
std::vector<Safety_Round::Task> tasks();

/// Has Maximo refuse any change of the brushes' job, and a photo of that name, for as long as they come.
void prepare(Test_Backend& backend);

/// What she types that may be spoilt for one play of the road, and how to put a text there.
std::map<QString, std::function<void(const QString&)>> hostile_places();

/// The refusals of the server but for the two that Maximo was told to make.
QStringList unexpected(QStringList refusals);

/// What the server lacks, as "jobs": the note on the fitting; the photo once under its new name, whole, and never under
/// the old; and what it has of the note that she discarded, which is nothing.
Losses judge(Test_Backend& backend);

} // namespace Conflict_Task
