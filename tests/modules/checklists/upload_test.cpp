/*
 * Runs checklist work through loss of connection, restarts, refused or lost replies, a full disk
 * and a change of user, and checks that it reaches the back end without loss or repetition. Most
 * tests store work through the fixture, set a fault on one or more request paths, let time pass
 * and then compare server rows, files and unsent marks. Work stored in a running session goes out
 * as single records, while the full run at sign-in after a restart sends batches, so a fault must
 * be set on the path that the scenario really uses. The later suites repeat a scenario over tables
 * of faults and moments.
 */
#include "core/shared_identifiers.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/checklists/upload_fixture.h"
#include "modules/pending_jobs/row_owner.h"
#include "net/user_change/change_user.h"
#include "net/user_change/ih_user_change.h"
#include "support/db/full_disk.h"
#include "support/demo_checklists/demo_checklists.h"
#include "support/device/event_loop.h"
#include "sync/binaries/dao_binary.h"

namespace {

using namespace DAO_CLD_Answer_Header_Signature_Relation;

struct Checklist_Upload : Upload_Fixture {
    // Leaves the device offline with three answers, two photos on different rows and one
    // signature. The first question is answered twice, so only its last value, "OK", may arrive.
    void work_offline() {
        device.set_online(false);
        answer(first, "NO OK", Colour::red);
        answer(second, "40");
        answer(third, "OK");
        answer(first, "OK");
        take_photo("p1");
        take_photo("p2", second);
        sign("signed");
    }

    void expect_work_on_server() {
        // The first value also shows that the overwritten "NO OK" did not land last.
        EXPECT_THAT((std::array{answer_on_server(first), answer_on_server(second), answer_on_server(third)}),
                    ElementsAre("OK", "40", "OK"));
        for (const char* uid : {"p1", "p2"}) {
            EXPECT_EQ(backend.row("checklist_photos", "answer_row_photo_uid", uid)["enabled"], "1");
            EXPECT_EQ(backend.file(uid), uid);
        }
        EXPECT_THAT(signatures_on_server(), ElementsAre("signed"));
        EXPECT_THAT(backend.rows("signature_descriptions"), SizeIs(1));
        // Matching rows are not enough: a request that the back end refused on the way fails the
        // check too, as does a mark left on the device.
        EXPECT_THAT(backend.refusals(), IsEmpty());
        EXPECT_EQ(unsent(), 0);
    }

    static bool has_file(const QString& uid) { return DAO_Binary::Has_Binary(uid, App_Config::DB_Checklist_Binary); }
};

TEST_F(Checklist_Upload, work_done_offline_survives_a_restart_and_a_download_and_goes_in_order) {
    work_offline();
    // The server's copy now differs from the device's unsent answer, so the download below has
    // something it could wrongly overwrite it with.
    backend.change("checklist_rows", first, {{"answer_value_1", "N/A"}});
    restart_online();
    download();
    drain();
    EXPECT_EQ(row(first).Answer_value_1, "OK");
    EXPECT_EQ(unsent(), 10); // three answers, two photos with their files, and the three parts of the signature

    // Only requests from the sign-in on are to be counted and ordered.
    backend.clear_journal();
    sign_in();
    drain();

    expect_work_on_server();
    // Three answers in one request show that the full run batches them.
    ASSERT_EQ(backend.count(Send_Checklist_Rows), 1);
    EXPECT_EQ(backend.requests(Send_Checklist_Rows)[0].json()[0]["IsCompleted"], 1);
    EXPECT_TRUE(came_before(Send_Checklist_Row_Photos, Send_Checklist_Photo_Binary));
    EXPECT_TRUE(came_before(Send_Checklist_Signature_Binary, Send_Checklist_Header_Signature_Relation));
    EXPECT_TRUE(came_before(Send_Checklist_Signature_Binary, Send_Checklist_Signature_Metadate));
}

TEST_F(Checklist_Upload, what_is_done_twice_offline_goes_once) {
    device.set_online(false);
    // work_offline() signs again, so this picture must be replaced before anything is sent.
    sign("a first attempt");
    work_offline();
    // Storing has already started requests of its own, and this asks for the same work again while
    // they cannot leave.
    Data_Tools::Resend_Pending();
    reconnect();
    drain();

    expect_work_on_server();
    EXPECT_EQ(backend.count(Send_Checklist_Row), 3);
    // Three rows, a record and a file for each of two photos, and three signature parts make 10
    // requests, with nothing sent twice.
    EXPECT_EQ(backend.count(), 3 + 2 * 2 + 3);
}

TEST_F(Checklist_Upload, a_change_made_while_the_older_version_is_on_its_way_wins) {
    device.set_online(false);
    answer(first, "NO OK", Colour::red);
    take_photo("p1");
    sign("older");
    restart_online();
    // The work was stored before a restart, so the older versions of the answer and the photo
    // travel on the batch paths. Holding them keeps their replies open while newer versions are
    // stored.
    for (const char* path : {Send_Checklist_Rows, Send_Checklist_Row_Photos, Send_Checklist_Signature_Binary})
        backend.set_fault(path, Fault::hold());
    sign_in();
    await_held(3);

    answer(first, "OK");
    remove_photos({"p1"});
    sign("newer");
    // The newer answer and removal travel on the single-record paths. Failing them keeps both
    // unsent when the older replies arrive, so a reply that wrongly cleared their marks would show
    // as a count below 2. The new signature has no fault here and is not among the two.
    for (const char* path : {Send_Checklist_Row, Send_Checklist_Row_Photo})
        backend.set_fault(path, Fault::fail());
    backend.release();
    drain();
    EXPECT_TRUE(came_before(Send_Checklist_Rows, Send_Checklist_Row));
    EXPECT_EQ(unsent(), 2) << "the older versions' acknowledgements must leave the marks";

    next_resend();
    EXPECT_EQ(unsent(), 0);
    EXPECT_EQ(answer_on_server(first), "OK");
    EXPECT_EQ(backend.row("checklist_photos", "answer_row_photo_uid", "p1")["enabled"], "0");
    EXPECT_THAT(signatures_on_server(), ElementsAre("newer"));
    // The device's relation must point at the newer picture as well, or both ends would disagree
    // on which signature is in force.
    EXPECT_EQ(backend.file(Select_Signature_Relation_By_Answer_Header_Uid(oil)->binary_uid), "newer");
}

TEST_F(Checklist_Upload, photos_removed_before_or_after_their_upload_leave_both_ends) {
    take_photo("sent", second);
    drain();
    device.set_online(false);
    take_photo("p1");
    take_photo("p2");
    // Both are removed in one go, in the reverse of the order in which they were taken.
    remove_photos({"p2", "p1"});
    // The photo "sent" hangs on the second question, so clearing that row's photos withdraws one
    // that the server already holds.
    CLD_Tools::Reset_Answer_Row_Photos(row(second));
    reconnect();
    drain();

    EXPECT_EQ(unsent(), 0);
    for (const char* uid : {"sent", "p1", "p2"}) {
        // Photos taken and removed offline are expected on the server too, as disabled records.
        EXPECT_EQ(backend.row("checklist_photos", "answer_row_photo_uid", uid)["enabled"], "0");
        EXPECT_FALSE(DAO_CLD_Answer_Row_Photo::Select_Photo_By_Image_Uid(uid) || has_file(uid)) << uid;
    }
}

TEST_F(Checklist_Upload, an_emptied_dependant_withdraws_its_photos_however_far_they_got_and_a_download_leaves_it_none) {
    const QStringList kinds{"acknowledged", "unanswered", "unsent"};
    // Leaves three photos on the row, one in each state: confirmed, stored by the server with the
    // reply lost, and never sent. It ends offline, so whatever empties the row next also happens
    // offline.
    const auto photograph = [&](const QString& row_uid) {
        take_photo(row_uid + " acknowledged", row_uid);
        drain();
        // The server keeps this photo but the device never hears so, and must still withdraw it.
        backend.set_fault(Send_Checklist_Row_Photo, Fault::drop_after_applying());
        take_photo(row_uid + " unanswered", row_uid);
        drain();
        device.set_online(false);
        take_photo(row_uid + " unsent", row_uid);
    };
    // By a new answer to the parent, and by the discard of the parent's last job.
    answer(Demo::brake_disc, "NO OK", Colour::red);
    answer(Demo::disc_thickness, "28.0");
    photograph(Demo::disc_thickness);
    answer(Demo::brake_disc, "OK");
    // The second round needs the connection back, because its first photo has to be acknowledged.
    reconnect();
    answer(Demo::bolt_size, "M36");
    answer(Demo::bolt_torque, "2800");
    photograph(Demo::bolt_torque);
    // Here the parent loses its answer altogether instead of getting a new one, and the dependant
    // must be emptied in the same way.
    Row_Owner::of(Shared::PJ_Types::CLD).clear_answer(Demo::bolt_size);
    reconnect();
    drain();
    EXPECT_EQ(unsent(), 0);
    // Downloading after the withdrawal shows whether the server's disabled records bring photos
    // back to the device.
    download();

    for (const QString& row_uid : {Demo::disc_thickness, Demo::bolt_torque}) {
        EXPECT_EQ(answer_on_server(row_uid), "");
        for (const QString& kind : kinds) {
            const QString uid = row_uid + " " + kind;
            EXPECT_EQ(backend.row("checklist_photos", "answer_row_photo_uid", uid)["enabled"], "0") << uid;
            EXPECT_FALSE(has_file(uid)) << uid;
        }
        EXPECT_THAT(DAO_CLD_Answer_Row_Photo::Select_Photos_By_Answer_Row_Uid(row_uid), IsEmpty());
    }
}

TEST_F(Checklist_Upload, a_signature_takes_the_uid_under_which_the_server_stores_its_picture) {
    // The back end already holds this very picture under another uid, so it will answer the upload
    // with "KNOWN".
    backend.set_file("KNOWN", "signed");
    backend.put("signature_files", {{"binary_uid", "KNOWN"}, {"stored_uid", "KNOWN"}});
    sign("signed");
    // Must be read before drain(), since the reply to the upload replaces it in the relation.
    const QString own_uid = Select_Signature_Relation_By_Answer_Header_Uid(oil)->binary_uid;
    drain();

    // Even the first relation request carries the server's uid, so the relation has to wait for
    // the reply to the picture's upload.
    EXPECT_EQ(backend.requests(Send_Checklist_Header_Signature_Relation).at(0).json()["binary_uid"], "KNOWN");
    EXPECT_EQ(Select_Signature_Relation_By_Answer_Header_Uid(oil)->binary_uid, "KNOWN");
    // The local file has to move to the new uid together with the relation, or the device could no
    // longer find its own signature.
    EXPECT_TRUE(has_file("KNOWN") && !has_file(own_uid));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Checklist_Upload, signing_cut_short_at_any_write_leaves_no_picture_to_pass_for_a_photo) {
    bool is_signed = false;
    // Each round lets one more write through before the disk is full: none at first, then one, and
    // so on until signing succeeds. That covers a break at every write without knowing how many
    // there are, and the limit of 200 keeps a signing that never succeeds from looping forever.
    for (int writes = 0; !is_signed; ++writes) {
        ASSERT_LT(writes, 200);
        const Captured_Errors errors;
        try {
            // Lives only inside the try block, so the disk has room again when the resend below
            // runs.
            const Full_Disk disk(writes);
            sign("signed");
            is_signed = true;
        } catch (const SQLite_Error&) {
        }
        Data_Tools::Resend_Pending();
        drain();
        ASSERT_EQ(unsent(), 0) << writes;
    }
    // A picture left behind without its signature would go out by the photo path in one of the
    // rounds, so no request at all may have used it.
    EXPECT_EQ(backend.count(Send_Checklist_Photo_Binary), 0);
    EXPECT_THAT(signatures_on_server(), ElementsAre("signed"));
}

TEST_F(Checklist_Upload, files_go_two_at_a_time_and_one_deleted_meanwhile_holds_up_nothing) {
    for (const char* uid : {"p1", "p2", "p3", "p4", "p5"})
        Sample::store_photo(uid, first);
    backend.set_fault(Send_Checklist_Photo_Binary, Fault::hold().times(2));
    Data_Tools::Resend_Pending();
    await_held(2);
    // Five files minus the two held on the way leave three waiting in the queue.
    EXPECT_EQ(
        std::ranges::count(Request_Manager::Instance().Requests_Dict(), Request_Status::Blocked, &WebRequest::Status),
        3);

    // Takes away the content of a file whose upload is still waiting. Its turn must pass without a
    // request, so four of the five are sent and no mark remains.
    DAO_Binary::Delete_Binary_By_Binary_Uid("p3", App_Config::DB_Checklist_Binary);
    backend.release();
    next_resend();
    EXPECT_EQ(backend.count(Send_Checklist_Photo_Binary), 4);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Checklist_Upload, a_failing_file_is_tried_again_only_once_between_two_resends_and_never_as_a_signature) {
    backend.set_fault(Send_Checklist_Photo_Binary, Fault::fail().always());
    backend.set_fault(Send_Checklist_Signature_Binary, Fault::fail().always());
    sign("signed");
    take_photo("p1");
    drain();
    // One first attempt and one retry. The next resend allows two more, hence 4 below.
    EXPECT_EQ(backend.count(Send_Checklist_Photo_Binary), 2);
    next_resend();
    EXPECT_EQ(backend.count(Send_Checklist_Photo_Binary), 4);
    // Over the same two rounds the signature's picture is tried only twice in all, so it does not
    // get the photo's extra attempt.
    EXPECT_EQ(backend.count(Send_Checklist_Signature_Binary), 2);
}

TEST_F(Checklist_Upload, a_photo_whose_row_is_gone_holds_up_nothing) {
    // Two photos that cannot be sent properly: one names a row that does not exist, the other
    // loses its content just below.
    Sample::store_photo("orphan", oil + "-gone", true);
    Sample::store_photo("no content", first, true);
    DAO_Binary::Delete_Binary_By_Binary_Uid("no content", App_Config::DB_Checklist_Binary);
    take_photo("p1");
    close();
    next_resend();

    EXPECT_EQ(backend.file("p1"), "p1");
    // The closed checklist leaves the device only when nothing of it is outstanding, so either
    // broken photo could have kept it here.
    EXPECT_FALSE(header(oil));
    EXPECT_EQ(unsent(), 0);
    EXPECT_THAT(Request_Manager::Instance().Requests_Dict(), IsEmpty());
}

TEST_F(Checklist_Upload, an_answer_that_the_server_did_not_store_goes_again) {
    // The pieces join into {"items": [{"answer_row_uid": "CL-4103-1.1", "inserted": false}]}, a
    // reply that arrives normally but says the row was not stored.
    backend.set_fault(Send_Checklist_Row,
                      Fault::answer(R"({"items": [{"answer_row_uid": ")" + first + R"(", "inserted": false}]})"));
    answer(first, "OK");
    drain();
    // A successful reply alone must not clear the mark; the row's own "inserted" value decides.
    EXPECT_TRUE(row(first).Pending);
    next_resend();
    EXPECT_EQ(answer_on_server(first), "OK");
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Checklist_Upload, a_reassigned_checklist_is_deleted_at_the_next_answer) {
    QStringList withdrawn;
    QObject::connect(&IH_Checklist_Sender::Instance(), &IH_Checklist_Sender::checklist_withdrawn,
                     [&](const QString& uid) { withdrawn << uid; });
    backend.change("checklists", oil, {{"user_uid", Users::marcos.alias}});
    answer(first, "OK");
    answer(second, "40");
    drain();

    // Two answers were sent for the reassigned checklist, yet its withdrawal is announced just
    // once.
    EXPECT_THAT(withdrawn, ElementsAre(oil));
    EXPECT_FALSE(header(oil));
    // The unsent marks of the two answers have to go along with the checklist.
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Checklist_Upload, what_cannot_be_stored_is_neither_sent_nor_taken_for_stored) {
    // Gives the checklist a stored signature, so that the failed second signing below has
    // something it could damage.
    sign("signed");
    drain();
    backend.clear_journal();
    {
        // Both objects end with this block, so the resend that follows finds a disk it can write
        // to and would send anything wrongly marked as stored.
        const Captured_Errors errors;
        const Full_Disk full;
        EXPECT_ANY_THROW(answer(first, "OK"));
        EXPECT_ANY_THROW(take_photo("p1"));
        EXPECT_ANY_THROW(sign("again"));
        EXPECT_ANY_THROW(close());
    }
    next_resend();
    EXPECT_THAT(backend.paths(), IsEmpty());
    // The photo that could not be saved stays in the list of edited photos, so it is not lost and
    // can be stored later.
    EXPECT_THAT(Shared::lst_CLD_Photos, SizeIs(1));
    // The relation still names a picture that exists: the failed signing has not taken away the
    // earlier one.
    EXPECT_TRUE(has_file(Select_Signature_Relation_By_Answer_Header_Uid(oil)->binary_uid));
}

TEST_F(Checklist_Upload, the_next_user_first_sends_it_all_under_the_previous_ones_name) {
    work_offline();
    close();
    restart_online();
    // Holds the closing of the checklist, so the change of user stops halfway and the device can
    // be inspected before the reset.
    backend.set_fault(Send_Checklist_Headers, Fault::hold());
    begin_login(Users::marcos);
    await_held();
    EXPECT_TRUE(header(safety)) << "the device is reset only afterwards";
    backend.release();
    ASSERT_TRUE(await_login().next);

    expect_work_on_server();
    EXPECT_FALSE(header(safety));
    EXPECT_EQ(status_on_server(), Shared::Answer_Header_Status_Uid_Cerrado);
    for (const Received_Request& request : backend.requests()) {
        // Requests elsewhere may name the new user, so only checklist paths are checked for his
        // alias.
        if (request.path.startsWith("kel/checklist/"))
            EXPECT_FALSE(request.body.toLower().contains(Users::marcos.alias.toUtf8())) << request.body.toStdString();
    }
}

TEST_F(Checklist_Upload, a_change_of_user_asks_when_the_counters_keep_failing) {
    device.set_online(false);
    close();
    restart_online();
    // This request never succeeds, so waiting alone cannot finish the change of user and the
    // question has to be put.
    backend.set_fault(Send_Checklist_Header, Fault::fail().always());
    bool stuck = false;
    QObject::connect(&IH_User_Change::Instance(), &IH_User_Change::stuck, [&] { stuck = true; });
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return stuck; }));

    // Lets the login go on without the unsent work. The notification checked below must name the
    // checklist that was given up.
    IH_User_Change::Instance().give_up();
    ASSERT_TRUE(await_login().next);
    drain();
    EXPECT_TRUE(backend.requests(User_Change_Notification).at(0).body.contains(oil.toUtf8()));
}

/// What she did offline is queued when her signal comes back, and she hands the device over within its first seconds:
/// the return to the login forgets the queue, and what lived only there must still go, or be named as given up.
struct Checklist_Early_Hand_Over : Checklist_Upload, testing::WithParamInterface<std::tuple<int, int>> {
    // What waits in the queue at the hand-over: the counters alone because the answer went out
    // earlier, both together, or the answer alone.
    enum Queued { its_counters, answer_and_counters, the_answer };

    // Moves on second by second and settles in between, so what one second sets off has run before
    // the next begins. With 0 seconds it still settles once.
    void pass(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            settle();
            device.clock().advance(1s);
        }
        settle();
    }
};

TEST_P(Checklist_Early_Hand_Over, what_lived_only_in_the_queue_goes_before_the_device_is_emptied) {
    const auto [queued, moment] = GetParam();
    if (queued == its_counters) {
        answer(first, "OK");
        drain();
        device.set_online(false);
    } else {
        device.set_online(false);
        answer(first, "OK");
    }
    if (queued != the_answer) {
        // Send_All_Exiting_Checklist() takes no argument; the checklist it reports on is set here
        // beforehand.
        Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>(*header(oil));
        Checklist_Colors_Counter::Instance().Send_All_Exiting_Checklist();
    }
    // Leaves out the answer that its_counters sent while online, so the count of counter requests
    // starts at the return of the connection.
    backend.clear_journal();
    Change_User::Init();
    device.set_online(true);
    // The hand-over comes 0, 3 or 5 seconds after the connection returns, before the 6 seconds
    // that reconnect() allows for normal sending.
    pass(moment);
    device.launcher().user = backend.hand_off(Users::marcos);
    emit device.lifecycle().resumed();
    pass(Change_User::patience.count());
    begin_login(Users::marcos);
    pass(10);
    ASSERT_TRUE(await_login().next);
    drain();

    // This notification would mean that something was given up, and here everything can still be
    // sent.
    EXPECT_THAT(backend.requests(User_Change_Notification), IsEmpty());
    EXPECT_EQ(answer_on_server(first), "OK");
    if (queued != the_answer) {
        // One of the checklist's three questions is answered, and 1 / 3 gives 33.3 percent.
        EXPECT_NEAR(backend.row("checklist_counters", "answer_header_uid", oil).value("percentage", 0.0), 33.3, 0.1);
        EXPECT_EQ(backend.count(Send_Checklist_Group), 1);
    }
    EXPECT_FALSE(header(oil));
}

/// Counters that cannot be sent are given up with the rest, and the back end is told of their checklist.
TEST_F(Checklist_Upload, counters_that_a_change_of_user_cannot_send_are_named_as_given_up) {
    device.set_online(false);
    // No answer is stored in this test, so the counters of this checklist exist only as a queued
    // request.
    Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>(*header(safety));
    Checklist_Colors_Counter::Instance().Send_All_Exiting_Checklist();
    device.set_online(true);
    backend.set_fault(Send_Checklist_Group, Fault::fail().always());
    Change_User::Init();
    device.launcher().user = backend.hand_off(Users::marcos);
    emit device.lifecycle().resumed();
    // Lets the whole waiting time run out before the login, with the counters failing throughout.
    for (int second = 0; second < Change_User::patience.count(); ++second) {
        settle();
        device.clock().advance(1s);
    }
    bool stuck = false;
    QObject::connect(&IH_User_Change::Instance(), &IH_User_Change::stuck, [&] { stuck = true; });
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return stuck; }));

    IH_User_Change::Instance().give_up();
    ASSERT_TRUE(await_login().next);
    drain();
    // The checklist has no unsent rows that could name it, so its uid must have been taken from
    // the queued counters.
    EXPECT_TRUE(backend.requests(User_Change_Notification).at(0).body.contains(safety.toUtf8()));
}

// Three kinds of queued work at three moments give nine cases.
INSTANTIATE_TEST_SUITE_P(Moments, Checklist_Early_Hand_Over,
                         testing::Combine(testing::Values(Checklist_Early_Hand_Over::its_counters,
                                                          Checklist_Early_Hand_Over::answer_and_counters,
                                                          Checklist_Early_Hand_Over::the_answer),
                                          testing::Values(0, 3, 5)));

// The parameter pairs a request path with an index into the test's list of faults.
struct Checklist_Upload_Faults : Checklist_Upload, testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(Checklist_Upload_Faults, a_closed_checklist_gets_through_whole) {
    // In order: the request fails, it is applied but the reply is lost, or it is answered with an
    // empty object. The suites and name_of() rely on these positions.
    const std::array faults{Fault::fail(), Fault::drop_after_applying(), Fault::answer("{}")};
    const auto [path, fault] = GetParam();
    work_offline();
    close();
    // The batches are a full run's, which follows a restart.
    const bool restarts = QByteArray(path).endsWith("multiple");
    backend.set_fault(path, faults.at(fault));
    if (restarts) {
        restart_online();
        sign_in();
    } else {
        reconnect();
    }
    next_resend();

    // Without this, a path that the scenario never uses would pass without having met its fault.
    EXPECT_GT(backend.count(path), 0);
    expect_work_on_server();
    EXPECT_EQ(status_on_server(), Shared::Answer_Header_Status_Uid_Cerrado);
    // All three questions are answered, so the whole checklist and its single title both stand at
    // 100.
    EXPECT_EQ(backend.row("checklist_counters", "answer_header_uid", oil)["percentage"], 100);
    EXPECT_EQ(backend.row("checklist_title_counters", "answer_header_uid", oil)["percentage"], 100);
    EXPECT_FALSE(header(oil));
}

// GoogleTest allows only letters, digits and underscores in these names, so slashes are replaced:
// path "a/b" with fault 1 becomes "a_b_unanswered". The suffixes must stay in the order of the
// test's faults.
std::string name_of(const testing::TestParamInfo<Checklist_Upload_Faults::ParamType>& info) {
    const std::array faults{"_fails", "_unanswered", "_empty"};
    return QString(std::get<0>(info.param)).replace('/', '_').toStdString() + faults.at(std::get<1>(info.param));
}

// Nine paths with three faults each make 27 cases.
INSTANTIATE_TEST_SUITE_P(Records, Checklist_Upload_Faults,
                         testing::Combine(testing::Values(Send_Checklist_Row, Send_Checklist_Rows,
                                                          Send_Checklist_Row_Photo, Send_Checklist_Row_Photos,
                                                          Send_Checklist_Photo_Binary, Send_Checklist_Signature_Binary,
                                                          Send_Checklist_Header_Signature_Relation,
                                                          Send_Checklist_Signature_Metadate, Send_Checklist_Headers),
                                          testing::Range(0, 3)),
                         name_of);
// Their answers are not read, so an empty one is an acknowledgement.
INSTANTIATE_TEST_SUITE_P(Counters, Checklist_Upload_Faults,
                         testing::Combine(testing::Values(Send_Checklist_Group, Send_Checklist_Header),
                                          testing::Range(0, 2)),
                         name_of);

} // namespace
