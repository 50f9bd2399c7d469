#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/every_road.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/support_tasks.h"
#include "net/endpoints.h"
#include "net/user_change/ih_user_change.h"

namespace {

using Main_Journey = Main_Road;

TEST_F(Main_Journey, a_checklist_filled_in_without_a_signal_reaches_the_server) {
    const QMap<QString, QString> pictures{{"choose sites", "main-1-sites"},
                                          {"downloaded", "main-2-downloaded"},
                                          {"download questions", "main-3-checklists"},
                                          {"pictures downloaded", "main-4-pictures"},
                                          {"close", "main-6-signed"},
                                          {"come online", "main-7-unsent"},
                                          {"read the coolant twice", "main-5a-two-readings"},
                                          {"report the card not placed", "main-8-lock-out"},
                                          {"throw the sent report away", "main-8a-sent"},
                                          {"read the notice", "main-8b-notice"},
                                          {"read the desk's report", "main-8c-desk-requests"},
                                          {"hand the device over", "main-9-handed-over"}};
    Job_Task::on_filled = [](Journey& app) { app.picture("main-5-job"); };
    // Both refusals come while she has the conflicts open, and she answers each from its notice.
    int notices = 0;
    Conflict_Task::on_notice = [&](Journey& app) {
        if (notices++ == 0)
            app.picture("main-8d-refused");
    };
    QStringList pictured; // the first time: the lock-out's pictures are downloaded later too
    bool panel_pictured = false;
    technician.on_turn = [&](const QString& turn) {
        if (pictures.contains(turn) && !pictured.contains(turn)) {
            pictured << turn;
            picture(pictures[turn]);
        }
        if (turn == "come online") {
            EXPECT_EQ(backend.count("kel/checklist/answer/row/update/single"), 0);
            EXPECT_THAT(unsent_on_device(), testing::Not(testing::IsEmpty()));
        }
        if (turn == "hand the device over") {
            // The incident that she reported on her way back is left for the change of user to send; the request went
            // when she opened the application again.
            EXPECT_THAT(unsent_on_device(), testing::Contains("DO_Service_Now_Incident"));
            EXPECT_THAT(unsent_on_device(), testing::Not(testing::Contains("DO_SAT")));
            // The panel, as her work begins to go.
            const auto on_panel = [&] {
                EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 0);
                picture("main-10-user-change");
                panel_pictured = true;
            };
            QObject::connect(&IH_User_Change::Instance(), &IH_User_Change::progressed, &IH_User_Change::Instance(),
                             on_panel, Qt::SingleShotConnection);
        }
    };
    play();
    picture("main-11-successor");
    // She handed the device over with her incident and an answer on their way, and the change of user waited for them;
    // before, a pass met that answer while the device awaited it.
    EXPECT_THAT(In_Flight::held(backend), testing::IsSupersetOf({QString(Server_Config::SN_Incident),
                                                                 QString(Server_Config::Send_Checklist_Row)}));
    EXPECT_TRUE(In_Flight::passed_while_awaited());

    EXPECT_THAT(technician.diary(), testing::IsSupersetOf(pictures.keys()));
    EXPECT_TRUE(panel_pictured);
    EXPECT_EQ(notices, 2);
    // At the start, and twice more after she closed it on her way back: in the van, and where she had a signal.
    EXPECT_EQ(technician.diary().count("launch"), 3);
    // No task of hers sends her to choose her sites again.
    EXPECT_EQ(technician.diary().count("reconfigure"), 0);
    // Her step of the inspection that the server disabled went before the download, which took the report whole.
    EXPECT_TRUE(Disabled_Report::was_taken_whole());
    // All goes at once, with no wait for a resend, and the lock-out that she then records is sent as she goes; each
    // check of her equipment has its two mails.
    const QStringList diary = technician.diary();
    const qsizetype hand_over = diary.indexOf("hand the device over");
    ASSERT_GT(hand_over, 0);
    EXPECT_EQ(diary[hand_over - 1], Support_Tasks::tasks().back().name);
    EXPECT_EQ(diary.count("try to send the previous work again"), 0);
    // Her request reached the server as the application started again, and the answer was lost; the download of the
    // requests came before the queue sent it again, and the answer to that made its one mail.
    const std::vector<Received_Request> journal = backend.requests();
    const auto is_path = [](const char* path) {
        return [path](const Received_Request& sent) { return sent.path == path; };
    };
    const auto first = std::ranges::find_if(journal, is_path(Server_Config::Create_SAT));
    ASSERT_NE(first, journal.end());
    EXPECT_TRUE(first->answer_lost);
    const auto download = std::find_if(first, journal.end(), is_path(Server_Config::Get_All_SATs));
    EXPECT_NE(std::find_if(download, journal.end(), is_path(Server_Config::Create_SAT)), journal.end());
    EXPECT_EQ(backend.count(Server_Config::SAT_Create_Email), 1);
    // Each of her answers to the desk goes once.
    for (const char* path : {Server_Config::Update_SAT, Server_Config::Modfy_SAT_Comments, Server_Config::Disable_SAT})
        EXPECT_EQ(backend.count(path), 1) << path;
    // She gave up her last note on the brushes, which Maximo refused, and nothing else: the server is told so once.
    EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 1);
    EXPECT_EQ(diary.count("give up what Maximo refused"), 1);
    EXPECT_EQ(backend.count("common/mail/send/mail_ds"), 2 * int(backend.rows("oc_ppe_checks").size()));
    // Every request that the application can make, so that every point of the sweeps reaches it.
    EXPECT_THAT(Every_Road::never_requested(backend.paths()), testing::IsEmpty());
    // Each body builder is judged: her answers, photos and job links go singly and in a batch, each at least once; the
    // batch resend of her photos carries both files, each judged by its own photo.
    EXPECT_THAT(Resends::never_applied(backend.requests()), testing::IsEmpty());
    const auto photo_batch =
        std::ranges::find(journal, QString(Server_Config::Send_Checklist_Row_Photos), &Received_Request::path);
    EXPECT_EQ(
        std::count_if(photo_batch, journal.end(),
                      [](const Received_Request& sent) { return sent.applied && sent.path == Resends::photo_files; }),
        2);
}

} // namespace
