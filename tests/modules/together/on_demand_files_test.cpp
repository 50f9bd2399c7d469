/*
 * Runs the download of chosen documents, notifications and checklist files against a simulated
 * server, then checks the cached lists, the tables and the requests sent. The lists are shared
 * state: fill() offers the files, start() marks the wanted ones and sets the singleton downloader
 * going, and finish() waits until its chain of requests has ended. Faults set on the backend
 * beforehand decide whether a request is answered, held or failed. Documents have one stage more
 * than the other kinds: once stored, their content must be confirmed to the server, and an owed
 * confirmation is sent again later.
 */
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/notifications/module.h"
#include "modules/notifications/rows/do_kel_notification_document.h"
#include "net/server_config.h"
#include "net/unsent/unsent_work.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/device/event_loop.h"
#include "support/session/test_session.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/dao_binary.h"
#include "sync/binaries/data_sync_binary.h"
#include "sync/unsent/unsent_counts.h"

#include <gmock/gmock.h>

namespace {

using namespace Cache_Binary;
using namespace Server_Config;
using enum DO_repository::Repository_Status;
using enum DO_repository::Module;
using testing::ElementsAre;
using testing::IsEmpty;

const Fault some_content = Fault::answer(R"({"binary":"QUJD"})");

// Three documents with ids 1 to 3 are in the table before a test begins. A test that needs
// notifications or checklists inserts them itself, and must do so before fill() for the lists to
// offer them.
struct On_Demand_Files : testing::Test, Test_Session {
    On_Demand_Files() : Test_Session({.modules = {Sample::install, install_notifications}}) {
        for (const int id : {1, 2, 3}) {
            DO_KEL_repository document;
            document.Repository_id = id;
            database(App_Config::DB_KEL).Insert(document);
        }
    }

    static Data_Sync_Binary& downloader() { return Data_Sync_Binary::Instance(); }

    /// Items or groups, by uid.
    static void start(Module module, const QStringList& uids) {
        // The flag is assigned on unselected items too, so a second start() replaces the earlier
        // choice instead of adding to it. For checklists the uids passed are those of groups, and
        // the second loop is the one that matches.
        for (const Download_Item& item : Get_Lst_Repositorys_By_Module(module))
            item->Repository_selected = uids.contains(item->Repository_uid);
        for (const Download_Group& group : Get_Lst_Repository_Group_By_Module(module))
            group->Repository_group_selected = uids.contains(group->Repository_group_uid);
        downloader().download_selected(module);
    }
    // ASSERT_TRUE leaves just this helper when the wait times out; the calling test goes on to its
    // own checks.
    void finish(Module module) {
        ASSERT_TRUE(eventually([=] { return !downloader().is_fetching(module); }));
        drain();
    }
    void download(Module module, const QStringList& uids) {
        fill();
        start(module, uids);
        finish(module);
    }

    static QStringList stored(const QString& db) { return DAO_Binary::Select_Binary_Uids_By_DataBase(db); }
    static Status status_of_document(int id) {
        return DAO_KEL_repository::Select_Repository_By_Id(id)->Repository_Status;
    }
    // The result is dereferenced at once, so the uid must belong to a stored checklist.
    static DO_CLD_Answer_Header checklist(const QString& uid) {
        return *DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(uid);
    }
    // States come in the order of the cached list, and the tests compare them by position.
    static std::vector<Status> group_states() {
        std::vector<Status> states;
        for (const Download_Group& group : Get_Lst_Repository_Group_By_Module(CLD))
            states.push_back(group->Repository_group_status);
        return states;
    }

    /// A checklist of one row, "row " + uid, with those reference images.
    static void store_checklist(const QString& uid, const QStringList& images) {
        checklist_db().Insert(Sample::header(uid));
        checklist_db().Insert(Sample::question("row " + uid, uid));
        for (const QString& image_uid : images) {
            DO_CLD_Answer_Row_Image image;
            // The row's key joins both uids, so one image can belong to two checklists: "shared"
            // in A and B gives the rows "Ashared" and "Bshared" with the same Image_uid.
            image.Answer_row_image_uid = uid + image_uid;
            image.Answer_row_uid = "row " + uid;
            image.Image_uid = image_uid;
            checklist_db().Insert(image);
        }
    }
};

// Five kinds of unusable reply take the same path, among them well-formed JSON with an empty
// "binary" or with no such member. Document 1 is offered again on each pass because download()
// fills the lists anew and the earlier failure left nothing behind in the tables.
TEST_F(On_Demand_Files, an_answer_without_a_content_is_that_files_failure) {
    for (const Fault& fault : {Fault::answer("{}"), Fault::answer(R"({"binary_uid":"1","binary":""})"),
                               Fault::answer(R"({"Detail":"No"})"), Fault::garbage(), Fault::drop_after_applying()}) {
        backend.set_fault(Get_Repository_Raw, fault);
        download(DOC, {"1"});
        EXPECT_EQ(find_item("1", DOC)->Repository_status, ERROR);
    }
    // The ERROR exists in the cached list alone. The stored row keeps NONE, so the failure does
    // not outlast the list, and no confirmation may be sent for a content that was not stored.
    EXPECT_EQ(status_of_document(1), NONE);
    EXPECT_THAT(stored(App_Config::DB_Document_Binary), IsEmpty());
    EXPECT_EQ(backend.count(Repository_Confirmation), 0);
}

TEST_F(On_Demand_Files, a_content_that_cannot_be_stored_is_neither_marked_nor_confirmed) {
    const Captured_Errors errors;
    {
        // The disk is full just within these braces, so the checks after them run with a working
        // one. Both documents must end in ERROR, which also shows that the chain goes on to the
        // second after the first could not be written.
        const Full_Disk disk;
        download(DOC, {"1", "2"});
    }
    EXPECT_EQ(Get_Lst_Repositorys_By_Module_And_Status(DOC, ERROR), 2);
    EXPECT_EQ(status_of_document(1), NONE);
    EXPECT_EQ(backend.count(Repository_Confirmation), 0);
}

TEST_F(On_Demand_Files, a_chain_that_is_started_again_while_a_file_is_in_flight_does_not_fork) {
    backend.set_fault(Get_Repository_Raw, Fault::hold());
    fill();
    start(DOC, {"1", "2"});
    // The second start must come while the request for document 1 is truly in flight; without this
    // wait it could come too early and test nothing.
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));

    fill();
    start(DOC, {"1", "3"});
    backend.release();
    finish(DOC);

    // Two requests are those for 1 and 3. The second start sends nothing of its own while 1 is
    // held; after the release the running chain goes on with the new choice, so 2 is skipped. A
    // forked chain would have asked for more.
    EXPECT_EQ(backend.count(Get_Repository_Raw), 2);
    EXPECT_THAT(stored(App_Config::DB_Document_Binary), ElementsAre("1", "3"));
    EXPECT_FALSE(Is_Any_Repository_In_Progress());
}

TEST_F(On_Demand_Files, a_confirmation_is_sent_again_until_the_server_has_recorded_it) {
    // Both confirmations of the download fail, which leaves the contents stored and the two
    // documents owed.
    backend.set_fault(Repository_Confirmation, Fault::fail().times(2));
    download(DOC, {"1", "2"});
    EXPECT_THAT(DAO_KEL_repository::unconfirmed_ids(), ElementsAre(1, 2));
    // Owed confirmations count for the first of these checks but not for the second, so the two
    // must disagree here.
    EXPECT_TRUE(IH_Pending_Exist::Exist_Pendings_Elements());
    EXPECT_FALSE(Is_Pending_Anything());

    backend.set_fault(Repository_Confirmation,
                      Fault::answer(R"([{"repository_id":1,"inserted":false},{"repository_id":2,"inserted":true}])"));
    Data_Tools::Resend_Pending();
    drain();
    EXPECT_EQ(backend.requests(Repository_Confirmation).back().json().size(), 2);
    // A successful reply is not enough: each document is judged by its own "inserted" member.
    // Document 2 is settled, while 1 stays owed although it was in the same request.
    EXPECT_THAT(DAO_KEL_repository::unconfirmed_ids(), ElementsAre(1));

    for (int turn = 0; turn < 2; ++turn) {
        Data_Tools::Resend_Pending();
        drain();
    }
    // Two failed during the download, one carried both documents and one carried document 1 alone.
    // The second turn of the loop finds nothing owed and adds no request.
    EXPECT_EQ(backend.count(Repository_Confirmation), 4);
    EXPECT_EQ(backend.row("document_confirmations", "repository_id", 1)["user_uid"], Users::lucia.alias);
    EXPECT_FALSE(IH_Pending_Exist::Exist_Pendings_Elements());
}

TEST_F(On_Demand_Files, a_content_stored_just_before_a_stop_is_confirmed_after_it_and_one_never_stored_is_not) {
    backend.set_fault(Get_Repository_Raw, Fault::hold());
    fill();
    start(DOC, {"1", "2"});
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    EXPECT_EQ(DAO_KEL_repository::count_unconfirmed(), 0) << "nothing is due while the content is on its way";
    // The content of the first is written, and the application stops before it is marked or confirmed; the
    // second was never asked for.
    DO_Binary content;
    content.Binary_uid = "1";
    content.Binary = "QUJD";
    DAO_Binary::Insert_Binary(content, App_Config::DB_Document_Binary);
    // The restart comes before the release, so the held reply arrives when the chain that asked
    // for it is gone and cannot store or mark anything.
    restart();
    backend.clear_faults();
    backend.release();

    Data_Tools::Resend_Pending();
    drain();
    EXPECT_THAT(DAO_KEL_repository::unconfirmed_ids(), IsEmpty());
    ASSERT_EQ(backend.count(Repository_Confirmation), 1);
    // One entry, for document 1: its stored content is enough to make the confirmation due, though
    // its row was not marked. Document 2 has no content and must not be reported.
    EXPECT_EQ(backend.requests(Repository_Confirmation).front().json().size(), 1);
    EXPECT_EQ(backend.row("document_confirmations", "repository_id", 1)["user_uid"], Users::lucia.alias);
}

TEST_F(On_Demand_Files, a_notification_is_stored_in_its_own_file_and_not_confirmed) {
    DO_KEL_notification_Document pdf;
    // The quote in the uid has to survive the JSON of the request as well as the queries that
    // store the content and find it again.
    pdf.Document_uid = R"(a"b)";
    database(App_Config::DB_KEL).Insert(pdf);
    backend.set_fault(Get_Binario_Notificacion, some_content);
    download(NOT, {pdf.Document_uid});

    // The list of paths is exact, so it also proves that no confirmation followed the content.
    EXPECT_THAT(backend.paths(), ElementsAre(Get_Binario_Notificacion));
    EXPECT_EQ(backend.requests().front().json()["document_uid"], R"(a"b)");
    EXPECT_THAT(stored(App_Config::DB_Notification_Binary), ElementsAre(pdf.Document_uid));
    // The lists are filled once more, so that DOWNLOADED has to hold for a file that was already
    // there when it was listed.
    fill();
    EXPECT_EQ(find_item(pdf.Document_uid, NOT)->Repository_status, DOWNLOADED);
}

TEST_F(On_Demand_Files, a_checklist_fetches_images_then_photos_then_its_signature_and_shares_what_it_has) {
    store_checklist("A", {"z", "shared"});
    store_checklist("B", {"shared"});
    DO_CLD_Answer_Row_Photo photo;
    photo.Answer_row_photo_uid = "photo";
    photo.Answer_row_uid = "row A";
    checklist_db().Insert(photo);
    DO_CLD_Header_Signature_Relation signature;
    signature.answer_header_signature_uid = signature.binary_uid = "a signature";
    signature.answer_header_uid = "A";
    checklist_db().Insert(signature);

    // The empty path matches whichever path is asked for, and always() keeps the answer in force
    // for the whole chain.
    backend.set_fault({}, some_content.always());
    download(CLD, {"A", "B"});

    // Four requests serve five items: "z" and "shared" for A, its photo and its signature. B's
    // "shared" is met by the content that A has already brought, yet it counts as an item of its
    // own in the total of 5 below.
    EXPECT_THAT(backend.paths(),
                ElementsAre(Get_CheckList_Images, Get_CheckList_Images, Get_CheckList_Photos, Get_CheckList_Signature));
    EXPECT_EQ(Get_Counter_Lst_Repositorys_Selecteds_By_Module(CLD), 0);
    fill();
    EXPECT_THAT(group_states(), ElementsAre(DOWNLOADED, DOWNLOADED));
    EXPECT_EQ(Get_Lst_Repositorys_By_Module_And_Status(CLD, DOWNLOADED), 5);
    EXPECT_TRUE(checklist("A").Signature_Realized);
    EXPECT_FALSE(checklist("B").Signature_Realized);
}

TEST_F(On_Demand_Files, no_group_stays_in_progress_once_its_chain_has_ended) {
    store_checklist("failing", {"first", "second"});
    store_checklist("empty", {});
    store_checklist("gone", {"unknown"});
    fill();
    // The row is deleted after fill(), so the list still offers an item whose row no longer exists
    // when the chain gets to it.
    checklist_db().Table<DO_CLD_Answer_Row_Image>().Where("Image_uid = 'unknown'").Delete();
    backend.set_fault({}, Fault::fail());
    // Added to the fault above, not in place of it: request 1, for "first", fails and request 2,
    // for "second", gets its content.
    backend.set_fault({}, some_content.on_request(2));
    start(CLD, {"failing", "empty", "gone"});
    finish(CLD);

    // Both requests belong to "failing", which ends in ERROR because one of its two images is
    // missing. "empty" has nothing to ask for and counts as complete, and "gone" ends in ERROR
    // without a request.
    EXPECT_EQ(backend.count(), 2);
    EXPECT_THAT(group_states(), ElementsAre(ERROR, DOWNLOADED, ERROR));
    EXPECT_FALSE(Is_Any_Repository_In_Progress());
    // The list shows this group as DOWNLOADED, but its stored header keeps NONE since no file was
    // fetched for it.
    EXPECT_EQ(checklist("empty").Repository_Group_Status, NONE);

    backend.set_fault({}, some_content);
    start(CLD, {"failing"});
    finish(CLD);
    // One request more, not two: the retry asks for "first" and reuses the content of "second"
    // stored in the earlier run.
    EXPECT_EQ(backend.count(), 3);
    EXPECT_EQ(checklist("failing").Repository_Group_Status, DOWNLOADED);
}

} // namespace
