/*
 * Logs in a user other than the last one and checks what becomes of the previous user's work. What
 * is unsent is sent first, then the local data is reset and the new user takes over; when sending
 * gets nowhere, the change emits stuck and waits for keep_trying or give_up. The tests hold or
 * fail requests at the back end to stop a change midway, and count the requests to tell a first
 * send from a repeated one. Work that is given up is reported to the server.
 */
#include "db/dao.h"
#include "db/table_entry.h"
#include "net/login/ih_login_offline.h"
#include "net/login/session.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/user_change/change_user.h"
#include "net/user_change/ih_user_change.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"
#include "net/users/user_conf_manager.h"
#include "support/device/captured_errors.h"
#include "support/device/event_loop.h"
#include "support/session/test_notes.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

struct User_Change : Test, Test_Session {
    User_Change() : Test_Session({.modules = {Test_Notes::install}}) { start_again(); }

    // A restart brings a new IH_User_Change, so its signals have to be connected again. The
    // counters are not reset: they run on through the restarts of one test.
    void start_again() {
        restart();
        QObject::connect(&change(), &IH_User_Change::stuck, [this] { ++questions; });
        QObject::connect(&change(), &IH_User_Change::finished, [this] { ++finishes; });
    }
    // The number counts from the start of the test, not from the last question. Draining
    // afterwards lets the back end's counts settle before they are read. A failed assertion here
    // leaves this helper, not the test that called it.
    void await_question(int number) {
        ASSERT_TRUE(eventually([&] { return questions == number; }));
        drain();
    }
    static IH_User_Change& change() { return IH_User_Change::Instance(); }

    int questions = 0;
    int finishes = 0;
};

TEST_F(User_Change, with_nothing_unsent_gives_the_new_user_their_own_role) {
    EXPECT_EQ(log_in(Users::carmen).next, After_Login::site_selection);
    // With nothing to send the change is made within the login itself, and finished is not
    // emitted.
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(Shared::User_CodigoRol, "1");
    EXPECT_EQ(Shared::User->personid, Users::carmen.personid);
    EXPECT_TRUE(Shared::User_Conf.automatic_Update);
    // Reads the alias after a restart to show that the new user was stored, not just held in
    // memory.
    restart();
    EXPECT_EQ(DAO_User_Auth::alias(), Users::carmen.alias);
}

// Sent work is still the previous user's: the new one starts from what the back end gives them.
TEST_F(User_Change, with_nothing_unsent_leaves_none_of_the_previous_users_work) {
    Test_Notes::write("n1");
    Unsent::send_all(Shared::modules::CLD, Send_Occasion::resend);
    drain();
    // Sent, yet still in the local store: the login finds nothing to wait for, but there is
    // something to remove.
    ASSERT_THAT(Test_Notes::unsent(), IsEmpty());
    ASSERT_EQ(Test_Notes::stored(), 1);

    EXPECT_TRUE(log_in(Users::marcos).next);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(Test_Notes::stored(), 0);
    // Nothing was given up, so there is nothing to report.
    EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 0);
}

TEST_F(User_Change, cut_short_is_made_again) {
    Test_Notes::write("n1");
    backend.set_fault(Test_Notes::path, Fault::hold());
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    // The new user is already the current one while the old work is on its way. The restart below
    // shows that this is not final until the change is complete.
    EXPECT_EQ(DAO_User_Auth::alias(), Users::marcos.alias);

    // Ends the run while the send is unanswered; the note is therefore still unsent at the next
    // start.
    start_again();
    backend.release();
    // The change never completed, so the start comes back to the previous user, and the next login
    // is again a change.
    EXPECT_EQ(DAO_User_Auth::alias(), Users::lucia.alias);
    EXPECT_TRUE(log_in(Users::marcos).next);
    // The send that was held and the one made again after the restart.
    EXPECT_EQ(backend.count(Test_Notes::path), 2);
    EXPECT_EQ(Test_Notes::stored(), 0);
    EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 0);
}

TEST_F(User_Change, is_noticed_after_a_new_version_has_forgotten_the_user) {
    const auto start_new_version = [&] {
        device.preferences().remove(App_Config::First_Installation + App_Config::Version);
        start_again();
        ASSERT_FALSE(DAO_User_Auth::Instance().User());
    };
    start_new_version();
    // The same user coming back is no change, even though the start had forgotten who it was.
    EXPECT_TRUE(log_in(Users::lucia).next);
    EXPECT_FALSE(Shared::change_User);

    Test_Notes::write("n1");
    start_new_version();
    // The second start finds no user to remember, and must not wipe out what the first one kept.
    start_new_version(); // with nobody logging in between the two
    backend.set_fault(Test_Notes::path, Fault::hold());
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    // The previous alias is known throughout the change and is cleared once it ends, as checked
    // below.
    EXPECT_EQ(Shared::DirectorioActivoOld, Users::lucia.alias);

    backend.release();
    EXPECT_TRUE(await_login().next);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Test_Notes::stored(), 0);
    EXPECT_TRUE(Shared::DirectorioActivoOld.isNull());
}

TEST_F(User_Change, drops_the_profile_that_the_previous_user_was_downloading) {
    // A different signature at the back end makes the next sign-in download the profile, which
    // leaves User_Auth set while it is pending.
    backend.change("users", Users::lucia.upn, {{"schema_signature", "other sites"}});
    sign_in();
    ASSERT_TRUE(Shared::User_Auth);
    EXPECT_TRUE(log_in(Users::marcos).next);
    // Left in place, the pending profile of the previous user could be applied to the new one.
    EXPECT_FALSE(Shared::User_Auth);
}

TEST_F(User_Change, whose_reset_fails_leaves_the_previous_user) {
    // Stands in for a reset that fails before it has removed anything.
    Modules::Instance().add(Before_Reset{[] { throw std::runtime_error("no room"); }});
    const Captured_Errors errors;
    EXPECT_TRUE(log_in(Users::carmen).error);
    EXPECT_TRUE(errors.contains("no room"));
    // The login ends with an error, and both the alias and the role are the previous user's: a
    // failed reset must not leave a mixture of two users.
    EXPECT_EQ(DAO_User_Auth::alias(), Users::lucia.alias);
    EXPECT_EQ(Shared::User_CodigoRol, "3");
}

TEST_F(User_Change, ends_when_the_last_request_is_nobodys_work) {
    Test_Notes::write("n1");
    // Queues a request that is not counted as anyone's unsent work, so it can be the last to be
    // answered.
    DAO_Login_Offline::Save_Login_Offline(Users::lucia.upn);
    backend.set_fault(Server_Config::Login_offline, Fault::hold());
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return Test_Notes::unsent().isEmpty() && backend.held() == 1; }));
    settle();
    // The note has been sent, but the queue still has a request on its way, so the change has to
    // wait. Its answer must then end the change although it reduces no count of unsent work.
    EXPECT_EQ(finishes, 0);

    backend.release();
    EXPECT_TRUE(await_login().next);
    EXPECT_EQ(finishes, 1);
}

// As when the disk is full: the server takes each send, and the sender cannot record it as sent.
TEST_F(User_Change, asks_after_ten_passes_that_send_nothing_for_good) {
    Modules::Instance().add(
        Unsent_Work{.module = Shared::modules::SAT,
                    .send_all =
                        [](Send_Occasion) {
                            // Each pass queues one request that succeeds, while the count below
                            // stays at 1, so no pass makes progress.
                            auto request = make_request(Test_Notes::path, "{}");
                            request->expect_text(&change(), [](const QByteArray&) {});
                            Request_Manager::Instance().Create_Request(request);
                        },
                    .kinds = {{.name = "Unrecorded", .count = [] { return 1; }, .label = "unrecorded"}}});
    begin_login(Users::marcos);
    await_question(1);
    // One send a pass, ten passes before the question. Keeping on allows ten more, hence 20 at the
    // second question.
    EXPECT_EQ(backend.count(Test_Notes::path), 10);

    change().keep_trying();
    await_question(2);
    EXPECT_EQ(backend.count(Test_Notes::path), 20);
}

TEST_F(User_Change, asks_after_ten_failures_and_discards_only_what_it_has_reported) {
    backend.set_fault(Test_Notes::path, Fault::fail().always());
    Test_Notes::write("n1");
    begin_login(Users::marcos);
    await_question(1);
    EXPECT_EQ(backend.count(Test_Notes::path), 10);

    change().keep_trying();
    await_question(2);
    EXPECT_EQ(backend.count(Test_Notes::path), 20);
    // Asking discards nothing: the note stays until the user gives up.
    EXPECT_EQ(Test_Notes::stored(), 1);

    change().give_up();
    EXPECT_EQ(Test_Notes::stored(), 0);
    EXPECT_TRUE(await_login().next);
    drain();

    // A second change in the same run starts from nothing.
    Test_Notes::write("n2");
    begin_login(Users::elena);
    await_question(3);
    // The count covers the whole test: 20 sends for the first change and ten for this one. Passes
    // left over from the first change would bring the question sooner.
    EXPECT_EQ(backend.count(Test_Notes::path), 30);
    change().give_up();
    EXPECT_TRUE(await_login().next);
    drain();

    const auto reports = backend.requests(Server_Config::User_Change_Notification);
    ASSERT_EQ(reports.size(), 2u);
    // The report carries the user who logged in, not the one whose notes were discarded.
    EXPECT_EQ(reports[0].json()["user_uid"], Users::marcos.alias);
    // The packages travel as JSON text inside a string, not as a nested array. The second report
    // must not list n1 again.
    EXPECT_EQ(reports[0].json()["package_uids"], R"([{"type":"com.torvale.kel.Test_Note","uids":["n1"]}])");
    EXPECT_EQ(reports[1].json()["package_uids"], R"([{"type":"com.torvale.kel.Test_Note","uids":["n2"]}])");
    EXPECT_THAT(backend.refusals(), IsEmpty());
}

// As a write to Maximo whose sender waits before trying it again: nothing is queued, and nothing has failed for good.
TEST_F(User_Change, waits_for_work_held_back_for_its_next_attempt_instead_of_asking) {
    // Captured by reference below, so the test can change what the change of user sees while it
    // waits.
    int unsent = 1;
    bool held_back = true;
    Modules::Instance().add(Unsent_Work{.module = Shared::modules::QOD,
                                        .kinds = {{.name = "Held", .count = [&] { return unsent; }, .label = "held"}},
                                        .holds_back = [&] { return held_back; }});
    begin_login(Users::marcos);
    EXPECT_FALSE(eventually([&] { return questions > 0; }, 1s));
    // Moves on a second at a time and lets events run in between, so that each check made on a
    // timer gets its turn.
    for (int second = 0; second < 30; ++second) {
        device.clock().advance(1s);
        settle();
    }
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(finishes, 0);

    // Sent at last.
    held_back = false;
    unsent = 0;
    device.clock().advance(1s);
    EXPECT_TRUE(await_login().next);
    EXPECT_EQ(questions, 0);
}

TEST_F(User_Change, asks_when_a_pass_queues_nothing_and_its_report_outlives_the_reset) {
    int stranded = 1;
    // Has a count but no way to send, so a pass leaves the queue empty and no answer will ever
    // come to move the change on.
    Modules::Instance().add(Unsent_Work{.module = Shared::modules::SN, .count = [&] { return stranded; }});
    begin_login(Users::marcos);
    await_question(1);
    change().keep_trying();
    await_question(2);

    // The first report fails. It has to be kept where the reset does not remove it, or there would
    // be nothing to send again.
    backend.set_fault(Server_Config::User_Change_Notification, Fault::fail());
    change().give_up();
    drain();
    EXPECT_TRUE(await_login().next);
    drain();
    // The failed attempt and the one that got through; after that the table of pending reports is
    // empty.
    EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 2);
    EXPECT_EQ(database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_User_Change_Notification"), 0);
}

/// A resume that brings another user returns to the login, which forgets the queue: a send on its way is answered
/// first, so that it goes once; one that stays unanswered holds the return no longer than the patience.
TEST_F(User_Change, on_a_resume_waits_for_what_is_on_its_way_so_that_it_goes_once) {
    // Lets time go by second by second, with events handled after each step.
    const auto pass = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            device.clock().advance(1s);
            settle();
        }
    };
    struct Case {
        const char* name;
        bool answered; ///< within the patience
        int sends;     ///< of the notes, once the new user is in
    };
    for (const Case& a_case : {Case{"answered", true, 2}, Case{"never answered", false, 3}}) {
        SCOPED_TRACE(a_case.name);
        restart();
        sign_in();
        Change_User::Init();
        int returns = 0;
        Modules::Instance().add(On_Return_To_Login{[&] { ++returns; }});
        // The counts below are per case, so requests from the case before must not be included.
        backend.clear_journal();
        Test_Notes::write(a_case.name);
        // A note that went while the return waits would be held as well.
        backend.set_fault(Test_Notes::path, Fault::hold_answer().times(2));
        Unsent::send_all(Shared::modules::CLD, Send_Occasion::resend);
        ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));

        device.launcher().user = backend.hand_off(Users::marcos);
        emit device.lifecycle().resumed();
        // What is queued meanwhile waits for the change of user to send it.
        Test_Notes::write("meanwhile");
        Unsent::send_all(Shared::modules::CLD, Send_Occasion::resend);
        pass(5);
        EXPECT_EQ(returns, 0) << "while the note is on its way";
        // Waits until the note is recorded as sent, not merely answered, then gives the return two
        // seconds to follow.
        if (a_case.answered) {
            backend.release();
            ASSERT_TRUE(eventually([&] { return !Test_Notes::unsent().contains(a_case.name); }));
            pass(2);
        } else {
            pass(Change_User::patience.count());
        }
        EXPECT_EQ(returns, 1);
        EXPECT_EQ(backend.count(Test_Notes::path), 1) << "nothing more went while it waited";
        // Removed before the release, so that the sends made during the login are answered
        // normally.
        backend.clear_faults();
        backend.release();

        EXPECT_TRUE(log_in(Users::marcos).next);
        drain();
        // Answered, the first note went once and "meanwhile" once, which makes 2. Never answered,
        // the first note is still unsent and goes again, which makes 3.
        EXPECT_EQ(backend.count(Test_Notes::path), a_case.sends);
        EXPECT_EQ(Test_Notes::stored(), 0);
    }
}

} // namespace
