/*
 * Runs the real Linux_Device in a temporary folder and checks what it stores there, how a launcher
 * reaches it, which files it passes to the desktop, and how alarms behave. Another process or the
 * event loop takes part in most of this, so the tests wait with eventually() in real time instead
 * of moving a simulated clock.
 */
#include "platform/linux/linux_device.h"

#include "platform/files.h"
#include "support/device/event_loop.h"
#include "support/device/printers.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct On_Linux : testing::Test {
    QTemporaryDir root;
    // Built from root, which therefore has to be declared first.
    Folders folders{.data = root.filePath("data")};
};

TEST_F(On_Linux, the_data_folder_is_private_and_keeps_the_preferences) {
    Linux_Device(folders).preferences().set("LanguageBV", "en_US");
    // A second device has to read the value from disk, as it shares no object with the first.
    EXPECT_EQ(Linux_Device(folders).preferences().text("LanguageBV"), "en_US");
    EXPECT_FALSE(QFile::permissions(folders.data) &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // The JSON is cut off in the middle of a value: a damaged file must read as having no
    // preferences and must not stop the device from starting.
    ASSERT_TRUE(write_atomically(folders.in_data("preferences.json"), "{\"LanguageBV\": \"en"));
    EXPECT_FALSE(Linux_Device(folders).preferences().has("LanguageBV"));
}

TEST_F(On_Linux, a_launcher_starts_and_resumes_the_application_with_a_user) {
    qputenv("TORVALE_USER", "first");
    Linux_Device device(folders);
    EXPECT_EQ(device.launcher().user_extra(), "first");

    QString resumed_with;
    // The user is read inside the handler, which proves that the new one is already in place when
    // resumed is emitted.
    QObject::connect(&device.lifecycle(), &Lifecycle::resumed, [&] { resumed_with = device.launcher().user_extra(); });
    QLocalSocket launcher;
    launcher.connectToServer(folders.in_data("device/intent"));
    launcher.write("second\n");
    EXPECT_TRUE(eventually([&] { return resumed_with == "second"; }));
}

TEST_F(On_Linux, only_documents_are_handed_to_the_desktop_to_open) {
    // An opener of our own, which notes what it is given.
    const QString bin = root.filePath("bin"), noted = root.filePath("opened");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(write_atomically(bin + "/xdg-open", ("#!/bin/sh\necho \"$1\" >> " + noted + "\n").toUtf8()));
    QFile(bin + "/xdg-open").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Put in front so that this xdg-open is found before the system's. The old value is put back
    // at the end because the environment is shared by the whole process.
    qputenv("PATH", bin.toUtf8() + ':' + path);
    Linux_Device device(folders);

    // None of these files is created, so the name alone decides: by its extension, in upper or
    // lower case, and with no extension it is refused. A refusal is a failure with an empty text.
    const struct {
        const char* name;
        bool handed;
    } cases[] = {{"informe.PDF", true}, {"plano.dwg", false},    {"hoja.xlsx", true}, {"notas.txt", true},
                 {"foto.jpeg", true},   {"acta.docx", true},     {"run.sh", false},   {"app.desktop", false},
                 {"setup.exe", false},  {"sin_extension", false}};
    QStringList expected;
    for (const auto& [name, handed] : cases) {
        const auto failure = device.launcher().open_file(folders.in_data(name));
        EXPECT_EQ(!failure, handed) << name;
        if (handed)
            expected << folders.in_data(name);
        else if (failure)
            EXPECT_TRUE(failure->isEmpty()) << name;
    }
    const auto handed_over = [&] {
        QFile opened(noted);
        QStringList lines = opened.open(QIODevice::ReadOnly) ? QString(opened.readAll()).split('\n', Qt::SkipEmptyParts)
                                                             : QStringList();
        lines.sort();
        return lines;
    };
    expected.sort();
    // The openers are processes of their own and may finish in any order, hence the wait and the
    // sorting. Waiting for at least the expected number lets a file too many show in the
    // comparison.
    EXPECT_TRUE(eventually([&] { return handed_over().size() >= expected.size(); }));
    EXPECT_EQ(handed_over(), expected);
    qputenv("PATH", path);
}

TEST_F(On_Linux, an_alarm_rings_once_unless_it_is_called_off) {
    Linux_Device device(folders);
    QString rung;
    Alarm replaced, stopped;
    stopped.start(1ms, [&] { rung += "stopped"; });
    replaced.start(1ms, [&] { rung += "old"; });
    // The event loop has not run since the alarms were started, so neither can have rung yet,
    // however long these lines take.
    stopped.stop();
    // Starting an alarm that is already set replaces its callback as well as its time. At 2 ms it
    // ends after the others would have, so a stray ring would be in the text.
    replaced.start(2ms, [&] { rung += "new"; });
    ASSERT_TRUE(eventually([&] { return !replaced.is_set(); }));
    EXPECT_EQ(rung, "new");
}

} // namespace
