#pragma once

#include "support/backend/test_backend.h"

/// The change of user that ends the main road, once the successor is at home.
namespace User_Change {

/// What the change gave up of the first user's work, each kind as its notification to the server lists it, and each of
/// her tasks that the successor's device still holds. Whatever is so fails the test.
QStringList lost(Test_Backend& backend);

} // namespace User_Change
