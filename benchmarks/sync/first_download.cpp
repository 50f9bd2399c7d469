#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/pending_jobs/module.h"
#include "net/queue/request_manager.h"
#include "support/figures.h"
#include "support/sync/download_test.h"
#include "sync/download/data_sync.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

struct First_Download : Download_Test {
    First_Download() : Download_Test({install_assets, install_pending_jobs}, {.fleet = "large"}) {}

    static void empty_tables() {
        Clean_DB::clean_All_DBS_Except_Pendings(false);
        Sync_Manager::Reset_Module_Master_Data();
        Request_Manager::Instance().ClearCompleted();
    }

    static void expect_large_fleet() {
        EXPECT_EQ(database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_KEL_subsystem"), 100'000);
        EXPECT_EQ(database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_KEL_sparepart"), 50'000);
    }

    /// Downloads every installed module, and gives the longest time for which the event loop did not turn meanwhile.
    double download_all() {
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();

        Sync_Manager::Sync_Master_NTF(true);
        Sync_Manager::Sync_Master_Data();
        for (const Downloader& downloader : Modules::all<Downloader>())
            EXPECT_TRUE(completes(downloader.module));
        return double(std::max(longest, since_tick.elapsed()));
    }

    /// The same pages, one after the other, with no queue, no worker, no marks and no counting.
    void bare_loop(const std::vector<Received_Request>& pages) {
        std::map<QString, Table_Download> tables;
        for (const Downloader& downloader : Modules::all<Downloader>()) {
            for (const Table_Download& table : downloader.instance().tables())
                tables.emplace(table.path, table);
        }
        for (const Received_Request& page : pages) {
            const Table_Download& table = tables.at(page.path);
            const Json::Document text(backend.connection().post(page.path, page.body, page.headers).value().body);
            table.store(database(App_Config::DB_KEL),
                        table.answer_type.read(text.root(), false, Json::Reading::lenient));
        }
    }
};

TEST_F(First_Download, figures) {
    report("sync.peak_mb", peak_mb_during([&] { download_all(); }));
    const std::vector<Received_Request> pages = backend.requests();

    std::vector<double> stalls;
    const auto time_of = [&](const std::function<void()>& work) {
        empty_tables();
        const double time = milliseconds_of(work);
        expect_large_fleet();
        return time;
    };
    report("sync.download_ratio", median_ratio(
                                      3, [&] { return time_of([&] { stalls.push_back(download_all()); }); },
                                      [&] { return time_of([&] { bare_loop(pages); }); }));
    std::ranges::sort(stalls);
    report("sync.longest_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
