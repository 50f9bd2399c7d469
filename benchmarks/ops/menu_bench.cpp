/*
 * Times the opening of the tab of reports in progress, for turbines that differ in the number of
 * their reports or in the size of their photos. Each test stores reports for two turbines directly
 * in the databases, opens the menu once, and then moves between two tabs with the filter set to
 * one turbine at a time. The growth and image figures are quotients of two such times, so the
 * speed of the machine weighs little in them.
 */
#include "core/words.h"
#include "db/dao.h"
#include "modules/assets/rows/structure.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/report_rows.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/menu/gh_oc_menu.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/do_binary.h"

#include <QRandomGenerator>

namespace {

constexpr int steps_per_report = 60;
// With a photo on every third of these, steps 0, 3, 6 and so on up to 18 have one: 7 photos per
// report, 2,100 for 300 reports.
constexpr int completed_steps = 20;
/// Every third answered step has a photo.
constexpr int photo_every = 3;

/// The demo fleet, with reports in progress stored on the device as a technician leaves them.
struct Operations_Menu_Figures : Field_Journey {
    Operations_Menu_Figures() { reach_home(); }

    /// `count` reports of 60 steps on the turbine, with photos of `photo_bytes` each.
    static void store_reports(const DO_KEL_machine& turbine, int count, int photo_bytes) {
        auto& db = operations_db();
        auto& files = operation_files_db();
        // One photo serves all the reports of a call. Base64 makes it a third larger: 2,048 bytes
        // become 2,732 characters.
        const QByteArray photo = random_bytes(photo_bytes).toBase64();
        // One transaction on `db` spans the rows of all the reports, instead of one for each
        // insert.
        db.RunInTransaction([&] {
            for (int n = 0; n < count; ++n) {
                // The uids of groups, steps and photos are built on this one, which starts with
                // the turbine's uid, so the reports of two turbines do not collide.
                const QString report = turbine.Machine_uid + "-R" + QString::number(n);
                DO_OC_Report_Header header;
                header.report_header_uid = report;
                header.report_header_name = "Consignación " + QString::number(n);
                // The remainders keep the date valid for any count: the day runs from 1 to 28 and
                // the minute from 0 to 59. Report 30 gets 2026-11-03 08:30.
                header.report_header_start_date = QString("2026-11-%1 08:%2:00.000")
                                                      .arg(n % 28 + 1, 2, 10, QChar('0'))
                                                      .arg(n % 60, 2, 10, QChar('0'));
                // One of the two statuses that `in_progress_ms` counts. With another one the
                // stored reports would be missing from its expected total.
                header.report_status_uid = Shared::Report_Status_Discharge;
                header.machine_uid = turbine.Machine_uid;
                header.deployment_uid = turbine.Deployment_uid;
                header.wo_validated = DO_OC_Report_Header::validated;
                header.validation_state = "CORRECT";
                db.InsertOrReplace(header);
                Report_Rows rows;
                for (const int order : {1, 2}) {
                    DO_OC_Report_Group group;
                    group.report_group_uid = report + "-G" + QString::number(order);
                    group.report_header_uid = report;
                    group.report_group_order = order;
                    db.InsertOrReplace(group);
                }
                for (int step = 0; step < steps_per_report; ++step) {
                    DO_OC_Report_Row row;
                    row.report_row_uid = report + "-S" + QString::number(step);
                    // Steps 0 to 29 go to the first group and 30 to 59 to the second, so the 20
                    // completed ones are all in the first.
                    row.report_group_uid = report + (step < steps_per_report / 2 ? "-G1" : "-G2");
                    row.report_row_order = step + 1;
                    row.report_row_description =
                        "Comprobar la ausencia de tensión en el punto " + QString::number(step);
                    row.completed = row.report_row_accomplished = step < completed_steps;
                    row.photo_uid = "";
                    if (row.completed && step % photo_every == 0) {
                        row.photo_uid = row.report_row_uid + "-P";
                        DO_OC_Report_Row_Photo record;
                        record.binary_uid = row.photo_uid;
                        record.report_row_uid = row.report_row_uid;
                        record.repository_status = Repository_Status::DOWNLOADED;
                        db.InsertOrReplace(record);
                        DO_Binary image;
                        image.Binary_uid = row.photo_uid;
                        image.Binary = photo;
                        files.InsertOrReplace(image);
                    }
                    // The row is moved from here, so the photo records above must have taken its
                    // uids before this line.
                    rows.push_back(std::move(row));
                }
                db.InsertAll(rows);
            }
        });
    }

    static QByteArray random_bytes(int size) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The size is the seed, so the same size gives the same bytes in each run. The loop
        // overwrites the whole uninitialised array.
        QRandomGenerator generator(size);
        for (char& byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }

    static std::vector<DO_KEL_machine> turbines() {
        return database(App_Config::DB_KEL).Table<DO_KEL_machine>().ToList();
    }

    void open_menu() {
        open(App_Config::BV_Home);
        close_pop_ups();
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        wait_for("btn_Accept_Filters");
        close_pop_ups();
        draw();
    }

    /// From the tap on the tab to the list of that turbine's reports drawn: at least `least` of them.
    double in_progress_ms(const DO_KEL_machine& turbine, int least) {
        // The expected total comes from the table itself, so the list is checked against a count
        // it did not make. `least` is a lower bound, as the turbine may have other reports besides
        // the stored ones.
        const int expected = operations_db().Scalar<int>(
            "SELECT COUNT(*) FROM DO_OC_Report_Header WHERE machine_uid = ? AND report_status_uid IN (?, ?)",
            turbine.Machine_uid, Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning);
        EXPECT_GE(expected, least);
        // Leaves the tab first, so that the timed tap has to open it again. This and the change of
        // filters stay outside the time.
        tap("txt_Masters");
        draw();
        Item_Filter_Manager::Filters[Structure_Level::deployment] = turbine.Deployment_id;
        Item_Filter_Manager::Filters[Structure_Level::machine] = turbine.Machine_id;
        const QString total = word("txt_Total") + QString::number(expected);
        const double time = milliseconds_of([&] {
            tap("txt_InProgress");
            // The whole text is compared: a total of 30 left by the other turbine does not end the
            // wait for 300. The closing draw puts the painting of the rows within the time.
            wait_until([&] { return read("txt_Total_Rows") == total; }, total);
            wait_for("txt_Steps_Completed");
            draw();
        });
        EXPECT_EQ(GH_OC_Menu::Instance()->pnl_Scroll.Get_Data_Count(), expected);
        return time;
    }
};

TEST_F(Operations_Menu_Figures, the_tab_in_progress_opens_at_once_and_grows_slowly_with_the_reports) {
    const auto all = turbines();
    // The test indexes the first two turbines, so it has to stop here if there are fewer.
    ASSERT_GE(all.size(), 2u);
    store_reports(all[0], 300, 2 * 1024);
    store_reports(all[1], 30, 2 * 1024);
    resize(tablet);
    open_menu();
    report("ops.menu_ms", median_of(7, [&] { return in_progress_ms(all[0], 300); }));
    // Ten times the reports: a cost in proportion to them would give about 10, and one that does
    // not depend on them about 1.
    report("ops.menu_growth",
           median_ratio(7, [&] { return in_progress_ms(all[0], 300); }, [&] { return in_progress_ms(all[1], 30); }));
}

TEST_F(Operations_Menu_Figures, the_size_of_the_photos_costs_the_list_nothing) {
    const auto all = turbines();
    ASSERT_GE(all.size(), 2u);
    // The same number of reports with photos a hundred times larger, so a ratio near 1 means that
    // their size does not weigh on the list. These are 210 photos, about 41 MB before Base64.
    store_reports(all[0], 30, 200 * 1024);
    store_reports(all[1], 30, 2 * 1024);
    resize(tablet);
    open_menu();
    report("ops.menu_image_ratio",
           median_ratio(9, [&] { return in_progress_ms(all[0], 30); }, [&] { return in_progress_ms(all[1], 30); }));
}

} // namespace
