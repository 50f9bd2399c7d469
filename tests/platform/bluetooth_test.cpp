#include "platform/linux/bluetooth/linux_bluetooth.h"
#include "platform/linux/linux_device.h"

#include "support/device/event_loop.h"

#include <QBluetoothLocalDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Found {
    std::optional<Printer_Ports::Bonded> bonded;
    bool answered = false;
    QString error;
};

/// What both ways of reaching printers say on a machine that has no radio for them.
void expect_nothing_within_reach(Printer_Ports& ports) {
    QObject owner;
    Found found;
    ports.bonded_devices(&owner, [&](Printer_Ports::Bonded bonded) { found.bonded = std::move(bonded); });
    ports.open("00:19:01:2A:3B:4C", &owner, [&](std::unique_ptr<Serial_Link> link, QString error) {
        found.answered = true;
        EXPECT_EQ(link, nullptr);
        found.error = error;
    });
    EXPECT_FALSE(found.bonded) << "never inside the call";
    ASSERT_TRUE(eventually([&] { return found.bonded && found.answered; }, std::chrono::seconds(20)));
    EXPECT_FALSE(found.bonded->has_adapter);
    EXPECT_TRUE(found.bonded->devices.empty());
    EXPECT_FALSE(found.error.isEmpty());
}

TEST(Printers_On_Linux, without_an_adapter_nothing_is_paired_and_nothing_opens) {
    QTemporaryDir root;
    Linux_Device device({.data = root.filePath("data")});
    expect_nothing_within_reach(device.printer_ports());

    if (!QBluetoothLocalDevice::allDevices().isEmpty())
        GTEST_SKIP() << "this machine has a Bluetooth adapter";
    Linux_Bluetooth bluetooth;
    expect_nothing_within_reach(bluetooth);
}

} // namespace
