#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"

namespace {

using Main_Journey = Main_Road;

TEST_F(Main_Journey, a_checklist_filled_in_without_a_signal_reaches_the_server) {
    const QMap<QString, QString> pictures{{"choose sites", "main-1-sites"},
                                          {"downloaded", "main-2-downloaded"},
                                          {"download questions", "main-3-checklists"},
                                          {"pictures downloaded", "main-4-pictures"},
                                          {"close", "main-6-signed"},
                                          {"come online", "main-7-unsent"}};
    Job_Task::on_filled = [](Journey& app) { app.picture("main-5-job"); };
    technician.on_turn = [&](const QString& turn) {
        if (pictures.contains(turn))
            picture(pictures[turn]);
        if (turn == "come online") {
            EXPECT_EQ(backend.count("kel/checklist/answer/row/update/single"), 0);
            EXPECT_THAT(unsent_on_device(), testing::Not(testing::IsEmpty()));
        }
    };
    play();
    picture("main-8-sent");

    EXPECT_THAT(technician.diary(), testing::IsSupersetOf(pictures.keys()));
    EXPECT_EQ(technician.diary().count("launch"), 1);
    // All goes at once, with no wait for a resend; but the mails of the lock-out learn the outcome of its work
    // order's check only at the next full resend.
    const QStringList after_coming_online = technician.diary().mid(technician.diary().lastIndexOf("come online"));
    EXPECT_EQ(after_coming_online, QStringList({"come online", "wait 60 s"}));
    EXPECT_EQ(backend.count("common/mail/send/mail_ds"), 2);
}

} // namespace
