#pragma once

#include "net/users/do_user_auth.h"

/// Whose work the databases hold. A new version forgets the login record but keeps the databases, and whoever logs in
/// next must not inherit what the last user left unsent.
namespace Data_Owner {

/// The stored user or, while there is none, the two names of the one who was forgotten. Null on a new installation.
std::shared_ptr<DO_User_Auth> find();

/// Call before the login record is deleted.
void remember();
/// Call once a login record has been saved.
void forget();

} // namespace Data_Owner
