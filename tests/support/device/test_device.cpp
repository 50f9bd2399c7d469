/*
 * Starts a device with error watching on and the signal up; its end shuts the services down,
 * settles the application and resets the deployment.
 */
#include "support/device/test_device.h"

#include "core/deployment.h"
#include "core/services.h"

Test_Device::Test_Device(const QString& data_folder)
    : folders_{.data = data_folder.isEmpty() ? own_folder_.path() : data_folder},
      preferences_(folders_.in_data("preferences.json")) {
    Captured_Errors::fail_on_the_rest();
    set_online(true);
}

Test_Device::~Test_Device() {
    Services::shut_down();
    settle();
    deployment() = {};
}
