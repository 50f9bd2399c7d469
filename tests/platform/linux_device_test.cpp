#include "platform/linux/linux_device.h"

#include "platform/files.h"
#include "support/device/event_loop.h"
#include "support/device/printers.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct On_Linux : testing::Test {
    QTemporaryDir root;
    Folders folders{.data = root.filePath("data")};
};

TEST_F(On_Linux, the_data_folder_is_private_and_keeps_the_preferences) {
    Linux_Device(folders).preferences().set("LanguageBV", "en_US");
    EXPECT_EQ(Linux_Device(folders).preferences().text("LanguageBV"), "en_US");
    EXPECT_FALSE(QFile::permissions(folders.data) &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    ASSERT_TRUE(write_atomically(folders.in_data("preferences.json"), "{\"LanguageBV\": \"en"));
    EXPECT_FALSE(Linux_Device(folders).preferences().has("LanguageBV"));
}

TEST_F(On_Linux, a_launcher_starts_and_resumes_the_application_with_a_user) {
    qputenv("TORVALE_USER", "first");
    Linux_Device device(folders);
    EXPECT_EQ(device.launcher().user_extra(), "first");

    QString resumed_with;
    QObject::connect(&device.lifecycle(), &Lifecycle::resumed, [&] { resumed_with = device.launcher().user_extra(); });
    QLocalSocket launcher;
    launcher.connectToServer(folders.in_data("device/intent"));
    launcher.write("second\n");
    EXPECT_TRUE(eventually([&] { return resumed_with == "second"; }));
}

TEST_F(On_Linux, an_alarm_rings_once_unless_it_is_called_off) {
    Linux_Device device(folders);
    QString rung;
    Alarm replaced, stopped;
    stopped.start(1ms, [&] { rung += "stopped"; });
    replaced.start(1ms, [&] { rung += "old"; });
    stopped.stop();
    replaced.start(2ms, [&] { rung += "new"; });
    ASSERT_TRUE(eventually([&] { return !replaced.is_set(); }));
    EXPECT_EQ(rung, "new");
}

} // namespace
