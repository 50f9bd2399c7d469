#pragma once

#include "net/users/do_usersuite.h"

#include <optional>

/// Receives the user whom the launcher hands over, encrypted, when it starts or resumes the application.
namespace IntentReceiver {

/// Makes that user `Shared::SuiteLogin`. A resume that brings nobody keeps the earlier one. False, after
/// `Session::hand_off_refused`, when there is no user or the hand-off cannot be read.
bool Init_Intent();

/// The user in a hand-off encrypted with `key_base64`; nothing when it cannot be decrypted or read, names nobody or
/// has no expiry. One that has expired is read: offline, work goes on.
std::optional<DO_UserSuite> read_user(const QString& payload, const QString& key_base64);

} // namespace IntentReceiver
