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
                                          {"come online", "main-7-unsent"},
                                          {"report the card not placed", "main-8-lock-out"}};
    Job_Task::on_filled = [](Journey& app) { app.picture("main-5-job"); };
    QStringList pictured; // the first time: the lock-out's pictures are downloaded later too
    technician.on_turn = [&](const QString& turn) {
        if (pictures.contains(turn) && !pictured.contains(turn)) {
            pictured << turn;
            picture(pictures[turn]);
        }
        if (turn == "come online") {
            EXPECT_EQ(backend.count("kel/checklist/answer/row/update/single"), 0);
            EXPECT_THAT(unsent_on_device(), testing::Not(testing::IsEmpty()));
        }
    };
    play();
    picture("main-9-sent");

    EXPECT_THAT(technician.diary(), testing::IsSupersetOf(pictures.keys()));
    EXPECT_EQ(technician.diary().count("launch"), 1);
    // All goes at once, with no wait for a resend, and the lock-out that she then records is sent as she goes; each
    // check of her equipment has its two mails.
    const QStringList diary = technician.diary();
    EXPECT_EQ(diary.mid(diary.size() - 2), QStringList({Operation_Round::tasks().back().name, "go home"}));
    EXPECT_EQ(backend.count("common/mail/send/mail_ds"), 2 * int(backend.rows("oc_ppe_checks").size()));
}

} // namespace
