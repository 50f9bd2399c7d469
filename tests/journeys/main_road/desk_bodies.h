#pragma once

#include "journeys/main_road/record_check.h"
#include "support/backend/test_backend.h"

/// What the device sends the technical-assistance desk of her answers to it, and the mail that announces her new
/// request, each body expected whole from what she did and from what the desk holds.
namespace Desk_Bodies {

/// Her confirmation of the closure that the desk asked of a request of an earlier day.
Record_Check::Shape closure_shape(Test_Backend& backend);
/// Her comment on the request assigned to a colleague.
Record_Check::Shape comment_shape(Test_Backend& backend);
/// Her removal of the request that the desk deleted.
Record_Check::Shape removal_shape(Test_Backend& backend);
/// The mail of her new request, to the recipients of its type.
Record_Check::Shape mail_shape(Test_Backend& backend);

} // namespace Desk_Bodies
