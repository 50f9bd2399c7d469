/*
 * Drives the notification download and the queue of receipts against a test back end, then
 * compares the local tables with what the server holds and was sent. Communications and documents
 * are read from one database and the PDFs from another, and the tests on downloads check that the
 * two agree. A receipt is answered after the sender's call returns, so a test waits for the queue
 * to finish before it looks at a state or at the journal.
 */
#include "modules/notifications/download/data_sync_ntf.h"
#include "modules/notifications/module.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "modules/notifications/upload/ih_notification_sender.h"
#include "net/queue/request_manager.h"
#include "support/sync/download_test.h"
#include "sync/binaries/dao_binary.h"

#include <gmock/gmock.h>

using namespace DAO_KEL_Notification;
using namespace Server_Config;
using enum BV_Module;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The server has two communications for the user, the first with a document.
struct Notifications : Download_Test {
    Notifications() : Download_Test({install_notifications}) {}

    // Unwrapping with value() makes a lookup of a row that is not stored throw, which fails the
    // test at once.
    static DO_KEL_notification stored(const QString& uid) {
        return database(App_Config::DB_KEL).Find<DO_KEL_notification>(uid).value();
    }

    // Fills the uid alone, which is enough to stand for a PDF already there. The uid is bound and
    // not pasted into the statement, so one with a quote in it works too.
    static void store_pdf(const QString& uid) {
        database(App_Config::DB_Notification_Binary).Execute("INSERT INTO DO_Binary (Binary_uid) VALUES (?)", uid);
    }

    [[nodiscard]] static bool all_answered() {
        return eventually([] { return Request_Manager::Instance().All_Request_Done(); });
    }

    static IH_Notification_Sender& sender() { return IH_Notification_Sender::Instance(); }

    const QString alert = "COM-" + Users::lucia.alias + "-1";
    const QString notice = "COM-" + Users::lucia.alias + "-2";
    const QString pdf = "DOC-" + Users::lucia.alias + "-1";
};

TEST_F(Notifications, a_document_that_arrives_before_its_communication_keeps_its_pdf) {
    store_pdf(pdf);
    store_pdf("o'rphan");
    // Holding the communications forces the order under test: the document gets stored while its
    // communication is still on its way.
    backend.set_fault(Get_Notificaciones, Fault::hold());
    start_download(NTF, true);
    ASSERT_TRUE(eventually([&] { return Get_Notification_Document_By_uid(alert) && backend.held() == 1; }));
    backend.release();
    ASSERT_TRUE(completes(NTF));

    // The orphan goes, since no document claims it, while the PDF of the early document stays and
    // sets its communication's flag once that arrives.
    EXPECT_THAT(DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Notification_Binary), ElementsAre(pdf));
    EXPECT_THAT(Select_Notification_Document_Not_Downloaded(), IsEmpty());
    EXPECT_EQ(stored(alert).Pdf, "1");
    EXPECT_EQ(stored(notice).Pdf, "0");
    EXPECT_THAT(Select_Notificaciones_Recibidas(), SizeIs(2));
}

TEST_F(Notifications, a_withdrawn_communication_goes_with_its_document_and_pdf) {
    store_pdf(pdf);
    ASSERT_TRUE(download(NTF, true));
    backend.disable("communications", alert);
    restart();

    ASSERT_TRUE(download(NTF, false));

    EXPECT_THAT(Select_Notificaciones(), SizeIs(1));
    EXPECT_FALSE(Get_Notification_Document_By_uid(alert));
    EXPECT_FALSE(Get_PDF_By_Notification_uid(pdf));
}

TEST_F(Notifications, only_an_open_screen_is_told_and_only_of_a_download_that_brought_something) {
    // The callback counts a telling only if the PDF flag is already stored by then. The screen
    // closes after the download has begun, so the closing falls in the middle of it.
    const auto times_told = [&](bool closes) {
        restart();
        int told = 0;
        auto screen = std::make_unique<QObject>();
        Data_Sync_NTF::Register_As_Observer_NTF_Downloaded(screen.get(), [&] { told += stored(alert).Pdf == "1"; });
        start_download(NTF, false);
        if (closes)
            screen.reset();
        EXPECT_TRUE(completes(NTF));
        return told;
    };
    EXPECT_EQ(times_told(false), 1);
    EXPECT_EQ(times_told(false), 0);
    // The change gives the third download something to bring, so its zero comes from the closed
    // screen and not from an empty download.
    backend.change("communications", notice, {{"description", "Changed"}});
    EXPECT_EQ(times_told(true), 0);
}

TEST_F(Notifications, each_state_is_stored_and_reported_once) {
    ASSERT_TRUE(download(NTF, true));
    backend.clear_journal();

    sender().acknowledge_received();
    ASSERT_TRUE(all_answered());
    EXPECT_THAT(Select_Notificaciones_Recibidas(), IsEmpty());
    EXPECT_THAT(Select_Notificaciones_No_Leidas(), SizeIs(2));

    // A minute separates the opening from the download, so the 09:01 expected below can only be
    // the time of opening.
    device.clock().advance(1min);
    DO_KEL_notification row = stored(alert);
    for (int opening = 0; opening < 2; ++opening) {
        sender().mark_document_opened(row);
        ASSERT_TRUE(all_answered());
    }

    // One notice for each of the two communications, then one read and one document receipt: the
    // second opening sends nothing.
    EXPECT_THAT(backend.paths(),
                testing::UnorderedElementsAre(Send_Notify, Send_Notify, Send_Read, Send_Document_Read));
    EXPECT_EQ(backend.requests(Send_Read).at(0).json(), (nlohmann::json{{"communication_uid", alert},
                                                                        {"user_uid", Users::lucia.alias},
                                                                        {"date", "2026-03-10 09:01:00.000"}}));
    EXPECT_EQ(stored(alert).Status, Notification_Status::document_opened);
    EXPECT_THAT(Select_Notificaciones_No_Leidas(), SizeIs(1));
}

TEST_F(Notifications, an_unaccepted_receipt_outlives_a_download_and_goes_with_the_next_one) {
    ASSERT_TRUE(download(NTF, true));
    DO_KEL_notification row = stored(notice);
    // The second fault is an accepted request whose answer lists no item, which must not count as
    // a confirmation either.
    for (const Fault& fault : {Fault::refuse(), Fault::answer(R"({"items":[]})")}) {
        backend.set_fault(Send_Read, fault);
        sender().mark_read(row);
        ASSERT_TRUE(all_answered());
    }
    backend.change("communications", notice, {{"description", "Changed"}});
    // The server already has this one as notified, so the acknowledgement below has no notice left
    // to send.
    backend.change("communications", alert, {{"status", 1}, {"sent_notify", 1}});
    restart();

    ASSERT_TRUE(download(NTF, false));
    EXPECT_EQ(stored(notice).Description, "Changed");
    EXPECT_EQ(stored(alert).Status, Notification_Status::notified);

    sender().acknowledge_received();
    ASSERT_TRUE(all_answered());
    // The download took the new description but kept the unsent receipt, which now goes out with
    // the moment of reading.
    EXPECT_EQ(backend.row("communications", "communication_uid", notice)["date_read"], "2026-03-10 09:00:00.000");
    EXPECT_EQ(backend.count(Send_Notify), 0);
    EXPECT_THAT(Select_Notificaciones_Leidas_No_Enviadas(), IsEmpty());
}

} // namespace
