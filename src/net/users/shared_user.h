#pragma once

#include "core/shared.h"
#include "net/users/do_user.h"
#include "net/users/do_usersuite.h"

/// The signed-in user's share of the state of a run. All of it outlives `Reset_Default`.
namespace Shared {

RUN_STATE(std::shared_ptr<DO_User>, User, nullptr);
/// A login record with a new profile. It replaces the stored one when that profile has been downloaded.
RUN_STATE(std::shared_ptr<DO_User_Auth>, User_Auth, nullptr);
/// Has no `UPN` until the launcher has handed someone over.
RUN_STATE(DO_UserSuite, SuiteLogin, DO_UserSuite());

/// Takes `User_CodigoRol` from the user's role in the pending-job module.
void Set_User_Rol(const DO_User_Auth& user);

} // namespace Shared
