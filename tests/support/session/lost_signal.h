#pragma once

#include "support/backend/test_backend.h"
#include "support/device/test_device.h"

/// From now on, each time that the device loses its signal, the server is told what the application was still waiting
/// for. The application gives up those exchanges, so an answer that the server had written by then was never read,
/// though the device's side of the connection took it; sent again, such a request is no double.
void tell_the_server_of_each_lost_signal(Test_Device& device, Test_Backend& backend);
