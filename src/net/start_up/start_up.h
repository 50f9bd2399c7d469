#pragma once

/// What every start does before anybody logs in.
namespace Start_Up {

/// Brings the stored data up to this version. The first run of a version also forgets the registration, the user and
/// the preferences, so that the device registers and the user logs in online again.
void Check_First_Installation();

/// The stored user's language, or else Spanish.
void restore_language();

} // namespace Start_Up
