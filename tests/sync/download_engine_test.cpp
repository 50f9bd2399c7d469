/*
 * Drives the paged download through one small table, Turbine, and looks at the pages the server
 * was asked for, the rows stored and the mark from which the next download continues. Tests
 * interrupt the run with backend faults, a restart, a reset or a return to the login, then let it
 * finish. They move the device's clock themselves, so retry delays can be checked to the
 * millisecond.
 */
#include "db/clean_db.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "support/device/captured_errors.h"
#include "support/sync/download_test.h"
#include "sync/download/data_sync.h"

#include <gmock/gmock.h>

using enum BV_Module;
using testing::ElementsAre;

namespace {

struct Turbine : DO {
    ROW_BEGIN(Turbine, DO);
    FIELD(int, machine_id, .key = true);
    FIELD(QString, machine_uid);
    FIELD(QString, changed_at);
    ROW_END();
};

const QString path = Server_Config::KEL_machine;

struct Turbine_Sync : Singleton<Turbine_Sync>, Data_Sync {
    Turbine_Sync() : Data_Sync("Turbine_Sync", KEL, App_Config::DB_KEL) {}

    Table_Downloads tables() override { return {Download<Turbine>{path, "machine_uid", body}}; }

    static QByteArray body(const Page_Query& query) {
        // This path takes its mark as changed_at and its flags as 1 and 0. The replacements run
        // over the whole text of the body, values included.
        return standard_body(query).replace("\"date\"", "\"changed_at\"").replace("true", "1").replace("false", "0");
    }
};

void install_turbines(Modules& modules) {
    modules.add(table<Turbine>(App_Config::DB_KEL, Reset::always));
    modules.add(downloader<Turbine_Sync>(KEL));
}

/// Twelve turbines in pages of four: three full pages and an empty one.
struct Download_Engine : Download_Test {
    Download_Engine() : Download_Test({install_turbines}, {.turbines = 12}) {
        // Without a WHERE, every path gets pages of four. The base constructor has already stored
        // the server's sizes, which this overwrites.
        db().Execute("UPDATE DO_Tables_Page SET page_size = 4");
    }

    static SQLiteConnection& db() { return database(App_Config::DB_KEL); }
    static int stored() { return db().Table<Turbine>().Count(); }

    std::vector<int> pages_asked() {
        std::vector<int> pages;
        for (const Received_Request& request : backend.requests(path))
            pages.push_back(request.json().value("page", 0));
        return pages;
    }

    /// Waits until the server has had that many requests, and the application has dealt with their answers.
    [[nodiscard]] bool falls_idle_after(int requests) {
        return eventually([&] {
            settle();
            return backend.count(path) == requests && Request_Manager::Instance().All_Request_Done();
        });
    }

    [[nodiscard]] bool held_at_page(int page) {
        // The fault counts requests from the moment it is set, so in a fresh download without
        // retries the nth request is page n.
        backend.set_fault(path, Fault::hold_answer().on_request(page));
        start_download(KEL, true);
        return eventually([&] { return backend.held() == 1; });
    }

    QObject owner;
};

TEST_F(Download_Engine, a_failed_page_is_sent_again_alone_after_a_delay_that_doubles) {
    backend.set_fault(path, Fault::fail().times(2));
    backend.set_fault(path, Fault::refuse().on_request(4));
    start_download(KEL, true);

    // Requests 1 and 2 fail and wait 1000 and 2000 ms. Request 3 brings page 1; request 4, for
    // page 2, is refused and waits only 200 ms.
    for (const auto [requests, delay] : {std::pair(1, 1000ms), {2, 2000ms}, {4, 200ms}}) {
        ASSERT_TRUE(falls_idle_after(requests));
        // One millisecond short of the delay nothing is under way, yet the module still counts as
        // downloading.
        device.clock().advance(delay - 1ms);
        EXPECT_TRUE(Request_Manager::Instance().All_Request_Done());
        EXPECT_TRUE(Sync_Manager::is_downloading(KEL));
        device.clock().advance(1ms);
    }

    ASSERT_TRUE(completes(KEL));
    EXPECT_THAT(pages_asked(), ElementsAre(1, 1, 1, 2, 2, 3, 4));
    EXPECT_EQ(stored(), 12);
}

TEST_F(Download_Engine, a_page_that_cannot_be_written_is_neither_counted_nor_passed) {
    const Captured_Errors errors;
    // Rows 5 and 6 of the second page go in and the seventh fails. FAIL in SQLite does not undo
    // earlier inserts, so a count of four shows that the page is taken back as a whole.
    db().Execute("CREATE TRIGGER full BEFORE INSERT ON Turbine WHEN (SELECT COUNT(*) FROM Turbine) = 6 "
                 "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    start_download(KEL, true);
    ASSERT_TRUE(falls_idle_after(2));
    EXPECT_EQ(stored(), 4);
    // The mark stays at the fourth row, the last of page one.
    EXPECT_EQ(backend.rows("machines")[3]["changed_at"], DAO::Get_Changed_At_By_Table_Name("Turbine"));

    db().Execute("DROP TRIGGER full");
    device.clock().advance(200ms);

    ASSERT_TRUE(completes(KEL));
    EXPECT_THAT(pages_asked(), ElementsAre(1, 2, 2, 3, 4));
    EXPECT_EQ(stored(), 12);
}

TEST_F(Download_Engine, a_download_cut_at_any_page_and_started_again_ends_with_every_row) {
    for (int page = 1; page <= 4; ++page) {
        Clean_DB::clean_All_DBS_Except_Pendings(false);
        restart();
        ASSERT_TRUE(held_at_page(page));
        restart();
        // Released only after the restart, so the held answer belongs to a download that no longer
        // exists.
        backend.release();
        EXPECT_EQ(stored(), 4 * (page - 1));

        ASSERT_TRUE(download(KEL, false));
        EXPECT_EQ(stored(), 12);
        // Only rows of the second run count: cut at page 3, eight are stored and four remain; cut
        // at page 4, none.
        EXPECT_EQ(Sync_Manager::Module_Master_Data_State(KEL).Items_Completados, 12 - 4 * (page - 1));
    }
}

TEST_F(Download_Engine, a_download_cut_between_its_two_passes_still_removes_the_disabled_rows) {
    ASSERT_TRUE(download(KEL, true));
    backend.disable("machines", 4);
    // Row 4 was disabled before row 5 changed, so its mark is the older one. Had the first pass
    // already moved the stored mark to row 5's, the next download would not hear of row 4.
    const QString newest = backend.change("machines", 5, {{"machine_uid", "renewed"}})["changed_at"];
    restart();
    // Offline, so that the request for the disabled rows can be taken out before it goes.
    device.set_online(false);
    start_download(KEL, false);
    Request_Manager::Instance().Try_Delete_Request(Request_Manager::Instance().Requests_Dict().back()->ID);
    device.set_online(true);
    device.clock().advance(6s);
    ASSERT_TRUE(eventually([] { return db().Find<Turbine>(5)->machine_uid == "renewed"; }));
    restart();

    ASSERT_TRUE(download(KEL, false));
    EXPECT_EQ(stored(), 11);
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("Turbine"), newest);
}

TEST_F(Download_Engine, a_return_to_the_login_in_mid_download_does_not_stop_the_next_one) {
    ASSERT_TRUE(held_at_page(2));
    Tools_MFA::Reset_To_Login();
    backend.release();
    EXPECT_FALSE(Sync_Manager::has_completed(KEL));

    ASSERT_TRUE(download(KEL, false));
    EXPECT_EQ(stored(), 12);
}

TEST_F(Download_Engine, a_reset_drops_the_late_answers_of_the_running_block) {
    ASSERT_TRUE(held_at_page(3));
    Clean_DB::clean_All_DBS_Except_Pendings(false);
    backend.release();
    // Three requests and no fourth: the late answer does not lead to another page.
    ASSERT_TRUE(falls_idle_after(3));
    EXPECT_EQ(stored(), 0);

    Sync_Manager::Reset_Module_Master_Data();
    ASSERT_TRUE(download(KEL, true));
    EXPECT_EQ(stored(), 12);
}

TEST_F(Download_Engine, a_module_downloads_once_and_tells_those_who_still_wait) {
    QStringList told;
    const auto tell = [&](const QString& who) {
        return [&told, who](int items) { told << who + QString::number(items); };
    };
    Sync_Manager::Module_Master_Data_Ready_Register(KEL, &owner, tell("panel "), true);
    // The same owner and module registered twice are told once.
    Sync_Manager::Module_Master_Data_Ready_Register(KEL, &owner, tell("panel "), true);
    // The owner dies at the end of this statement, so its callback must never run.
    Sync_Manager::Module_Master_Data_Ready_Register(KEL, std::make_unique<QObject>().get(), tell("closed "), true);
    Sync_Manager::Module_Master_Data_Ready_Register(SAT, &owner, tell("not installed "), true);

    start_download(KEL, true);
    Sync_Manager::Sync_Master_Data();
    ASSERT_TRUE(completes(KEL));
    Sync_Manager::Sync_Master_Data();
    EXPECT_FALSE(Sync_Manager::is_downloading(KEL));
    Sync_Manager::Module_Master_Data_Ready_Register(KEL, &owner, tell("late "), true);

    EXPECT_THAT(told, ElementsAre("not installed 0", "panel 12", "late 12"));
    EXPECT_THAT(pages_asked(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Download_Engine, downloaded_data_counts_as_current_for_fifteen_days) {
    ASSERT_TRUE(download(KEL, true));
    restart();

    // Exactly fifteen days still count; one second more does not, unless the device is offline.
    device.clock().advance(15 * 24h);
    EXPECT_TRUE(Sync_Manager::Check_Download_Modules());
    device.clock().advance(1s);
    EXPECT_FALSE(Sync_Manager::Check_Download_Modules());
    device.set_online(false);
    EXPECT_TRUE(Sync_Manager::Check_Download_Modules());
}

} // namespace
