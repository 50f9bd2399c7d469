#pragma once

#include "journeys/main_road/verdict.h"
#include "support/backend/test_backend.h"

/// Each request's headers, by value and both ways: every header that reached the server is expected or named as the
/// transport's own, and every expected one is there. What each should say comes from the deployment, the device's
/// registration as the server answered it, the request's path and her language, never from another request.
namespace Request_Headers {

/// As "requests", "PATH: HEADER ...".
Losses judge(Test_Backend& backend);

} // namespace Request_Headers
