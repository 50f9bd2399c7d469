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

/// Asks for the paired devices and for a link to a printer that is nowhere near, and gives what was answered, never
/// inside the calls.
Found ask(Printer_Ports& ports) {
    QObject owner;
    Found found;
    ports.bonded_devices(&owner, [&](Printer_Ports::Bonded bonded) { found.bonded = std::move(bonded); });
    ports.open("00:19:01:2A:3B:4C", &owner, [&](std::unique_ptr<Serial_Link> link, QString error) {
        found.answered = true;
        EXPECT_EQ(link, nullptr);
        found.error = error;
    });
    EXPECT_FALSE(found.bonded || found.answered) << "never inside the call";
    EXPECT_TRUE(eventually([&] { return found.bonded && found.answered; }, std::chrono::seconds(20)));
    return found;
}

void expect_nothing_within_reach(Printer_Ports& ports) {
    const Found found = ask(ports);
    ASSERT_TRUE(found.bonded);
    EXPECT_FALSE(found.bonded->has_adapter);
    EXPECT_TRUE(found.bonded->devices.empty());
    EXPECT_FALSE(found.error.isEmpty());
}

TEST(Printers_On_Linux, answer_after_the_call_and_without_an_adapter_nothing_is_paired_and_nothing_opens) {
    QTemporaryDir root;
    Linux_Device device({.data = root.filePath("data")});
    expect_nothing_within_reach(device.printer_ports());

    Linux_Bluetooth bluetooth;
    if (QBluetoothLocalDevice::allDevices().isEmpty())
        return expect_nothing_within_reach(bluetooth);
    // With a radio the list says so, and a printer that is not there still gives no link but an error.
    const Found found = ask(bluetooth);
    ASSERT_TRUE(found.bonded);
    EXPECT_TRUE(found.bonded->has_adapter);
    EXPECT_FALSE(found.error.isEmpty());
}

} // namespace
