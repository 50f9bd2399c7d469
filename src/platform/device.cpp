/*
 * Registers the one `Device` while it is being constructed, so that `device()` reaches it until
 * its destructor runs.
 */
#include "platform/device.h"

namespace {
Device* current_device = nullptr;
}

Device::Device() {
    Q_ASSERT_X(!current_device, "Device", "there is a device already");
    current_device = this;
}

Device::~Device() {
    current_device = nullptr;
}

Device& device() {
    Q_ASSERT_X(current_device, "device()", "there is no device");
    return *current_device;
}
