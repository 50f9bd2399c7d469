#pragma once

#include <QString>

/// The end of the launcher's sign-in, and the ways out of the signed-in state.
namespace Tools_MFA {

/// True, after `Session::sign_in_expired`, when the sign-in has run out. Offline it never has: work goes on.
bool Is_Token_Expired();

/// Discards the user's state and the request queue, and has the login scene opened. Does nothing in that scene.
void Reset_To_Login();
/// Starts the launcher and quits. Does nothing where there is no launcher.
void Reset_To_Suite(bool restart_suite);

/// Asks for the permission unless it is granted already.
bool Get_Set_Android_Permission(const QString& permission);

/// Empties the databases, unsent work included, and downloads everything again.
void Reset_Sync_Values();
/// Makes the next login end in the site selection. Does nothing in the login scene.
void Reset_Snyc_Configure();

} // namespace Tools_MFA
