/*
 * Checks how a report is made from the lock-out template: what is stored and queued, which dates
 * it gets, how its work order is validated and where its steps lead. The fixture downloads
 * everything, lets the queue run dry and then clears the journal, so the requests counted later
 * come from the creation. Each test makes its report through create() and reads it back from the
 * operations database.
 */
#include "core/shared.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/module.h"

namespace {

/// A technician with everything downloaded, about to start the lock-out of medium voltage.
struct Report_Creation : testing::Test, Test_Session {
    explicit Report_Creation(const Test_User& user = Users::lucia)
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations},
                        .user = user}) {
        download_all();
        // Draining has to come before the clearing, or a request still under way would be entered
        // in the journal afterwards and be counted as the report's.
        drain();
        backend.clear_journal();
    }

    QString lock_out() { return Lock_Out::checking_equipment(backend); }

    // With the defaults the start date is empty and the work order counts as typed by hand.
    QString create(const QString& start_date = {}, bool from_list = false) {
        Operation_Work::New_Report report = Lock_Out::of_hers(backend);
        report.start_date = start_date;
        report.work_order_from_list = from_list;
        return Operation_Work::create(report);
    }

    // SQL cannot bind a table name as a parameter, so it is pasted in; the callers pass literals.
    static int count(const char* table) {
        return operations_db().Scalar<int>(QString("SELECT COUNT(*) FROM ") + table);
    }
};

struct Pilot_Report_Creation : Report_Creation {
    Pilot_Report_Creation() : Report_Creation(Users::sofia) {}
};

TEST_F(Report_Creation, a_report_is_stored_whole_or_not_at_all_and_only_a_stored_one_is_queued) {
    const int reports = count("DO_OC_Report_Header");
    const int groups = count("DO_OC_Report_Group");
    const int steps = count("DO_OC_Report_Row");
    // Offline, requests stay in the queue, where their number can be compared.
    device.set_online(false);
    // Each round lets one more write through before the disk is full, so the failure moves on by
    // one write at a time until a creation succeeds. Every round before that must leave the three
    // tables and the queue as they were.
    for (int writes = 0;; ++writes) {
        std::optional<QString> made;
        {
            // Both guards end with this block, so the counts below are taken with the disk working
            // again. An exception of another type is not caught and fails the test.
            const Captured_Errors errors;
            const Full_Disk disk(writes);
            try {
                made = create();
            } catch (const SQLite_Error&) {
            }
        }
        if (made) {
            EXPECT_GT(writes, 0) << "the disk refused the first writes";
            EXPECT_EQ(count("DO_OC_Report_Header"), reports + 1);
            // The template has two groups and seven steps, and a stored report must have them all.
            EXPECT_EQ(count("DO_OC_Report_Group"), groups + 2);
            EXPECT_EQ(count("DO_OC_Report_Row"), steps + 7);
            EXPECT_GT(IH_OC_Sender::Counter_OC_Requests(), 0);
            EXPECT_GT(Request_Manager::Instance().size(), 0);
            break;
        }
        EXPECT_EQ(count("DO_OC_Report_Header"), reports) << writes;
        EXPECT_EQ(count("DO_OC_Report_Group"), groups) << writes;
        EXPECT_EQ(count("DO_OC_Report_Row"), steps) << writes;
        EXPECT_EQ(Request_Manager::Instance().size(), 0) << "nothing is queued of a report that is not stored";
        // Bounds the loop in case no number of writes lets a creation through.
        ASSERT_LT(writes, 50);
    }
}

TEST_F(Report_Creation, the_report_starts_when_the_form_says_and_its_first_step_when_it_was_made) {
    const QString report = create("2026-03-02 07:15:00.000");
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->report_header_start_date, "2026-03-02 07:15:00.000");
    EXPECT_EQ(header->created_at, "2026-03-02 07:15:00.000");
    const Report_Rows rows = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report);
    ASSERT_FALSE(rows.empty());
    // The texts must match exactly, which relies on the test's clock standing still between the
    // creation and this line.
    EXPECT_EQ(rows.front().start_date, Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT_2));
}

TEST_F(Report_Creation, a_work_order_chosen_from_maximos_list_is_valid_and_a_typed_one_is_checked) {
    struct Case {
        bool from_list;
        const char* state;
        int validated;
        int checks;
    };
    for (const Case c : {Case{true, "CORRECT", DO_OC_Report_Header::validated, 0},
                         Case{false, "CORRECT", DO_OC_Report_Header::validated, 1}}) {
        backend.clear_journal();
        const QString report = create({}, c.from_list);
        // Read before the queue is drained: a typed work order is still waiting for the server
        // here, while one from the list is already correct and causes no request.
        const auto before = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->validation_state, c.from_list ? "CORRECT" : "WAITING");
        drain();
        const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        EXPECT_EQ(header->validation_state, c.state) << c.from_list;
        EXPECT_EQ(header->wo_validated, c.validated) << c.from_list;
        EXPECT_EQ(backend.count(Server_Config::OC_OT_Validation), c.checks) << c.from_list;
    }
}

/// The step to go back to when the last of the lock-out cannot be done is its first, which a pilot leaves to the
/// photo check: the report goes back to the next step that it has.
TEST_F(Pilot_Report_Creation, a_step_routed_to_one_left_out_goes_to_the_next_that_the_report_has) {
    const auto template_steps = DAO_OC_Template_Row::Select_Template_Rows_By_Template_Header_Uid(lock_out());
    ASSERT_EQ(template_steps.size(), 7u);
    // Sends the fourth step back to the first, which a pilot's report leaves out.
    operations_db()
        .Table<DO_OC_Template_Row>()
        .Where_Key(template_steps[3].template_row_uid)
        .Set("following_row_uid = ?", template_steps[0].template_row_uid);
    const QString report = create();
    const Report_Rows rows = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report);
    ASSERT_EQ(rows.size(), template_steps.size() - 2) << "the first step of each phase is left to the photo check";
    const auto routed = std::ranges::find_if(rows, [](const auto& row) { return !row.following_row_uid.isEmpty(); });
    ASSERT_NE(routed, rows.end());
    // The route in a report holds the uid of a report row and not of a template row, so the target
    // is looked up among the report's own rows. The first step is missing, so the route must end
    // at the second, index 1.
    const auto target = std::ranges::find(rows, routed->following_row_uid, &DO_OC_Report_Row::report_row_uid);
    ASSERT_NE(target, rows.end());
    EXPECT_EQ(target->template_row_uid, template_steps[1].template_row_uid);
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return !row.start_date.isEmpty(); }), 0)
        << "the first step of the template has no row";
}

} // namespace
