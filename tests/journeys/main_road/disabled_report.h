#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// Her lock-out sent, she goes on with the inspection of the blades that she paused on her turbine on an earlier day:
/// with her signal she fetches its pictures, and up in the nacelle, without one, she does its next step with a photo.
/// Meanwhile the office disables that report on the server. Back in the van she switches her phone on again, and the
/// application, started with a signal, sends her step and downloads again. The step reaches the server once, and the
/// device keeps the whole report while its work is unsent; after that, a download takes it whole.
namespace Disabled_Report {

/// The step that she does, the second of the first phase, as the server keys it; and its photo's size.
inline const QString step_uid = "blades paused group 1 step 2";
inline const QSize photo_size{256, 192};
/// Her tap on it, as the moments of her day name it.
inline const QString step_tap = "do the paused inspection's step";

/// The step and then the phone switched on again.
const std::vector<Safety_Round::Task>& tasks();
/// Whether her step is shown and not stored, as a refused write leaves it: she leaves the steps to take it up again.
bool shows_her_step_unstored();

/// The inspection paused on her turbine, its first step done; and the server, which disables it.
void prepare(Test_Backend& backend);
/// The server of a run in another process.
void serve_from(Test_Backend& backend);

/// What the device holds of the operations' reports, before it leaves her hands: no phase, step or photo record
/// without its report, and the inspection whole or gone, its image with it.
void look_at_the_device(Test_Backend& backend);
/// Whether the device had let the inspection go, whole, when it was looked at.
bool was_taken_whole();

/// The inspection's parts on the server, once it has disabled them, when her last download of the reports came before
/// the last of her sends of its work that the device heard answered: until the next download, the device rightly holds
/// them whole, as it held them for that work. None otherwise.
QSet<QString> held_until_the_next_download(Test_Backend& backend);

/// What the server lacks of her step, with its photo, and has more often than it was sent for want of an answer; and
/// what the look at the device found. As "reports".
Losses judge(Test_Backend& backend);

} // namespace Disabled_Report
