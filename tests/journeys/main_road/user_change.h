#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"
#include "support/backend/test_backend.h"

/// The change of user that ends the main road, once the successor is at home.
namespace User_Change {

/// The moment that she gives up what no pass can send, which dates the notice of the change of user.
inline const QString handed_over = "give up what no pass can send";

/// On her way back, without a signal, she notes the brushes again. The office has changed that job since her download,
/// so Maximo refuses the note, and at the hand-over she gives it up: the device is his by then, and no pass can send
/// it.
Safety_Round::Task task();

/// Whether the change of user asks about nothing but writes that Maximo refused.
bool only_refusals_left();
/// She gives up what the change of user asks about.
void give_up(Journey& app);

/// Why the notice's `package_uids` is not what she gave up: each write under its kind, nothing more, nothing less.
QString not_what_she_gave_up(Test_Backend& backend, const nlohmann::json& value);

/// What the change gave up of the first user's work, as its notifications to the server list it, each row under the
/// kind of work that it belongs to, but for what she gave up herself; and what she gave up that no notice names.
/// Whatever of her typed work the successor's device still holds fails the test.
Losses judge(Test_Backend& backend);

} // namespace User_Change
