/*
 * Compares the application's first download with a bare loop over the same pages, and reports the
 * peak memory, the ratio of the two times and the longest stall of the event loop. An initial
 * download makes the backend record its requests, which bare_loop later repeats one by one.
 * destinations() tells that loop how to read each answer and where to store it. Each timed run
 * starts from emptied tables and ends with a check of the row counts, so that both sides are held
 * to the same result.
 */
#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/module.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/documents/download/data_sync_repository.h"
#include "modules/documents/module.h"
#include "modules/notifications/module.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/module.h"
#include "net/queue/request_manager.h"
#include "support/figures.h"
#include "support/sync/download_test.h"
#include "sync/download/data_sync.h"
#include "sync/first_download/sh_animation_download.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

/// How the answers from one address are read and stored.
struct Destination {
    Answer_Type type;
    bool wrapped;
    QString db;
    std::function<void(SQLiteConnection&, const Answer&)> store;
};

// The key is the full address as Server_Config::url builds it. The lists of Maximo_Master_Manager
// bring their address ready-made, so it has to have that same form. When two entries share an
// address, the later one replaces the earlier.
std::map<QString, Destination> destinations() {
    std::map<QString, Destination> by_url;
    const auto add = [&](const Table_Downloads& tables, const QString& db) {
        for (const Table_Download& table : tables)
            by_url[Server_Config::url(table.path)] = {table.answer_type, false, db, table.store};
    };
    for (const Downloader& downloader : Modules::all<Downloader>())
        add(downloader.instance().tables(),
            downloader.module == BV_Module::CLD ? App_Config::DB_CheckList : App_Config::DB_KEL);
    add({DAO_CLD::Request_Update<DO_OT>()}, App_Config::DB_CheckList);
    add(Data_Sync_Repository::link_tables(), App_Config::DB_KEL);
    for (const Maximo_List& list : Maximo_Master_Manager::lists())
        by_url[list.request->URL] = {list.request->Return_Type, true, Shared::READ_DB_NAME, list.store};
    return by_url;
}

struct First_Download : Download_Test {
    First_Download()
        : Download_Test(
              {install_assets, install_documents, install_notifications, install_pending_jobs, install_checklists},
              {.fleet = "large"}) {}

    static void empty_tables() {
        Clean_DB::clean_All_DBS_Except_Pendings(false);
        Sync_Manager::Reset_Module_Master_Data();
        Request_Manager::Instance().ClearCompleted();
    }

    // Catches a run that stored too little, which would otherwise pass for a fast one.
    static void expect_large_fleet() {
        const auto count = [](const QString& db, const QString& table) {
            return database(db).Scalar<int>("SELECT COUNT(*) FROM " + table);
        };
        EXPECT_EQ(count(App_Config::DB_KEL, "DO_KEL_subsystem"), 100'000);
        EXPECT_EQ(count(App_Config::DB_KEL, "DO_KEL_sparepart"), 50'000);
        EXPECT_EQ(count(App_Config::DB_KEL, "DO_KEL_alarm"), 20'000);
        EXPECT_EQ(count(App_Config::DB_KEL, "DO_KEL_repository"), 10'000);
        EXPECT_EQ(count(Shared::READ_DB_NAME, "DO_Material"), 50'000);
        EXPECT_EQ(count(Shared::READ_DB_NAME, "DO_Pending"), 3'003);
        EXPECT_EQ(count(App_Config::DB_CheckList, "DO_CLD_Answer_Row"), 17'200);
    }

    /// Downloads every installed module, and gives the longest time for which the event loop did not turn meanwhile.
    double download_all() {
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        // restart() gives the time since the last tick and begins anew. If something holds the
        // event loop for 40 ms, the next tick comes late and reads about 40 instead of about 1.
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();

        Shared::first_Time = true;
        SH_Animation_Download::start_afresh();
        EXPECT_TRUE(eventually([] { return Shared::QOD_Ready; }));
        for (const Downloader& downloader : Modules::all<Downloader>())
            EXPECT_TRUE(completes(downloader.module));
        // The stretch after the last tick counts too, or a stall at the very end would be missed.
        return double(std::max(longest, since_tick.elapsed()));
    }

    /// The same pages, one after the other, with no queue, no worker, no marks and no counting.
    void bare_loop(const std::vector<Received_Request>& pages) {
        const std::map<QString, Destination> by_url = destinations();
        for (const Received_Request& page : pages) {
            // at() throws for an address without a destination, so the caller has to filter the
            // pages first.
            const Destination& to = by_url.at(Server_Config::url(page.path));
            const Json::Document text(backend.connection().post(page.path, page.body, page.headers).value().body);
            to.store(database(to.db), to.type.read(text.root(), to.wrapped, Json::Reading::lenient));
        }
    }
};

TEST_F(First_Download, figures) {
    report("sync.peak_mb", peak_mb_during([&] { download_all(); }));
    // A copy, taken after the download above has filled the backend's record. The timed runs below
    // send requests of their own, which must not lengthen the list.
    std::vector<Received_Request> pages = backend.requests();
    // The bare loop is spared what fills no table of a module: the page sizes, and the uploads that a download sets
    // off.
    std::erase_if(pages, [by_url = destinations()](const Received_Request& page) {
        return !by_url.contains(Server_Config::url(page.path));
    });

    std::vector<double> stalls;
    // Emptying and counting stay outside the measured time.
    const auto time_of = [&](const std::function<void()>& work) {
        empty_tables();
        const double time = milliseconds_of(work);
        expect_large_fleet();
        return time;
    };
    // A ratio of 2 means that the download takes twice as long as the bare loop.
    report("sync.download_ratio", median_ratio(
                                      3, [&] { return time_of([&] { stalls.push_back(download_all()); }); },
                                      [&] { return time_of([&] { bare_loop(pages); }); }));
    std::ranges::sort(stalls);
    // Stalls of 12, 40 and 15 ms are sorted to 12, 15, 40, and index 3 / 2 = 1 gives the median,
    // 15.
    report("sync.longest_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
