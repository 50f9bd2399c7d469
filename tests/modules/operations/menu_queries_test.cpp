/*
 * Checks the questions that the menus ask before a template is opened or a report resumed, listed
 * or deleted, by writing rows straight into the operations database and calling DAO_OC,
 * DAO_OC_Report_Header and Operation_Work on them. store_template and store_sent lay down a plain
 * starting state, and a test then changes single columns to reach the case that it needs. What a
 * report still owes the server is expressed by flags in several tables, its header, steps, photos,
 * checks and mails, so the deletion tests go through them one at a time.
 */
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "net/connection_manager.h"
#include "report_fixture.h"

#include <functional>

namespace {

const QString finished_ok = Shared::Report_Status_Finished_OK;
const QString finished_no_ok = Shared::Report_Status_Finished_No_OK;
constexpr auto downloaded = Repository_Status::DOWNLOADED;
constexpr auto missing = Repository_Status::NOT_DOWNLOADED;

struct Menu_Queries : Report_Test {
    // Stores one tool for each entry of tools and one step for each entry of illustrations. An
    // empty optional is a step without a picture: its image name is empty and its status NONE, so
    // it has nothing to download.
    static void store_template(const QString& uid, std::vector<Repository_Status> tools,
                               std::vector<std::optional<Repository_Status>> illustrations) {
        auto& db = operations_db();
        DO_OC_Template_Header header;
        header.template_header_uid = uid;
        db.InsertOrReplace(header);
        // Runs on from the tools to the steps, so a template with one tool and three steps gets T0
        // and then S1, S2 and S3.
        int n = 0;
        for (const Repository_Status status : tools) {
            const QString tool = uid + "-T" + QString::number(n++);
            DO_OC_Loto_Tool row;
            row.loto_tool_uid = tool;
            row.repository_status = status;
            db.InsertOrReplace(row);
            // The tool's own row does not name the template; this link is what ties the two
            // together.
            DO_OC_Template_Header_Loto_Tool link;
            link.template_header_loto_tool_uid = tool + "-L";
            link.template_header_uid = uid;
            link.loto_tool_uid = tool;
            db.InsertOrReplace(link);
        }
        for (const auto& illustration : illustrations) {
            DO_OC_Template_Row step;
            step.template_row_uid = uid + "-S" + QString::number(n++);
            step.template_header_uid = uid;
            step.template_row_img = illustration ? step.template_row_uid + "-IMG" : QString("");
            step.repository_status = illustration.value_or(Repository_Status::NONE);
            db.InsertOrReplace(step);
        }
    }

    /// A finished report that the server wholly has.
    static void store_sent(const QString& uid, const QString& status, int wo_validated = 1) {
        store_report(uid, status, {1, 2});
        // Comes after store_report because the update finds the header by its key. wo_validated is
        // 1 unless a test asks for another state, such as invalid for a refused work order.
        operations_db().Table<DO_OC_Report_Header>().Where_Key(uid).Set("pending = 0, wo_validated = ?", wo_validated);
    }

    static bool stored(const QString& uid) {
        return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid).has_value();
    }
};

TEST_F(Menu_Queries, a_template_opens_with_its_tools_and_illustrations_on_the_device_and_resumes_with_its_tools) {
    // Two steps without pictures and no tools: nothing has to be downloaded, so this template
    // opens at once.
    store_template("BARE", {}, {std::nullopt, std::nullopt});
    store_template("TOOL_MISSING", {downloaded, missing}, {});
    store_template("PICTURE_MISSING", {downloaded}, {downloaded, missing, std::nullopt});
    store_template("READY", {downloaded}, {downloaded, std::nullopt});

    EXPECT_TRUE(DAO_OC::Template_Downloaded("BARE"));
    EXPECT_TRUE(DAO_OC::Template_Downloaded("READY"));
    EXPECT_FALSE(DAO_OC::Template_Downloaded("TOOL_MISSING"));
    EXPECT_FALSE(DAO_OC::Template_Tools_Downloaded("TOOL_MISSING"));
    EXPECT_FALSE(DAO_OC::Template_Downloaded("PICTURE_MISSING"));
    // The one tool is on the device and only a picture is missing, so the question about tools
    // alone says yes where the question about the whole template says no.
    EXPECT_TRUE(DAO_OC::Template_Tools_Downloaded("PICTURE_MISSING"));
    EXPECT_TRUE(DAO_OC::Template_Has_PPE_Or_Tools("READY"));
    EXPECT_FALSE(DAO_OC::Template_Has_PPE_Or_Tools("BARE"));
    EXPECT_TRUE(DAO_OC::Template_Downloaded("GONE")) << "a template no longer stored asks for nothing";
}

TEST_F(Menu_Queries, a_report_resumes_once_its_illustrations_and_its_photos_are_on_the_device) {
    store_report("R", Shared::Report_Status_Discharge, {1, 1, 2});
    auto& db = operations_db();
    // One step with a missing illustration is enough to hold back the whole report.
    db.Table<DO_OC_Report_Row>()
        .Where_Key(step_of("R", 0))
        .Set("template_row_img = 'IMG', repository_status = ?", int(missing));
    EXPECT_FALSE(DAO_OC::Report_Illustrations_Downloaded("R"));
    db.Table<DO_OC_Report_Row>().Where_Key(step_of("R", 0)).Set("repository_status = ?", int(downloaded));
    EXPECT_TRUE(DAO_OC::Report_Illustrations_Downloaded("R"));

    DO_OC_Report_Row_Photo photo;
    photo.binary_uid = "PHOTO";
    // The link is set at both ends: the photo names its step here, and the step names the photo in
    // the update below.
    photo.report_row_uid = step_of("R", 1);
    photo.repository_status = missing;
    db.InsertOrReplace(photo);
    db.Table<DO_OC_Report_Row>().Where_Key(step_of("R", 1)).Set("photo_uid = 'PHOTO'");
    EXPECT_FALSE(DAO_OC::Report_Photos_Downloaded("R"));
    // No report OTHER was stored, so this shows both that a photo missing in R does not count
    // against another report and that a report without rows waits for nothing.
    EXPECT_TRUE(DAO_OC::Report_Photos_Downloaded("OTHER"));
    db.Table<DO_OC_Report_Row_Photo>().Where_Key("PHOTO").Set("repository_status = ?", int(downloaded));
    EXPECT_TRUE(DAO_OC::Report_Photos_Downloaded("R"));

    complete("R", 2);
    EXPECT_EQ(DAO_OC_Report_Row::Count_Completed_Rows("R"), 2);
}

TEST_F(Menu_Queries, delete_all_takes_only_what_the_server_wholly_has_and_asks_only_then) {
    store_report("UNSENT_NO_OK", finished_no_ok, {1});
    store_report("UNSENT_OK", finished_ok, {1});
    // Has no condition, so it marks both reports stored so far; it must run before the sent ones
    // below are added.
    operations_db().Execute("UPDATE DO_OC_Report_Header SET pending = 1");
    EXPECT_FALSE(DAO_OC::Any_Deletable()) << "a finished report still pending, even OK, is not to be asked about";

    // The headers of these three are no longer pending, and each is kept by one thing alone:
    // REFUSED by its invalid work order, MAIL_UNSENT by a pending mail, STEP_UNSENT by one pending
    // step.
    store_sent("REFUSED", finished_ok, DO_OC_Report_Header::invalid);
    store_sent("MAIL_UNSENT", finished_no_ok);
    DO_DS_Send_Email mail;
    mail.Id = "MAIL";
    mail.Report_Header_Uid = "MAIL_UNSENT";
    mail.IsPending = true;
    operations_db().InsertOrReplace(mail);
    store_sent("STEP_UNSENT", finished_ok);
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step_of("STEP_UNSENT", 0)).Set("pending = 1");
    EXPECT_FALSE(DAO_OC::Any_Deletable());

    store_sent("SENT_OK", finished_ok);
    store_sent("SENT_NO_OK", finished_no_ok);
    // The five reports that must stay are still stored, so the answer is yes as soon as some
    // report can go, not just when all of them can.
    EXPECT_TRUE(DAO_OC::Any_Deletable());

    // A call deletes within one status, so both finished statuses are gone through before the
    // result is checked.
    DAO_OC::Delete_OC_By_Report_Header_Status(finished_ok);
    DAO_OC::Delete_OC_By_Report_Header_Status(finished_no_ok);
    for (const QString kept : {"UNSENT_NO_OK", "UNSENT_OK", "REFUSED", "MAIL_UNSENT", "STEP_UNSENT"})
        EXPECT_TRUE(stored(kept)) << kept.toStdString();
    EXPECT_FALSE(stored("SENT_OK"));
    EXPECT_FALSE(stored("SENT_NO_OK"));
    // Five finished reports remain and none may go, so there is nothing left to ask about.
    EXPECT_FALSE(DAO_OC::Any_Deletable());
}

// Four reports that each owe or await one thing, and a fifth that owes nothing, are put first
// through remove_sent one by one and then through the deletion by status. Both ways must keep the
// four and take the fifth.
TEST_F(Menu_Queries, a_sent_report_leaves_the_device_from_its_cell_or_with_all_by_one_rule) {
    // What each report still owes the server, or still waits for from it.
    const std::vector<std::pair<QString, std::function<void(const QString&)>>> kept{
        {"PHOTO_UNSENT",
         [](const QString& uid) {
             DO_OC_Report_Row_Photo photo;
             photo.binary_uid = uid + "-PHOTO";
             photo.pending = true;
             operations_db().InsertOrReplace(photo);
             // Makes the step name the photo. The step's own pending flag is not set here, so the
             // photo alone is what keeps the report.
             operations_db()
                 .Table<DO_OC_Report_Row>()
                 .Where_Key(step_of(uid, 0))
                 .Set("photo_uid = ?", photo.binary_uid);
         }},
        {"PPE_CHECK_UNSENT",
         [](const QString& uid) {
             DO_DS_Verification check;
             check.kel_ds_verification_uid = uid + "-CHECK";
             check.report_header_uid = uid;
             check.pending = true;
             operations_db().InsertOrReplace(check);
         }},
        {"PPE_MAIL_HELD",
         [](const QString& uid) {
             DO_DS_Send_Email mail;
             mail.Id = uid + "-MAIL";
             mail.Report_Header_Uid = uid;
             // The subject still holds the placeholder for the report's number, as in a mail that
             // cannot go until it is filled in.
             mail.Email_Subject = DO_DS_Send_Email::header_id_placeholder;
             mail.IsPending = true;
             operations_db().InsertOrReplace(mail);
         }},
        {"WORK_ORDER_WAITING",
         [](const QString& uid) {
             operations_db().Table<DO_OC_Report_Header>().Where_Key(uid).Set("wo_validated = ?",
                                                                             int(DO_OC_Report_Header::waiting));
         }},
    };
    for (const bool from_cell : {true, false}) {
        SCOPED_TRACE(from_cell ? "from its cell" : "all of them");
        for (const auto& [uid, owe] : kept) {
            store_sent(uid, finished_ok);
            owe(uid);
        }
        store_sent("SENT", finished_ok);
        // remove_sent is called for the four reports to be kept as well, so that its refusal is
        // tested and not just its deletion.
        if (from_cell)
            for (const QString& uid : {QString("SENT"), kept[0].first, kept[1].first, kept[2].first, kept[3].first})
                Operation_Work::remove_sent(uid);
        else
            DAO_OC::Delete_OC_By_Report_Header_Status(finished_ok);
        for (const auto& [uid, owe] : kept) {
            const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid);
            EXPECT_TRUE(header) << uid.toStdString();
            // Testing header first keeps an empty optional from being read: had the report been
            // deleted, the expectation above would fail and this one would pass.
            EXPECT_FALSE(header && DAO_OC::Is_Deletable(*header)) << uid.toStdString() << ": its cell offers no bin";
        }
        EXPECT_FALSE(stored("SENT"));
        // One check and one mail are left, those of PPE_CHECK_UNSENT and PPE_MAIL_HELD; no other
        // case stores either.
        EXPECT_EQ(operations_db().Table<DO_DS_Verification>().Count(), 1);
        EXPECT_EQ(operations_db().Table<DO_DS_Send_Email>().Count(), 1);
        // The second pass stores reports with the same uids, so what the first left behind is
        // cleared to let both ways start alike.
        operations_db().Execute("DELETE FROM DO_OC_Report_Header");
        operations_db().Execute("DELETE FROM DO_DS_Verification");
        operations_db().Execute("DELETE FROM DO_DS_Send_Email");
    }
}

TEST_F(Menu_Queries,
       the_tab_in_progress_lists_refused_work_orders_first_then_the_reports_under_way_of_stored_turbines) {
    // UNDER_WAY and REFUSED are to be listed. VALID is finished with nothing refused, and
    // ELSEWHERE is under way but is moved below to a machine that is not stored.
    store_report("UNDER_WAY", Shared::Report_Status_Discharge, {1});
    store_sent("REFUSED", finished_ok, DO_OC_Report_Header::invalid);
    store_sent("VALID", finished_ok);
    store_report("ELSEWHERE", Shared::Report_Status_Commissioning, {1});
    operations_db().Table<DO_OC_Report_Header>().Where_Key("ELSEWHERE").Set("machine_uid = 'GONE'");

    const auto listed = DAO_OC_Report_Header::Select_Report_Headers_Listed_In_Progress("", "");
    ASSERT_EQ(listed.size(), 2u);
    // REFUSED was stored after UNDER_WAY, so its first place does not come from the order of
    // storing.
    EXPECT_EQ(listed[0].report_header_uid, "REFUSED");
    EXPECT_EQ(listed[1].report_header_uid, "UNDER_WAY");
    EXPECT_EQ(listed[1].machine_code, "S1.L1.T01");
    // Empty arguments filter nothing out, as the call above shows; a first argument that fits no
    // report leaves the list empty, refused work orders included.
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Headers_Listed_In_Progress("OTHER", "").empty());
}

TEST_F(Menu_Queries, a_resumed_report_without_a_work_order_state_waits_for_its_check_and_keeps_what_it_holds) {
    store_report("NEW", Shared::Report_Status_Discharge, {1});
    store_report("CHECKED", Shared::Report_Status_Discharge, {1});
    auto& db = operations_db();
    // The 1 and the 7 are there to be lost if resume rewrote the whole header; it may fill in the
    // empty state and must leave these two alone.
    db.Table<DO_OC_Report_Header>().Where_Key("NEW").Set("validation_state = '', pending = 1, report_header_id = 7");
    db.Table<DO_OC_Report_Header>().Where_Key("CHECKED").Set("validation_state = 'CORRECT'");

    const auto resumed = Operation_Work::resume("NEW");
    ASSERT_TRUE(resumed);
    // The state given depends on the connection at that moment, so the expected value is chosen in
    // the same way.
    EXPECT_EQ(resumed->validation_state, ConnectionManager::Connected() ? "WAITING" : "OFFLINE");
    EXPECT_TRUE(resumed->pending);
    EXPECT_EQ(resumed->report_header_id, 7);
    // A state that is already settled is not put back to waiting, and a uid without a report gives
    // an empty result instead of a new report.
    EXPECT_EQ(Operation_Work::resume("CHECKED")->validation_state, "CORRECT");
    EXPECT_FALSE(Operation_Work::resume("GONE"));
}

} // namespace
