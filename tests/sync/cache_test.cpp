/*
 * Checks which rows the cache passes on to the observer on screen, using a plain QObject that
 * records the rows it last received. Without ids the screen gets everything; with a work order id,
 * updates and deletions are filtered differently.
 */
#include "sync/observers/cache.h"

#include "core/modules.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

struct DO_Pending : DO {
    ROW_BEGIN(DO_Pending, DO);
    FIELD(QString, Woidorig);
    FIELD(QString, Location);
    ROW_END();
};

std::shared_ptr<DO> job(const QString& work_order, const QString& location) {
    const auto row = std::make_shared<DO_Pending>();
    row->Woidorig = work_order;
    row->Location = location;
    return row;
}

struct Screen : QObject, IData_Observer {
    using IData_Observer::Data_Update;
    void Data_Update(const Row_List& rows) override { updated = rows; }
    void Data_Deleted(const Row_List& rows) override { deleted = rows; }
    QStringList Get_Data_Types() const override { return {"DO_Pending"}; }
    QStringList Get_Data_Ids(const QString&) const override { return ids; }

    QStringList ids;
    Row_List updated;
    Row_List deleted;
};

TEST(Cache, relays_the_jobs_of_the_screens_work_order_for_as_long_as_the_screen_lives) {
    const Test_Device device;
    Modules::Instance().add(Work_Order_Location{[](const QString&) { return "A-07"; }});
    const Row_List jobs{job("17", "B-01"), job("18", "A-07"), job("18", "B-01")};
    auto screen = std::make_unique<Screen>();
    Cache::Instance().data_Observer = screen.get();

    Cache::Instance().Data_Update(jobs);
    EXPECT_EQ(screen->updated, jobs);

    screen->ids = {"17"};
    Cache::Instance().Data_Update(jobs);
    Cache::Instance().Data_Deleted(jobs);
    // Job 0 matches by work order 17 and job 1 by location A-07, which the installed lookup gives
    // for any work order; job 2, with 18 and B-01, matches neither.
    EXPECT_EQ(screen->updated, (Row_List{jobs[0], jobs[1]}));
    // A deletion goes by work order alone, so job 1 is not reported.
    EXPECT_EQ(screen->deleted, Row_List{jobs[0]});

    screen.reset();
    // The cache must not keep pointing to a destroyed screen.
    EXPECT_FALSE(Cache::Instance().data_Observer);
}

} // namespace
