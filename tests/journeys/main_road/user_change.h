#pragma once

#include "journeys/main_road/verdict.h"
#include "support/backend/test_backend.h"

/// The change of user that ends the main road, once the successor is at home.
namespace User_Change {

/// What the change gave up of the first user's work, as its notifications to the server list it, each row under the
/// kind of work that it belongs to. Whatever of her typed work the successor's device still holds fails the test.
Losses judge(Test_Backend& backend);

} // namespace User_Change
