/*
 * Runs the debug log on a test device whose clock begins at 2026-03-10 09:00 and compares the
 * files left in the data folder with exact text. Messages come in directly, through
 * Debug_Message_Show with a channel, or through report_error, which the log picks up once it has
 * started. The tests call start() themselves, because starting also decides the file's name and
 * removes old files.
 */
#include "core/log.h"

#include "core/modules.h"
#include "core/shared.h"
#include "platform/files.h"
#include "support/device/test_device.h"

#include <QLoggingCategory>

#include <gmock/gmock.h>

#include <thread>

using enum Shared::modules;
using testing::ElementsAre;

struct Log : testing::Test {
    Log() { QLoggingCategory::setFilterRules("torvale.log=false"); }

    static void start() { Debug_Handler::Instance().Init_Debug(); }
    static void show(const QString& message, Shared::modules channel) {
        Debug_Handler::Debug_Message_Show(message, channel);
    }

    // The default is the file of the day on which the test clock begins. A missing file reads as
    // empty text, so a comparison fails with a plain message.
    QString content(const QString& name = "Debug_File_2026-03-10.txt") {
        return read_file(device.folders().in_data(name)).value_or("");
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void make_file(const QString& name) { ASSERT_TRUE(write_atomically(device.folders().in_data(name), "old")); }
    QStringList files() { return QDir(device.folders().data).entryList({"*.txt"}); }

    Test_Device device;
};

TEST_F(Log, nothing_is_written_before_it_starts_or_after_the_run_ends) {
    const Captured_Errors errors;
    show("early", CLD);
    report_error("early");
    start();
    Services::shut_down();
    show("late", CLD);
    report_error("late");

    // Looks for files instead of content, so that even an empty one would be noticed.
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(Log, stored_switches_override_the_defaults_and_each_channel_has_its_line) {
    Modules::Instance().add(Log_Switch_Source{[](const QString& channel) -> std::optional<int> {
        const QMap<QString, int> stored{{"COM", 1}, {"PJ", 2}};
        // An empty answer leaves a channel to its default, so only COM and PJ are overridden: 1
        // lets COM write, and 2 gives PJ no line.
        return stored.contains(channel) ? std::optional(stored[channel]) : std::nullopt;
    }});
    start();
    for (const Shared::modules channel : {OC, CLD, COM, PJ, SAT, ERROR, SN, EMAIL})
        show(Shared::to_string(channel), channel);

    // OC closes its colour tag after the newline, so the tag lands in front of the next line,
    // whatever channel that line belongs to.
    EXPECT_EQ(content(), "<color=red>2026-03-10 09:00:00.000 - OC\n"
                         "</color>2026-03-10 09:00:00-CLD\n"
                         "10/03/2026 09:00:00-COM\n");
}

TEST_F(Log, an_error_is_captured_once_while_its_switch_is_on) {
    const Captured_Errors errors;
    start();
    // A second start must not hook up the error capture again, or "disk full" would appear twice
    // and the pattern, which has to match the whole content, would fail.
    start();
    report_error("disk full");
    Debug_Handler::Instance().set_switch(ERROR, 0);
    report_error("unheard");

    EXPECT_THAT(content().toStdString(),
                testing::MatchesRegex("2026-03-10 09:00:00-ERROR-disk full-log_test.cpp:[0-9]+\n"));
    // The switch silences the log file alone; other listeners still receive both errors.
    EXPECT_THAT(errors.messages(), ElementsAre("disk full", "unheard"));
}

TEST_F(Log, the_file_is_named_for_the_local_day_on_which_it_started) {
    // The time written in the lines is now 23:30 on the 10th, but the local zone is ahead of it
    // and already in the 11th, which names the file. After 24 hours more, the line reads 23:30 on
    // the 11th and still goes to that same file.
    device.clock().advance(14h + 30min);
    start();
    device.clock().advance(24h);
    show("next day", CLD);

    EXPECT_EQ(content("Debug_File_2026-03-11.txt"), "2026-03-11 23:30:00-next day\n");
}

TEST_F(Log, the_oldest_of_five_files_goes_and_a_new_version_removes_all) {
    const QString user_change = "User_Change_Pending_Files_Debug_File_2026-01-01.txt";
    make_file(user_change);
    for (int day = 1; day <= 5; ++day)
        make_file(QString("Debug_File_2026-03-0%1.txt").arg(day));

    start();
    start();
    // The first start finds five dated files and removes 03-01; the second finds four and removes
    // none. Those four and the user-change file make 5, as today's file does not exist until
    // something is written.
    EXPECT_EQ(files().size(), 5);
    EXPECT_EQ(files().first(), "Debug_File_2026-03-02.txt");

    Shared::update_Instalation = true;
    start();
    EXPECT_THAT(files(), ElementsAre(user_change));
}

TEST_F(Log, lines_of_several_threads_stay_whole) {
    start();
    const auto write_many = [](QChar letter) {
        for (int line = 0; line < 100; ++line)
            show(QString(5000, letter), SINCR);
    };
    {
        // The inner block joins both threads at its end, so the content is read after the last
        // write. Lines of 5000 letters give interleaved writes a good chance to show, and the
        // count includes prefix and newline, so a broken line is not counted.
        const std::jthread first(write_many, u'a');
        const std::jthread second(write_many, u'b');
    }
    EXPECT_EQ(content().count("2026-03-10 09:00:00-" + QString(5000, u'a') + "\n"), 100);
    EXPECT_EQ(content().count("2026-03-10 09:00:00-" + QString(5000, u'b') + "\n"), 100);
}

TEST_F(Log, a_change_of_user_is_recorded_whatever_the_switches_say) {
    Shared::old_User = "ana";
    // There is no start() before this call: the record is written even when the log is not
    // running.
    Debug_Handler::Init_Debug_Change_User("luis", {{"Checklists", "2 sin enviar"}});

    EXPECT_EQ(content("User_Change_Pending_Files_Debug_File_2026-03-10.txt"),
              "Usuario anterior ana - Usuario nuevo luis Fecha:2026-03-10 09:00:00\nChecklists - 2 sin enviar\n");
}
