/*
 * Compares the download of the SAT module with a bare loop that fetches and stores the same pages.
 * A first download fills the tables, and its recorded requests become the list of pages for the
 * loop. The two ways then take turns, each starting from emptied tables and each ending with the
 * same check of the row counts.
 */
#include "modules/assets/module.h"
#include "modules/support/download/data_sync_sat.h"
#include "modules/support/module.h"
#include "net/queue/request_manager.h"
#include "support/figures.h"
#include "support/sync/download_test.h"

namespace {

struct SAT_Download : Download_Test {
    SAT_Download() : Download_Test({install_assets, install_support}, {.fleet = "large"}) {}

    // Deleting the rows is not enough: the dates of the last sync, the state of the module and the
    // completed requests go too, so that the next download does not build on the one before.
    static void empty_tables() {
        auto& db = database(App_Config::DB_KEL);
        QStringList names;
        for (const Table_Download& table : Data_Sync_SAT::Instance().tables()) {
            db.Execute("DELETE FROM " + table_name(*table.row));
            names << table_name(*table.row);
        }
        db.Execute("DELETE FROM DO_KEL_Last_Sync_Dates WHERE Table_Name IN (?)", names);
        Sync_Manager::Reset_Module_Master_Data();
        Request_Manager::Instance().ClearCompleted();
    }

    static void expect_large_fleet() {
        const auto count = [](const QString& table) {
            return database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM " + table);
        };
        EXPECT_EQ(count("DO_SAT"), 10'000);
        EXPECT_EQ(count("DO_SAT_Document"), 30'000);
        EXPECT_EQ(count("DO_SAT_Document_Relation"), 30'000);
    }

    /// The same pages, one after the other, with no queue, no worker, no marks and no counting.
    void bare_loop(const std::vector<Received_Request>& pages) {
        // The map holds pointers into `tables`, which must stay unchanged while the loop runs.
        std::map<QString, const Table_Download*> by_url;
        const Table_Downloads tables = Data_Sync_SAT::Instance().tables();
        for (const Table_Download& table : tables)
            by_url[Server_Config::url(table.path)] = &table;
        for (const Received_Request& page : pages) {
            // `at` throws for a page of no table, so the caller has to remove such requests first.
            const Table_Download& table = *by_url.at(Server_Config::url(page.path));
            const Json::Document text(backend.connection().post(page.path, page.body, page.headers).value().body);
            table.store(database(App_Config::DB_KEL),
                        table.answer_type.read(text.root(), false, Json::Reading::lenient));
        }
    }
};

TEST_F(SAT_Download, figures) {
    ASSERT_TRUE(download(BV_Module::SAT, true));
    expect_large_fleet();
    std::vector<Received_Request> pages = backend.requests();
    const Table_Downloads tables = Data_Sync_SAT::Instance().tables();
    // Keeps the requests whose path belongs to one of the tables, the ones that `bare_loop` can
    // look up.
    std::erase_if(pages, [&](const Received_Request& page) {
        return std::ranges::none_of(tables, [&](const Table_Download& table) { return table.path == page.path; });
    });

    // Emptying and checking happen outside the time. The check keeps a run that stored too little
    // from passing as a fast one.
    const auto time_of = [&](const std::function<void()>& work) {
        empty_tables();
        const double time = milliseconds_of(work);
        expect_large_fleet();
        return time;
    };
    report("sat.download_ratio", median_ratio(
                                     3, [&] { return time_of([&] { EXPECT_TRUE(download(BV_Module::SAT, true)); }); },
                                     [&] { return time_of([&] { bare_loop(pages); }); }));
}

} // namespace
