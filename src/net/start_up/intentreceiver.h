#pragma once

/// Receives the user whom the launcher hands over, encrypted, when it starts or resumes the application.
namespace IntentReceiver {

/// Makes that user `Shared::SuiteLogin`. A resume that brings nobody keeps the earlier one. False, after
/// `Session::hand_off_refused`, when there is no user or the hand-off cannot be read.
bool Init_Intent();

} // namespace IntentReceiver
