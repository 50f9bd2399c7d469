/*
 * Exercises Operation_Work on one report: storing steps, entering the return to service,
 * finishing, changing the work order and forgetting a withdrawn template. The fixture downloads
 * everything while online and then creates the report offline, so each case starts from settled
 * local rows. The cases act through Operation_Work and read the outcome back from the database
 * through header() and steps(). The device clock moves when a case advances it, which makes the
 * phase times exact. Where a state cannot be reached offline, a case writes the columns directly.
 */
#include "core/shared.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/module.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/module.h"

using namespace std::chrono_literals;

namespace {

/// Lucía carries a report through its steps, offline, so that nothing the server says changes it meanwhile.
struct Step_Work : testing::Test, Test_Session {
    Step_Work()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        // The download needs the network, and drain() settles what it queued before the device
        // goes offline. A report created any earlier could be answered by the server, which would
        // change its rows under the test.
        download_all();
        drain();
        device.set_online(false);
        report = create();
    }

    QString create() { return Operation_Work::create(Lock_Out::of_hers(backend)); }
    QString template_uid() { return Lock_Out::checking_equipment(backend); }
    // Queries again on each call, so an expectation sees what is stored now. The result is
    // dereferenced without a check, so the report must still be on the device.
    DO_OC_Report_Header header() const { return *DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report); }
    Report_Rows steps() const { return DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report); }
    // Dates are kept in whole seconds with a zero fraction, so this text can be compared directly
    // with a stored date.
    QString now() const { return Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT) + ".000"; }

    QString report;
};

TEST_F(Step_Work, the_phase_times_run_from_the_first_step_begun_and_dates_are_whole_seconds) {
    const QString begun = now();
    device.clock().advance(10min);
    // The step is said to have begun before the clock moved, so the phase counts 10 × 60 = 600
    // seconds. No end date is passed; storing the step sets it.
    Operation_Work::store_step(steps()[0].report_row_uid, {.start_date = begun});
    EXPECT_EQ(header().spend_time_decommissioning, 600);
    EXPECT_EQ(header().spend_total_time, 600);
    EXPECT_EQ(steps()[0].start_date, begun);
    EXPECT_TRUE(steps()[0].end_date.endsWith(".000")) << steps()[0].end_date.toStdString();

    device.clock().advance(5min);
    // Entering the next phase brings the time of the one it closes up to date: 10 + 5 minutes give
    // 900, counted from the first step and not from the last one stored.
    Operation_Work::enter_commissioning(report);
    EXPECT_EQ(header().report_status_uid, Shared::Report_Status_Commissioning);
    EXPECT_EQ(header().spend_time_decommissioning, 900);
    const QString changed = header().report_header_change_date;
    EXPECT_FALSE(changed.isEmpty());
    // Without this minute a second write could carry the same date, and the comparison below would
    // prove nothing.
    device.clock().advance(1min);
    Operation_Work::enter_commissioning(report);
    EXPECT_EQ(header().report_header_change_date, changed) << "the return to service began once";
    EXPECT_TRUE(header().pending);
}

TEST_F(Step_Work, a_full_disk_refuses_a_change_of_the_report_with_its_phase_times_or_neither) {
    // After each count of writes that the disk lets through, the report has its times of what it stored: a phase
    // left with an earlier step's time keeps it, as no later step of the next phase brings it up to date.
    struct Case {
        const char* change;
        std::function<void()> make;
        // Reads the database to tell whether the change was stored, since a thrown error alone
        // would not show how much got through.
        std::function<bool()> made;
        // Seconds expected while the change is refused and once it is stored. The second case
        // starts from the 600 that the first one leaves, so the order of the cases matters.
        int decommissioning_before;
        int decommissioning_after;
    };
    const QString begun = now();
    const Case cases[] = {
        {"a step", [&] { Operation_Work::store_step(steps()[0].report_row_uid, {.start_date = begun}); },
         [&] { return steps()[0].completed; }, 0, 600},
        {"the return to service", [&] { Operation_Work::enter_commissioning(report); },
         [&] { return header().report_status_uid == Shared::Report_Status_Commissioning; }, 600, 900},
    };
    for (const Case& c : cases) {
        device.clock().advance(c.decommissioning_before == 0 ? 10min : 5min);
        // Each round lets one more transaction through, and the loop ends with the first round in
        // which none is refused. A change of two transactions would run with 0, 1 and 2. The
        // starting value of refused only lets the loop begin. The clock stands still between
        // rounds, so the expected times hold for every retry.
        for (int writes = 0, refused = 1; refused > 0; ++writes) {
            {
                const Captured_Errors errors;
                const Full_Disk disk(writes, Full_Disk::Unit::transaction);
                try {
                    c.make();
                } catch (const SQLite_Error&) {
                }
                // Read while the disk limit is still in force; the end of the block lifts it
                // before the expectations query the database.
                refused = Full_Disk::writes_refused();
            }
            EXPECT_EQ(header().spend_time_decommissioning,
                      c.made() ? c.decommissioning_after : c.decommissioning_before)
                << c.change << ", after " << writes << " writes";
            // No time has passed in the return to service, so the total equals the first phase in
            // both cases.
            EXPECT_EQ(header().spend_total_time, header().spend_time_decommissioning) << c.change;
        }
    }
}

TEST_F(Step_Work, a_finished_report_is_checked_again_unless_its_work_order_was_confirmed) {
    struct Case {
        int before;
        int after;
    };
    // Of these values only 1 survives finishing; 0, 3 and 2 all end as 2, which asks for another
    // check. The same report is finished four times, so finishing must also be repeatable.
    for (const Case c : {Case{0, 2}, Case{3, 2}, Case{2, 2}, Case{1, 1}}) {
        operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("wo_validated = ?", c.before);
        Operation_Work::finish(report);
        EXPECT_EQ(header().wo_validated, c.after) << c.before;
        EXPECT_FALSE(header().report_header_end_date.isEmpty());
        EXPECT_TRUE(header().finished());
    }
}

TEST_F(Step_Work, a_work_order_edit_is_uploaded_and_a_typed_one_is_checked_again) {
    Operation_Work::finish(report); // as Maximo had confirmed it
    // Puts the header in the state of a confirmed and uploaded order. With pending at 0, a later
    // true can only come from the edit.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set(
        "wo_validated = 1, validation_state = 'CORRECT', pending = 0");

    // The last argument tells a typed number (false) from one picked in the list (true). The seven
    // digits are padded with zeros to ten, and the padded form is both returned and stored.
    EXPECT_EQ(Operation_Work::change_work_order(report, "4200777", false), "0004200777");
    EXPECT_EQ(header().workorder_code, "0004200777");
    EXPECT_EQ(header().validation_state, "WAITING");
    EXPECT_EQ(header().wo_validated, 2) << "a number typed over a confirmed one is not confirmed";
    EXPECT_TRUE(header().pending);

    // Cleared again so that the pick has to raise the flag by itself.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("pending = 0");
    Operation_Work::change_work_order(report, "0004200001", true);
    EXPECT_EQ(header().validation_state, "CORRECT");
    EXPECT_EQ(header().wo_validated, 1);
    EXPECT_TRUE(header().pending) << "a pick is uploaded";
}

TEST_F(Step_Work, a_withdrawn_template_loses_only_its_own_links_once_no_report_in_progress_follows_it) {
    const QString ours = header().template_header_uid;
    auto& db = operations_db();
    // Two templates get one tool link and one classification each, so a deletion that ignored the
    // template would show in the rows of the other.
    for (const QString& of : {ours, QString("OTHER")}) {
        DO_OC_Template_Header_Loto_Tool link;
        link.template_header_loto_tool_uid = "L-" + of;
        link.template_header_uid = of;
        db.InsertOrReplace(link);
        DO_Template_Header_Classification classification;
        classification.template_header_classification_uid = "C-" + of;
        classification.template_header_uid = of;
        db.InsertOrReplace(classification);
    }
    const auto links = [&](const QString& of) {
        return db.Table<DO_OC_Template_Header_Loto_Tool>().Where("template_header_uid = ?", of).ToList().size() +
               db.Table<DO_Template_Header_Classification>().Where("template_header_uid = ?", of).ToList().size();
    };
    // Measured instead of fixed, because the download may have brought links of this template too.
    const size_t before = links(ours);
    const QString second = create(); // another report of the template, still in progress
    // Downloaded reports could follow the same template and keep its links alive; with them gone,
    // the two reports made here decide.
    db.Execute("DELETE FROM DO_OC_Report_Header WHERE report_header_uid NOT IN (?, ?)", report, second);
    Operation_Work::finish(report);

    Operation_Work::forget_withdrawn_template(report);
    EXPECT_EQ(links(ours), before) << "its document is still there";

    // Removing the document from the repository is what makes the template count as withdrawn.
    database(App_Config::DB_KEL)
        .Execute("DELETE FROM DO_KEL_repository WHERE repository_id = ?", header().repository_id);
    Operation_Work::forget_withdrawn_template(report);
    EXPECT_EQ(links(ours), before) << "another report in progress follows it";

    // Now both conditions hold: the document is gone and no report in progress follows the
    // template. The other template keeps its two rows, one in each table.
    Operation_Work::finish(second);
    Operation_Work::forget_withdrawn_template(report);
    EXPECT_EQ(links(ours), 0u);
    EXPECT_EQ(links("OTHER"), 2u);
}

} // namespace
