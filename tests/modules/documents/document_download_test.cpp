/*
 * Checks the order and the completeness of the document list's download. The list must be in
 * before the links are requested and before the operations module counts as completed, which a
 * held request makes visible. A second download then replaces a stored list, first against a
 * database that refuses inserts and then normally, to show that the old list stays until the new
 * one can take its place.
 */
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "net/queue/request_manager.h"
#include "support/device/captured_errors.h"
#include "support/sync/download_test.h"
#include "sync/download/data_sync.h"

#include <gmock/gmock.h>

using namespace DAO_KEL_repository;
using enum BV_Module;
using testing::ElementsAre;

namespace {

// Has no tables to download, so its completion shows only when it was allowed to start.
struct Operations_Sync : Singleton<Operations_Sync>, Data_Sync {
    Operations_Sync() : Data_Sync("Operations_Sync", OPC, App_Config::DB_Instructions) {}
    Table_Downloads tables() override { return {}; }
};

void install_operations(Modules& modules) {
    modules.add(downloader<Operations_Sync>(OPC));
}

struct Document_Download : Download_Test {
    Document_Download() : Download_Test({install_assets, install_documents, install_operations}) {}

    // The condition goes into the statement as written; "1" is true for every row and selects the
    // whole table.
    static std::vector<QString> ids_where(const QString& condition) {
        return cells(App_Config::DB_KEL, "SELECT Repository_id FROM DO_KEL_repository WHERE " + condition);
    }
};

TEST_F(Document_Download, the_links_and_the_operations_wait_for_the_list) {
    backend.change("documents", 2, {{"from_cld", "1"}});
    backend.change("documents", 3, {{"from_cld", nullptr}});
    backend.set_fault(Server_Config::KEL_repository, Fault::hold());
    start_download(REP, true);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    // Only the held list request is in the queue, so the links have not even been prepared.
    EXPECT_EQ(Request_Manager::Instance().size(), 1);
    EXPECT_FALSE(Sync_Manager::has_completed(OPC));

    backend.release();
    ASSERT_TRUE(completes(REP));

    EXPECT_TRUE(Sync_Manager::has_completed(OPC));
    EXPECT_THAT(
        backend.requests().front().body.toStdString(),
        testing::ContainsRegex(R"("date":null,"outsource_id":".+","enabled":true,"page":null,"page_size":null)"));
    // Document 2 comes from a checklist row value of "1" and is left out, while the null of
    // document 3 counts as not set.
    EXPECT_EQ(backend.requests().back().json()["repository_ids"],
              (nlohmann::json{"1", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
}

TEST_F(Document_Download, a_new_list_keeps_what_the_device_knows_and_replaces_the_old_one_whole_or_not_at_all) {
    ASSERT_TRUE(download(REP, true));
    // The uid '6x' must not count as content for document 6, although a numeric cast in SQLite
    // would read it as 6.
    database(App_Config::DB_Document_Binary).Execute("INSERT INTO DO_Binary (Binary_uid) VALUES ('4'), ('5'), ('6x')");
    Update_Repository_Pending(true, 5);
    backend.remove("documents", 1);
    restart();

    const Captured_Errors errors;
    // Makes each insert fail while deletes still work, so a list that was emptied before refilling
    // would be noticed.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER full BEFORE INSERT ON DO_KEL_repository BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    start_download(REP, true);
    ASSERT_TRUE(eventually([&] { return errors.contains("disk full"); }));
    settle();
    // All 11 old documents are still there, including the one that the server has since removed.
    EXPECT_EQ(ids_where("1").size(), 11u);

    database(App_Config::DB_KEL).Execute("DROP TRIGGER full");
    // The failed download is tried again once the clock moves, without a new start from the test.
    device.clock().advance(1s);
    ASSERT_TRUE(completes(REP));
    EXPECT_FALSE(Select_Repository_By_Id(1));
    EXPECT_THAT(ids_where("Repository_Status = 3"), ElementsAre("4", "5"));
    EXPECT_THAT(ids_where("Pending"), ElementsAre("5"));
}

} // namespace
