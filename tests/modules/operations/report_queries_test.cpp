/*
 * Runs the report queries and removals against a test database and compares the results with what
 * was stored. The tests build reports through the shared fixture, then change single columns with
 * direct updates so that one condition at a time differs. A photo lives in two places, a record in
 * the operations tables and its content in the binary database, and the removal tests check both.
 * One of them refuses writes after a growing count, to stop a removal at successive points. Two
 * short tests cover splitting machine codes and reading flags from JSON.
 */
#include "core/json/reader.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "report_fixture.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "sync/binaries/dao_binary.h"

#include <functional>

namespace {

const QString discharge = Shared::Report_Status_Discharge;
const QString commissioning = Shared::Report_Status_Commissioning;
const QString finished = Shared::Report_Status_Finished_OK;

using Report_Queries = Report_Test;

TEST_F(Report_Queries, the_counter_shows_the_current_step_and_the_phase_label_the_phase) {
    struct Case {
        QString status;
        std::vector<int> groups;
        int completed;
        QString shown;
        QString phase;
    };
    const std::vector<int> ten(10, 1);
    // The first five steps are in group 1 and resize fills the other five with 2, so steps 6 to 10
    // belong to the second phase.
    std::vector<int> two_groups(5, 1);
    two_groups.resize(10, 2);
    // An open report shows the number of steps done, held below the total: 3 done shows 3, but 10
    // done of 10 shows 9. A finished one shows one more than the steps done, so 5 gives 6 and 10
    // gives 11, beyond the total. The expected labels agree with the group reached: the finished
    // report with two groups has steps in group 2 done, hence the service label.
    const Case cases[] = {
        {discharge, ten, 3, "3", "txt_OC_On_Discharge"},
        {discharge, ten, 10, "9", "txt_OC_On_Discharge"}, // the total is never shown as current
        {finished, ten, 5, "6", "txt_OC_On_Discharge"},
        {finished, ten, 10, "11", "txt_OC_On_Discharge"},
        {discharge, ten, 0, "0", "txt_OC_On_Discharge"},
        {commissioning, two_groups, 7, "7", "txt_OC_On_Service"},
        {finished, two_groups, 10, "11", "txt_OC_On_Service"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The uids run from H0 to H6 in the order of the cases, and the ordered list below relies
        // on that. With more than ten cases H10 would sort before H2, and the comparison by index
        // would no longer match.
        const QString uid = "H" + QString::number(n++);
        store_report(uid, c.status, c.groups);
        complete(uid, c.completed);
        const auto view = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo(uid);
        ASSERT_TRUE(view) << uid;
        EXPECT_EQ(view->total_rows, "10") << uid;
        EXPECT_EQ(view->actual_Row_Number, c.shown) << uid;
        EXPECT_EQ(view->report_group_description, word(c.phase)) << uid;
        EXPECT_EQ(view->machine_code, "S1.L1.T01");
    }
    // Read together, as a list reads them, each report keeps its own counter and phase.
    const auto listed = DAO_OC_Report_Header::DOs_To_VDOs(
        operations_db().Query<VDO_OC_Report_Header>("SELECT * FROM DO_OC_Report_Header ORDER BY report_header_uid"));
    // This has to stop the test on a mismatch, since the loop uses the index of the listed reports
    // to read the cases.
    ASSERT_EQ(listed.size(), std::size(cases));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].report_header_uid, "H" + QString::number(i));
        EXPECT_EQ(listed[i].total_rows, "10") << i;
        EXPECT_EQ(listed[i].actual_Row_Number, cases[i].shown) << i;
        EXPECT_EQ(listed[i].report_group_description, word(cases[i].phase)) << i;
    }

    // A step not done sends the technician to its following step, when that lies beyond.
    store_report("J", discharge, ten);
    // Two steps are completed, which alone would show 2. The second then becomes not done and
    // points to J-R6, whose order is 7, so the counter shows 6, the number of steps before the
    // target.
    complete("J", 2);
    operations_db()
        .Table<DO_OC_Report_Row>()
        .Where_Key(step_of("J", 1))
        .Set("report_row_accomplished = 0, report_row_comment = 'Stuck', following_row_uid = ?", step_of("J", 6));
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("J")->actual_Row_Number, "6");

    // A report without steps.
    operations_db().InsertOrReplace(DO_OC_Report_Header{[] {
        DO_OC_Report_Header empty;
        empty.report_header_uid = "E";
        empty.machine_uid = "M1";
        empty.report_status_uid = discharge;
        return empty;
    }()});
    // With no steps to count the result is -1, distinct from the 0 of a report whose steps are all
    // still open.
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("E")->actual_Row_Number, "-1");
}

TEST_F(Report_Queries, the_lists_leave_out_reports_of_turbines_that_are_gone_and_filter_by_place) {
    store_report("A", discharge, {1});
    store_report("B", commissioning, {1});
    store_report("C", finished, {1});
    // Machine M9 is never stored, so B loses its turbine. It then disappears even from a read by
    // its own uid, not just from the lists.
    operations_db().Table<DO_OC_Report_Header>().Where_Key("B").Set("machine_uid = 'M9', deployment_uid = 'D9'");
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo("B"));

    // Empty strings switch the filters off. A is still the only result, as B has no turbine and C
    // is finished.
    const auto in_progress = DAO_OC_Report_Header::Select_Report_Header_InProgress_By_Deployment_Machine("", "");
    ASSERT_EQ(in_progress.size(), 1u);
    EXPECT_EQ(in_progress[0].report_header_uid, "A");
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine("M1", "").size(), 1u);
    // Both filters must hold together: C is on M1 but was never given deployment D1.
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine("M1", "D1").empty());
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine("M9", "D9").size(), 0u);
    // An empty list of templates selects no report, rather than lifting the filter.
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Headers_By_Template_Uids({}).empty());
    // The report's template and document are gone, so it is listed among the sent ones all the same.
    const auto sent = DAO_OC_Report_Header::Get_Headers_Sent({});
    // A has nothing pending either, but it is still in progress and so does not count as sent.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].report_header_uid, "C");
}

TEST_F(Report_Queries, the_report_of_a_step_carries_what_the_step_holds_under_the_same_names) {
    store_report("A", discharge, {1, 2});
    // Only the step is marked pending. The header read through the step takes the step's value for
    // the column both have, while the read by header uid still gives false. The flag of the first
    // read therefore does not tell whether the header itself is pending.
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step_of("A", 1)).Set("pending = 1");
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Report_Row_Uid_Do(step_of("A", 1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->report_header_uid, "A");
    EXPECT_TRUE(header->pending);
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do("A")->pending);

    // A work order is bound, whatever it holds.
    operations_db().Table<DO_OC_Report_Header>().Where_Key("A").Set("workorder_code = ?", QString("0'; DROP--"));
    // The quote in this code would end a string literal if the text were pasted into the
    // statement. One match shows that it was compared as plain text.
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Report_Header_Explanation("0'; DROP--").size(), 1u);
    // The search does not look at the uid or the name, as A is this report's uid and the end of
    // its name.
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Header_By_Report_Header_Explanation("A").empty());
}

TEST_F(Report_Queries, a_step_shows_its_image_only_when_its_record_and_content_are_stored) {
    store_report("A", discharge, {1, 1, 1});
    auto& db = operations_db();
    // Only the first entry names the tuple type; the other braced entries take it from there, and
    // could not be deduced on their own. The steps differ on purpose: the first has a photo, the
    // second a signature, and the third a photo whose record is left out.
    for (const auto& [index, uid, signature] : {std::tuple{0, "P0", false}, {1, "P1", true}, {2, "P2", false}}) {
        db.Table<DO_OC_Report_Row>()
            .Where_Key(step_of("A", index))
            .Set("photo_uid = ?, signature = ?, report_row_comment = ?", QString(uid), signature,
                 QString(index == 2 ? "  " : "Done late"));
        DO_OC_Report_Row_Photo record;
        record.binary_uid = uid;
        record.report_row_uid = step_of("A", index);
        if (index < 2)
            db.InsertOrReplace(record);
        // The content is stored for all three steps, so the missing record alone explains why the
        // third shows no image.
        DO_Binary image;
        image.Binary_uid = uid;
        image.Binary = "aW1n";
        DAO_Binary::Insert_Binary(image, App_Config::DB_Instruction_Binary);
    }
    const auto rows = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Vdo("A");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].binary_photo, "aW1n");
    EXPECT_TRUE(rows[0].binary_signature.isEmpty());
    // Photos and signatures share the photo_uid column, and the signature flag decides which of
    // the two view fields receives the content. The uid is given in binary_Uid for a signature as
    // well.
    EXPECT_EQ(rows[1].binary_signature, "aW1n");
    EXPECT_TRUE(rows[2].binary_photo.isEmpty()); // no record
    EXPECT_EQ(rows[1].binary_Uid, "P1");
    EXPECT_TRUE(rows[0].not_done);
    EXPECT_FALSE(rows[2].not_done); // a blank comment
}

// Gives a report the extra parts that its removal has to take along, and tells whether something
// of them is left. Both checks are true as soon as one part survives. A false answer therefore
// means that all the parts they look at are gone, while a true one promises only that at least one
// remains.
struct Report_Deletes : Report_Test {
    /// A photo with its content, and a pending job linked to the step.
    static void with_photo_and_job(const QString& report) {
        // The report must be stored beforehand, because the photo is attached by updating its
        // first step. The checks rebuild the photo's uid from the report's, so the "-P" ending has
        // to stay the same in all these places.
        const QString step = step_of(report, 0);
        const QString photo = report + "-P";
        operations_db().Table<DO_OC_Report_Row>().Where_Key(step).Set("photo_uid = ?", photo);
        DO_OC_Report_Row_Photo record;
        record.binary_uid = photo;
        record.report_row_uid = step;
        operations_db().InsertOrReplace(record);
        DO_Binary image;
        image.Binary_uid = photo;
        image.Binary = "aW1n";
        DAO_Binary::Insert_Binary(image, App_Config::DB_Instruction_Binary);
        DO_Row_Pending_Job link;
        link.row_Uid = step;
        link.row_pending_jobs_uid = "L-" + report;
        link.ticket_Uid = "T-" + report;
        links_db().InsertOrReplace(link);
    }
    static bool stored(const QString& report) {
        return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report).has_value() ||
               !DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report).empty();
    }
    static bool photo_stored(const QString& report) {
        return DAO_Binary::Has_Binary(report + "-P", App_Config::DB_Instruction_Binary) ||
               DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(report + "-P").has_value() ||
               !DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uid(step_of(report, 0)).empty();
    }
};

TEST_F(Report_Deletes, a_report_goes_whole_with_its_images_and_links_and_nothing_else) {
    for (const QString& report : {"A", "B"}) {
        // B gets the same parts as A, so a removal that reaches beyond its own report would show
        // there.
        store_report(report, discharge, {1, 2});
        with_photo_and_job(report);
    }
    DAO_OC::Delete_OC_By_Report_Header_Uid("A");
    EXPECT_FALSE(stored("A"));
    EXPECT_FALSE(photo_stored("A"));
    // The groups are asked for separately, since stored() looks only at the header and the steps.
    EXPECT_TRUE(DAO_OC_Report_Group::Select_Report_Group_By_Report_Header_Uid("A").empty());
    EXPECT_TRUE(stored("B"));
    EXPECT_TRUE(photo_stored("B"));
}

TEST_F(Report_Deletes, deleting_the_sent_ones_keeps_what_the_server_lacks_and_what_is_refused) {
    struct Case {
        QString report;
        QString spoil; ///< an update that keeps it, or none
        bool deleted;
    };
    // Each update takes the report's uid as its single bound value. Steps do not hold that uid, so
    // theirs goes through the groups, and the photo's update appends "-P" to reach the uid made by
    // with_photo_and_job.
    const Case cases[] = {
        {"Sent", {}, true},
        {"HeaderPending", "UPDATE DO_OC_Report_Header SET pending = 1 WHERE report_header_uid = ?", false},
        {"GroupPending", "UPDATE DO_OC_Report_Group SET pending = 1 WHERE report_header_uid = ?", false},
        {"StepPending",
         "UPDATE DO_OC_Report_Row SET pending = 1 WHERE report_group_uid IN "
         "(SELECT report_group_uid FROM DO_OC_Report_Group WHERE report_header_uid = ?)",
         false},
        {"PhotoPending", "UPDATE DO_OC_Report_Row_Photo SET pending = 1 WHERE binary_uid = ? || '-P'", false},
        {"Refused", "UPDATE DO_OC_Report_Header SET wo_validated = 0 WHERE report_header_uid = ?", false},
        // Its work order may yet be refused, which reopens it.
        {"Waiting", "UPDATE DO_OC_Report_Header SET wo_validated = 2 WHERE report_header_uid = ?", false},
        // Wholly sent as the sent list counts it, but not its protective-equipment check or mail.
        {"CheckPending",
         "INSERT INTO DO_DS_Verification (kel_ds_verification_uid, report_header_uid, pending) VALUES ('C', ?, 1)",
         false},
        {"MailPending", "INSERT INTO DO_DS_Send_Email (Id, Report_Header_Uid, IsPending) VALUES ('M', ?, 1)", false},
    };
    for (const Case& c : cases) {
        // All the cases start as finished, validated reports with a photo and a link, so the
        // update alone accounts for a report being kept.
        store_report(c.report, finished, {1, 2});
        with_photo_and_job(c.report);
        if (!c.spoil.isEmpty())
            operations_db().Execute(c.spoil, c.report);
    }
    store_report("Other", Shared::Report_Status_Finished_No_OK, {1});
    DAO_OC::Delete_OC_By_Report_Header_Status(finished);
    for (const Case& c : cases) {
        EXPECT_EQ(stored(c.report), !c.deleted) << c.report.toStdString();
        EXPECT_EQ(photo_stored(c.report), !c.deleted) << c.report.toStdString();
    }
    // This report has nothing pending but carries the other finished status, so the removal passes
    // it by. It still belongs in the list of fully sent reports below, which is wider than what
    // may be deleted: it also names reports whose work order is refused or waiting, or whose check
    // or mail is pending.
    EXPECT_TRUE(stored("Other"));
    // Refused or still being checked, but wholly on the server.
    EXPECT_EQ(DAO_OC::Fully_Sent_Report_Uids(),
              (QStringList{"Refused", "Waiting", "CheckPending", "MailPending", "Other"}));
}

TEST_F(Report_Deletes, a_full_disk_never_leaves_an_image_without_its_record) {
    struct Case {
        const char* removal;
        // Receives the report's uid and derives from it the group, step or photo to remove. The
        // removal of the sent ones ignores it and goes by status, which is why the report is
        // stored as finished.
        std::function<void(const QString&)> remove;
    };
    const Case cases[] = {
        {"thrown away", [](const QString& report) { DAO_OC::Throw_Away(report); }},
        {"the sent ones", [](const QString&) { DAO_OC::Delete_OC_By_Report_Header_Status(finished); }},
        {"a disabled report", [](const QString& report) { DAO_OC::Remove_Disabled_Reports({report}); }},
        {"a disabled phase", [](const QString& report) { DAO_OC::Remove_Disabled_Groups({group_of(report, 1)}); }},
        {"a disabled step", [](const QString& report) { DAO_OC::Remove_Disabled_Steps({step_of(report, 0)}); }},
        {"a disabled photo record", [](const QString& report) { DAO_OC::Remove_Disabled_Photos({report + "-P"}); }},
    };
    // Record and content are asked for separately, because an interrupted removal may have taken
    // one and not the other.
    const auto record_stored = [] {
        return DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid("A-P").has_value();
    };
    const auto image_stored = [] { return DAO_Binary::Has_Binary("A-P", App_Config::DB_Instruction_Binary); };
    for (const Case& c : cases) {
        int writes = 0;
        // Each pass lets one more write through than the last, starting from none, until a removal
        // runs with no write refused. The limit of 200 ends the loop should that never happen.
        for (bool refused = true; refused && writes < 200; ++writes) {
            const std::string at = std::string(c.removal) + ", after " + std::to_string(writes) + " writes";
            // The report is stored again for each pass, since the previous one ended by deleting
            // it.
            store_report("A", finished, {1, 2});
            with_photo_and_job("A");
            // Kept apart from refused, because a removal may lose a write and still return
            // normally. In that case the record must be gone at once, while the content is checked
            // only after the clean-up of images left.
            bool told = false;
            {
                const Captured_Errors errors;
                // The block limits how long the disk is full. The repeated removal, the clean-up
                // and the checks after it need their writes to succeed again.
                const Full_Disk disk(writes);
                try {
                    c.remove("A");
                } catch (const SQLite_Error&) {
                    told = true;
                }
                // Read before the block ends, while the simulated full disk is still in place.
                refused = Full_Disk::writes_refused() > 0;
            }
            if (told)
                c.remove("A"); // as the download asks again for what it could not remove
            else
                EXPECT_FALSE(record_stored()) << at; // a removal that says nothing has held
            DAO_OC::Delete_Images_Left();            // as the next download ends
            EXPECT_FALSE(record_stored()) << at;
            EXPECT_FALSE(image_stored()) << at;
            // The clean-up must also use up its own list, or an entry would remain for an image
            // that is already gone.
            EXPECT_EQ(operations_db().Table<DO_OC_Image_Left>().Count(), 0) << at;
            // Some cases remove only a phase, a step or a photo, so the rest of the report is
            // cleared here before the next pass.
            DAO_OC::Delete_OC_By_Report_Header_Uid("A");
        }
        // The counter also rises after the last pass. A removal that needs three writes is refused
        // at 0, 1 and 2, passes at 3 and leaves 4. One that met no refusal would leave 1, and the
        // case would have tested nothing.
        EXPECT_GT(writes, 1) << c.removal;
    }
}

TEST(Machine_Codes, a_code_of_fewer_parts_gives_the_parts_that_there_are) {
    // The first part is the site and at most the next two form the location, so the fourth part of
    // S1.L1.T01.X is dropped. Absent parts leave no trailing dot: S1.L1 gives L1, and S1 gives an
    // empty location.
    const std::tuple<QString, QString, QString> cases[] = {
        {"S1.L1.T01", "S1", "L1.T01"},
        {"S1.L1.T01.X", "S1", "L1.T01"},
        {"S1.L1", "S1", "L1"},
        {"S1", "S1", ""},
        {"", "", ""},
    };
    for (const auto& [code, site, location] : cases) {
        const DAO_OC::Site_Location split = DAO_OC::split_machine_code(code);
        EXPECT_EQ(split.siteid, site) << code.toStdString();
        EXPECT_EQ(split.location, location) << code.toStdString();
    }
}

TEST_F(Report_Queries, flags_from_the_server_are_read_leniently) {
    // The values are pasted into the JSON as they stand, so 1 is a number and "Si" a quoted
    // string. Case and surrounding spaces do not matter, as " YES " counts as true. An unknown
    // word or null reads as false instead of failing the whole header.
    const std::pair<QByteArray, bool> cases[] = {
        {"true", true}, {"1", true},      {R"("Si")", true},  {R"(" YES ")", true},  {R"("y")", true},
        {"0", false},   {"false", false}, {R"("no")", false}, {R"("maybe")", false}, {"null", false},
    };
    for (const auto& [value, expected] : cases) {
        const auto header = Json::read<DO_OC_Report_Header>(R"({"report_header_uid":"H","digital_surveillence":)" +
                                                            value + R"(,"epi_validation":)" + value + "}");
        EXPECT_EQ(header.digital_surveillence, expected) << value.toStdString();
        EXPECT_EQ(header.epi_validation, expected) << value.toStdString();
    }
}

} // namespace
