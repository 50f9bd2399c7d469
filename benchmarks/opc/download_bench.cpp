/*
 * Compares the full download of the operations module with a plain loop that fetches and stores
 * the same pages, and records the longest pause of the event loop. A first download leaves its
 * requests in the backend's journal, and the loop later replays those that belong to a known
 * table. Before each timed run the tables, sync dates and finished requests are cleared, and after
 * it the row counts are checked, so both sides do the whole work.
 */
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/pending_jobs/module.h"
#include "net/queue/request_manager.h"
#include "support/figures.h"
#include "support/sync/download_test.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

/// The large fleet's operations: 300 templates of 50 steps, with their links, and 100 reports of 60 steps.
struct Operation_Download : Download_Test {
    Operation_Download()
        : Download_Test({install_assets, install_documents, install_pending_jobs, install_operations},
                        {.fleet = "large"}) {}

    /// Both waves, by address.
    static std::map<QString, Table_Download> destinations() {
        std::map<QString, Table_Download> by_url;
        // Each list is copied into the loop variable, so moving its tables out leaves the source
        // untouched. If two tables had the same address, the first would stay.
        for (Table_Downloads tables : {Data_Sync_OC::Instance().tables(), Data_Sync_OC::second_wave({})})
            for (Table_Download& table : tables)
                by_url.emplace(Server_Config::url(table.path), std::move(table));
        return by_url;
    }

    static void empty_tables() {
        auto& db = operations_db();
        QStringList marks;
        for (const auto& [url, table] : destinations()) {
            const QString name = table_name(*table.row);
            // Tables with their own write_object are not emptied here, though their sync dates are
            // still removed below.
            if (!table.write_object)
                db.Execute("DELETE FROM " + name);
            marks += name;
        }
        // The dates go together with the rows, so that the next download starts without a record
        // of the previous one.
        database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_Last_Sync_Dates WHERE Table_Name IN (?)", marks);
        Sync_Manager::Reset_Module_Master_Data();
        Request_Manager::Instance().ClearCompleted();
    }

    static void expect_large_fleet() {
        const auto count = [](const QString& table) {
            return operations_db().Scalar<int>("SELECT COUNT(*) FROM " + table);
        };
        EXPECT_EQ(count("DO_OC_Template_Header"), 300);
        // 300 templates of 50 steps make 15,000 rows, so the check leaves room for 100 fewer.
        EXPECT_GE(count("DO_OC_Template_Row"), 14'900);
        EXPECT_GE(count("DO_OC_Report_Row"), 6'000);
    }

    /// Both waves, and the longest time for which the event loop did not turn meanwhile.
    double download_both_waves() {
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();
        // The download runs the event loop on this thread, and the ticker measures the gaps
        // between its turns.
        EXPECT_TRUE(download(BV_Module::OPC, true));
        return double(std::max(longest, since_tick.elapsed()));
    }

    /// The same answers, one after the other, with no queue, no worker, no marks and no counting.
    void bare_loop(const std::vector<Received_Request>& pages) {
        const std::map<QString, Table_Download> by_url = destinations();
        auto& db = operations_db();
        for (const Received_Request& page : pages) {
            const Table_Download& table = by_url.at(Server_Config::url(page.path));
            // Path, body and headers are those of the recorded request, so the backend is asked
            // the same again.
            const Json::Document text(backend.connection().post(page.path, page.body, page.headers).value().body);
            const Answer answer = table.answer_type.read(text.root(), false, Json::Reading::lenient);
            // A write_object stores the answer by itself; the other tables store each page in a
            // transaction of its own.
            if (table.write_object)
                table.write_object(answer);
            else
                db.RunInTransaction([&] { table.store(db, answer); });
        }
    }
};

TEST_F(Operation_Download, figures) {
    ASSERT_TRUE(download(BV_Module::REP, true)); // the documents under which the templates are published
    ASSERT_TRUE(completes(BV_Module::OPC));
    empty_tables();
    backend.clear_journal();
    // This run gives the first stall and also fills the journal from which the pages are taken.
    std::vector<double> stalls{download_both_waves()};
    std::vector<Received_Request> pages = backend.requests();
    // Requests to other addresses must go, because by_url.at() in the loop throws for an unknown
    // one.
    std::erase_if(pages, [by_url = destinations()](const Received_Request& page) {
        return !by_url.contains(Server_Config::url(page.path));
    });

    // Emptying and counting stay outside the clock, so neither side is charged for them.
    const auto time_of = [&](const std::function<void()>& work) {
        empty_tables();
        const double time = milliseconds_of(work);
        expect_large_fleet();
        return time;
    };
    report("opc.download_ratio", median_ratio(
                                     3, [&] { return time_of([&] { stalls.push_back(download_both_waves()); }); },
                                     [&] { return time_of([&] { bare_loop(pages); }); }));
    std::ranges::sort(stalls);
    // An even number of stalls gives the upper of the two middle values: four give index 2.
    report("opc.longest_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
