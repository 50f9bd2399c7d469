/*
 * Downloads a user's checklists from a test server into the local database and checks what is
 * stored, what is asked for and what has to survive. Answers, photos, signatures, closings and
 * deletions not yet sent must outlast later downloads, while checklists that were withdrawn or
 * given to another user must go. Tests typically run one download, change rows on the device and
 * the server, run another and read the tables. Faults that hold a request let a test look into a
 * download half way, or cut it with a restart.
 */
#include "modules/assets/module.h"
#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/download/data_sync_one_cld.h"
#include "modules/checklists/module.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/queries/tables.h"
#include "modules/documents/module.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/module.h"
#include "net/server_config.h"
#include "net/users/sync_dates.h"
#include "support/demo_checklists/demo_checklists.h"
#include "support/sync/download_test.h"
#include "sync/binaries/dao_binary.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using namespace testing;
using enum DO_repository::Repository_Status;
using DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid;

namespace {

struct Checklist_Download : Download_Test {
    Checklist_Download()
        : Download_Test({install_assets, install_documents, install_pending_jobs, install_checklists}) {}

    // Runs after each test, so a request that the server refused fails the test even if the stored
    // rows look right.
    void TearDown() override { EXPECT_THAT(backend.refusals(), IsEmpty()); }

    static std::vector<QString> listed() {
        return cells(App_Config::DB_CheckList, "SELECT Answer_header_uid FROM DO_CLD_Answer_Header ORDER BY 1");
    }
    // The text is put into the SQL as it is, which lets callers add a WHERE clause after the table
    // name.
    static int count(const QString& table) { return checklist_db().Scalar<int>("SELECT COUNT(*) FROM " + table); }

    // Page sizes are stored by service path in the KEL database and apply to the downloads that
    // follow. A path without a row there changes nothing, and the test would go on with the old
    // size.
    static void set_page_size(const QString& path, int size) {
        database(App_Config::DB_KEL).Execute("UPDATE DO_Tables_Page SET page_size = ? WHERE ws = ?", size, path);
    }

    // Leaves the row as an answer given on the device and not yet sent: Pending is the mark that a
    // download has to respect. The values differ from the "NO OK" and "red" that a test sets on
    // the server, so it shows which side won.
    static void answer(const QString& uid) {
        DO_CLD_Answer_Row row = stored_row(uid);
        row.Answer_value_1 = "OK";
        row.Answer_category_1 = "green";
        row.Pending = true;
        DAO_CLD_Answer_Row::store(row);
    }

    // Stores a binary with nothing but its uid. For the status of a checklist it is enough that
    // the content is found under that uid.
    static void store_content(const QString& uid) {
        DO_Binary content;
        content.Binary_uid = uid;
        DAO_Binary::Insert_Binary(content, App_Config::DB_Checklist_Binary);
    }

    // In ascending order of uid, as listed() sorts them; the comparisons for equality depend on
    // it.
    const std::vector<QString> all_four{Demo::annual.uid, Demo::safety.uid, Demo::oil.uid, Demo::blades.uid};
};

TEST_F(Checklist_Download, brings_the_users_checklists_with_all_that_they_need) {
    ASSERT_TRUE(download(BV_Module::CLD, true));

    EXPECT_EQ(listed(), all_four);
    for (const Fleet_Checklist& checklist : {Demo::annual, Demo::safety, Demo::oil})
        EXPECT_EQ(Count_Answer_Rows_By_Header_Uid(checklist.uid), checklist.rows);
    // This checklist is listed with its header alone. Its rows come with the download of a single
    // checklist, tested at the end.
    EXPECT_EQ(Count_Answer_Rows_By_Header_Uid(Demo::blades.uid), 0);
    EXPECT_EQ(count("DO_OT"), 4);
    EXPECT_EQ(count("DO_CLD_Dependency"), 6);
    EXPECT_EQ(count("DO_CLD_Question_Row_Screen_Type"), 6);
    EXPECT_EQ(count("DO_CLD_Answer_Row_Repository"), 3);
    // In SQL the comparison with '' leaves out NULL as well as empty texts, so the count covers
    // rows that really have a description.
    EXPECT_GT(count("DO_CLD_Question_Row_Classification WHERE Description_classification_child > ''"), 0);

    EXPECT_EQ(stored_row(Demo::oil_pressure).Category_green_1, R"([{"Rango":["2.5","4.0"]}])");
    EXPECT_TRUE(stored_row(Demo::brake_disc).Has_dependencies);
    EXPECT_TRUE(stored_row(Demo::disc_thickness).Is_Blocked);
    EXPECT_FALSE(stored_row(Demo::pedestal).Has_dependencies);
    EXPECT_TRUE(stored_header(Demo::safety).Mandatory_Sign);
    // No file content is on the device yet. The annual checklist has files to wait for; the oil
    // one has none and therefore counts as complete.
    EXPECT_EQ(stored_header(Demo::annual).Repository_Group_Status, NOT_DOWNLOADED);
    EXPECT_EQ(stored_header(Demo::oil).Repository_Group_Status, DOWNLOADED);
}

TEST_F(Checklist_Download, asks_for_each_table_in_its_own_form) {
    // A size set here and found again in the request body shows that the stored setting is used.
    set_page_size(CLD_Answer_Row, 500);
    download_checklists();

    // The bodies are compared byte for byte, so the order of the members and the form of the
    // values count too.
    const auto bodies = [&](const QString& path) {
        QByteArrayList sent;
        for (const Received_Request& request : backend.requests(path))
            sent << request.body;
        return sent;
    };
    const QByteArray since = R"({"user_uid":"lferrer","date":"2017-01-01 00:00:00.000",)";
    const QByteArray open = R"("answer_header_status_uid":"B069D4BF-DFBB-E811-80D5-005056BE6D92",)";
    // Enabled rows are asked for in pages, disabled ones in a single request without a page. The
    // two may leave in either order.
    EXPECT_THAT(bodies(CLD_Answer_Row),
                UnorderedElementsAre(since + open + R"("enabled":true,"page":1,"page_size":500})",
                                     since + open + R"("enabled":false})"));
    // The list of checklists is asked for without a date, so it comes whole each time; the other
    // tables shown here that carry a date ask for changes since then.
    EXPECT_THAT(bodies(CLD_Answer_Header),
                UnorderedElementsAre(R"({"user_uid":"lferrer","enabled":true,"page":1,"page_size":10})",
                                     R"({"user_uid":"lferrer","enabled":false})"));
    EXPECT_THAT(bodies(CLD_Answer_Header_Signature), Contains(since + R"("enabled":false})"));
    // Work orders are asked for by code, with the four codes in one request.
    EXPECT_THAT(bodies(OT_List),
                ElementsAre(R"({"workorder_code":["0002404101","0002404102","0002404103","0002404104"]})"));
}

TEST_F(Checklist_Download, overwrites_no_unsent_work) {
    // Put on the server before the first download, so that the device has a photo to remove
    // afterwards.
    backend.put("checklist_photos",
                {{"answer_row_photo_uid", "photo"}, {"answer_row_uid", Demo::extinguisher}, {"enabled", "1"}});
    download_checklists();
    // From here to the suspended status, one piece of unsent work of each kind is left on the
    // device: an answer, a removed photo, a signature, a closing and a deletion.
    answer(Demo::pedestal);
    DAO_CLD_Answer_Row_Photo::mark_removed(Demo::extinguisher, Users::lucia.alias);
    DO_CLD_Header_Signature_Relation signature;
    signature.answer_header_signature_uid = "mine";
    signature.answer_header_uid = Demo::safety.uid;
    signature.pending = true;
    checklist_db().InsertOrReplace(signature);
    DAO_CLD_Answer_Header::Update_Header_Pending_Closing(Demo::oil.uid, true);
    DAO_CLD_Answer_Header::Update_Header_Accomplished_Date_And_Status(Demo::oil.uid, "2025-03-01 10:00:00", "closed");
    DAO_CLD_Answer_Header::Update_Header_Pending_Deleting(Demo::blades.uid, true);
    DAO_CLD_Answer_Header::Update_Header_Status("suspended", Demo::blades.uid);

    // Both rows change on the server, but one of them alone has an unsent answer. The door has to
    // take the new value, which proves that the download did run, and the pedestal has to keep its
    // own.
    for (const QString& uid : {Demo::pedestal, Demo::door})
        backend.change("checklist_rows", uid, {{"answer_value_1", "NO OK"}, {"answer_category_1", "red"}});
    backend.change("checklist_photos", "photo", {{"answer_row_photo_name", "Extintor"}});
    backend.put("checklist_signatures",
                {{"answer_header_signature_uid", "older"}, {"answer_header_uid", Demo::safety.uid}, {"enabled", "1"}});
    download_checklists();

    EXPECT_EQ(stored_row(Demo::door).Answer_value_1, "NO OK");
    EXPECT_EQ(stored_row(Demo::pedestal).Answer_value_1, "OK");
    EXPECT_TRUE(stored_row(Demo::pedestal).Pending);
    // The server still has the photo enabled and has just renamed it; the local removal must stay,
    // marked as disabled and waiting to be sent.
    EXPECT_EQ(count("DO_CLD_Answer_Row_Photo WHERE Enabled = '0' AND Pending = 1"), 1);
    // The server's signature for the same checklist must not be added beside the one waiting on
    // the device.
    EXPECT_EQ(count("DO_CLD_Header_Signature_Relation"), 1);
    EXPECT_TRUE(stored_header(Demo::safety).Signature_Realized);
    const auto closed = stored_header(Demo::oil);
    EXPECT_TRUE(closed.Pending_close);
    EXPECT_EQ(closed.Accomplished_date, "2025-03-01 10:00:00");
    EXPECT_EQ(closed.Answer_header_status_uid, "closed");
    EXPECT_TRUE(stored_header(Demo::blades).Pending_delete);
    EXPECT_EQ(stored_header(Demo::blades).Answer_header_status_uid, "suspended");
}

TEST_F(Checklist_Download, keeps_every_checklist_however_the_list_is_paged) {
    download_checklists();
    answer(Demo::pedestal);

    // With four checklists, pages of 4 end exactly on a full page, pages of 3 leave one for the
    // second, and pages of 1 split them all. A checklist on a later page must not be dropped, with
    // its unsent answer, because an earlier page does not name it.
    for (const int size : {4, 3, 1}) {
        set_page_size(CLD_Answer_Header, size);
        download_checklists();
        EXPECT_EQ(listed(), all_four) << "pages of " << size;
        EXPECT_TRUE(stored_row(Demo::pedestal).Pending);
    }
}

TEST_F(Checklist_Download, keeps_unsent_work_that_a_shrinking_list_skips_between_two_pages) {
    download_checklists();
    for (const QString& uid : {Demo::pedestal, Demo::extinguisher, Demo::purge})
        answer(uid);
    DAO_CLD_Answer_Header::Update_Header_Pending_Deleting(Demo::blades.uid, true);
    const auto first_page = nlohmann::json::array({backend.row("checklists", "answer_header_uid", Demo::annual.uid),
                                                   backend.row("checklists", "answer_header_uid", Demo::safety.uid)});
    // The first page is answered as it was before this checklist went. The server then cuts the
    // second page from the three that remain, safety, oil and blades, so blades is on it and oil
    // is named on neither page. Absence from the pages is therefore no proof that a checklist is
    // gone.
    backend.disable("checklists", Demo::annual.uid);
    backend.set_fault(CLD_Answer_Header, Fault::answer(QString::fromStdString(first_page.dump())));
    set_page_size(CLD_Answer_Header, 2);
    ASSERT_TRUE(download(BV_Module::CLD, true));

    // What counts is that the skipped checklist and the one waiting to be deleted are still there;
    // the test leaves open whether the others are.
    EXPECT_THAT(listed(), IsSupersetOf({Demo::oil.uid, Demo::blades.uid}));
    EXPECT_EQ(count("DO_CLD_Answer_Row WHERE Pending = 1 AND Answer_row_uid = '" + Demo::purge + "'"), 1);
}

TEST_F(Checklist_Download, drops_what_is_reassigned_or_withdrawn) {
    download_checklists();
    // This row belongs to the oil checklist, which is given to another user below. Unlike a
    // checklist that is merely missing from the pages, a reassigned one goes even with an unsent
    // answer.
    answer(Demo::purge);
    backend.change("checklists", Demo::oil.uid, {{"user_uid", Users::marcos.alias}});
    backend.disable("checklists", Demo::safety.uid);
    backend.disable("checklist_rows", Demo::door);
    // In several pages, so that the withdrawn checklist is named before the list is whole.
    set_page_size(CLD_Answer_Header, 1);
    download_checklists();

    EXPECT_THAT(listed(), ElementsAre(Demo::annual.uid, Demo::blades.uid));
    // Blades has no rows on the device, so what remains is the annual checklist without the
    // withdrawn door row.
    EXPECT_EQ(count("DO_CLD_Answer_Row"), Demo::annual.rows - 1);
}

TEST_F(Checklist_Download, drops_a_listed_checklist_of_another_user) {
    // The server's answer names a checklist of someone else next to one of the user's own. The
    // device has to compare the user itself and keep the second out.
    const auto list = nlohmann::json::array({backend.row("checklists", "answer_header_uid", Demo::oil.uid),
                                             backend.row("checklists", "answer_header_uid", Demo::of_marcos.uid)});
    backend.set_fault(CLD_Answer_Header, Fault::answer(QString::fromStdString(list.dump())));
    ASSERT_TRUE(download(BV_Module::CLD, true));

    EXPECT_THAT(listed(), ElementsAre(Demo::oil.uid));
}

TEST_F(Checklist_Download, cut_and_restarted_loses_nothing) {
    set_page_size(CLD_Answer_Row, 10);
    backend.set_fault(CLD_Answer_Row, Fault::hold().on_request(2));
    start_download(BV_Module::CLD, true);
    // Waits until the headers are stored and a request for rows is held, so the cut falls between
    // two pages of rows. The answer given at this point has to survive the restart and both
    // downloads that follow.
    ASSERT_TRUE(eventually([&] { return backend.held() == 1 && listed() == all_four; }));
    answer(Demo::pedestal);
    restart();
    // Released after the restart, so the held reply can no longer complete the download that was
    // cut.
    backend.release();

    set_page_size(CLD_Answer_Header, 2);
    // The second cut falls within the list itself. A list read in part must not remove the
    // checklists it has not named yet, so all four are still there afterwards.
    backend.set_fault(CLD_Answer_Header, Fault::hold().on_request(3));
    start_download(BV_Module::CLD, false);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    restart();
    backend.release();
    EXPECT_EQ(listed(), all_four);

    ASSERT_TRUE(download(BV_Module::CLD, false));
    // The last download has to fetch the rows that the first cut left out, without doubling those
    // already stored. Blades adds none.
    EXPECT_EQ(count("DO_CLD_Answer_Row"), Demo::annual.rows + Demo::safety.rows + Demo::oil.rows);
    EXPECT_TRUE(stored_row(Demo::pedestal).Pending);
    // The marks that are worked out from other tables have to be right as well, although the rows
    // arrived in separate downloads.
    EXPECT_TRUE(stored_row(Demo::bolt_size).Has_dependencies);
}

TEST_F(Checklist_Download, knows_the_files_that_are_already_on_the_device) {
    backend.put("checklist_photos",
                {{"answer_row_photo_uid", "photo"}, {"answer_row_uid", Demo::extinguisher}, {"enabled", "1"}});
    backend.put("checklist_photos",
                {{"answer_row_photo_uid", "missing"}, {"answer_row_uid", Demo::purge}, {"enabled", "1"}});
    backend.put("checklist_signatures", {{"answer_header_signature_uid", "signature"},
                                         {"answer_header_uid", Demo::safety.uid},
                                         {"binary_uid", "strokes"},
                                         {"enabled", "1"}});
    // A photo's content is looked up under the photo's own uid, a signature's under its
    // binary_uid. Nothing is stored for "missing", and that one file keeps the oil checklist from
    // counting as downloaded.
    store_content("photo");
    store_content("strokes");
    for (const auto& image : backend.rows("checklist_images"))
        store_content(image["image_uid"].get<QString>());
    download_checklists();

    EXPECT_EQ(stored_header(Demo::annual).Repository_Group_Status, DOWNLOADED);
    EXPECT_EQ(stored_header(Demo::safety).Repository_Group_Status, DOWNLOADED);
    EXPECT_EQ(stored_header(Demo::oil).Repository_Group_Status, NOT_DOWNLOADED);
    // The mark follows from the signature row that came from the server, so the oil checklist,
    // which has none, stays unsigned.
    EXPECT_TRUE(stored_header(Demo::safety).Signature_Realized);
    EXPECT_FALSE(stored_header(Demo::oil).Signature_Realized);
}

TEST_F(Checklist_Download, a_refresh_of_the_work_orders_leaves_the_next_block_whole) {
    download_checklists();
    backend.change("work_orders", "0002404101", {{"status", "6"}});
    backend.set_fault(OT_List, Fault::hold());
    // Asks for the work orders outside a checklist download. Its request is held, so it is still
    // under way when the download starts and ends while that one is running.
    for (const With_Maximo_Refresh& other : Modules::all<With_Maximo_Refresh>())
        other.request();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));

    start_download(BV_Module::CLD, false);
    backend.release();
    ASSERT_TRUE(completes(BV_Module::CLD));
    // A whole block has 21 items. The end of the refresh falls inside the block and must neither
    // shorten it nor start it again.
    EXPECT_EQ(Data_Sync_CLD::Instance().Sync_Block_Size(), 21);
    EXPECT_EQ(count("DO_OT WHERE status = '6'"), 1);
}

TEST_F(Checklist_Download, tells_the_screens_what_concerns_them) {
    int lists = 0;
    int open = 0;
    // Receiver of both connections. It is declared after the counters and so destroyed before
    // them, which ends the connections while the counters still exist.
    QObject screen;
    QObject::connect(&Data_Sync_CLD::Instance(), &Data_Sync_CLD::list_downloaded, &screen, [&] { ++lists; });
    QObject::connect(&Data_Sync_CLD::Instance(), &Data_Sync_CLD::open_checklist_downloaded, &screen, [&] { ++open; });
    download_checklists();
    EXPECT_EQ(lists, 1);
    EXPECT_FALSE(Shared::QOD_Ready);

    // Makes the oil checklist the open one. The door row belongs to another checklist, so its
    // change gives no signal for the open one; the purge row belongs to oil and does.
    Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>(stored_header(Demo::oil));
    backend.change("checklist_rows", Demo::door, {{"answer_comment", "Bisagra floja"}});
    download_checklists();
    EXPECT_EQ(open, 0);
    backend.change("checklist_rows", Demo::purge, {{"answer_comment", "Toma obstruida"}});
    download_checklists();
    EXPECT_EQ(open, 1);

    // Checklists alone do not set QOD_Ready, as seen above. Once the other module has a sync date,
    // the next checklist download sets it.
    Sync_Dates::Set_QOD_Last_Sync(Date_Time::now_utc());
    download_checklists();
    EXPECT_TRUE(Shared::QOD_Ready);
}

TEST_F(Checklist_Download, one_checklist_comes_whole_or_not_at_all_and_moves_no_mark) {
    download_checklists();
    backend.change("checklist_rows", Demo::pedestal, {{"answer_comment", "Charco en la entrada"}});
    backend.change("checklist_rows", Demo::door, {{"answer_comment", "Bisagra floja"}});
    // Changed last, so this row of the blades checklist carries the newest change mark. If the
    // single download kept that mark for the whole table, the next list download would start after
    // it and miss the two rows changed above.
    backend.change("checklist_rows", Demo::blades.row("1.1"), {{"answer_comment", "Con niebla"}});
    set_page_size(CLD_Answer_Row, 3);

    backend.set_fault(CLD_Answer_Row, Fault::hold().on_request(2));
    Data_Sync_One_CLD::Instance().Sync_Data(Demo::blades.uid);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    restart();
    backend.release();
    // With pages of 3 the first page had arrived before the cut, yet no row is stored: rows are
    // written once the checklist is complete, so a part of one is not taken for the whole.
    EXPECT_EQ(Count_Answer_Rows_By_Header_Uid(Demo::blades.uid), 0);

    bool downloaded = false;
    QObject menu;
    // Connected after the restart, so that the signal comes from the download started below.
    QObject::connect(&Data_Sync_One_CLD::Instance(), &Data_Sync_One_CLD::downloaded, &menu, [&] { downloaded = true; });
    Data_Sync_One_CLD::Instance().Sync_Data(Demo::blades.uid);
    // Asked for straight after the first, while that one is still under way. It belongs to another
    // user, so none of its rows may be stored.
    Data_Sync_One_CLD::Instance().Sync_Data(Demo::of_marcos.uid);
    ASSERT_TRUE(eventually([&] { return downloaded; }));
    EXPECT_EQ(Count_Answer_Rows_By_Header_Uid(Demo::blades.uid), Demo::blades.rows);
    EXPECT_EQ(Count_Answer_Rows_By_Header_Uid(Demo::of_marcos.uid), 0);
    EXPECT_EQ(count("DO_CLD_Answer_Group WHERE Answer_header_uid = '" + Demo::blades.uid + "'"), 3);

    // Nor does a list download that is cut take the newer rows of that checklist for its own.
    set_page_size(CLD_Answer_Row, 1);
    // With one row to a page, the cut falls once the pedestal row is stored. The download after it
    // still has to bring the door row, so the cut one must not leave a mark beyond the rows it has
    // stored.
    backend.set_fault(CLD_Answer_Row, Fault::hold().on_request(3));
    start_download(BV_Module::CLD, false);
    ASSERT_TRUE(
        eventually([&] { return backend.held() == 1 && !stored_row(Demo::pedestal).Answer_comment.isEmpty(); }));
    restart();
    backend.release();
    download_checklists();
    EXPECT_EQ(stored_row(Demo::door).Answer_comment, "Bisagra floja");
}

} // namespace
