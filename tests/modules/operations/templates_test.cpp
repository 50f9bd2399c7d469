/*
 * Checks how stored operation templates are read, how the catalogue group is created, what the two
 * database resets keep, and how an older report table is migrated. The rows are inserted directly
 * into the operations database and read back through the query classes, with no server involved.
 * Template steps take their phase from their group and their illustration from a separate database
 * of binaries, so a complete step is joined from three places.
 */
#include "db/clean_db.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "net/start_up/migrations.h"
#include "report_fixture.h"
#include "sync/binaries/dao_binary.h"

namespace {

struct Operation_Templates : Report_Test {
    static void store_template_steps() {
        auto& db = operations_db();
        // Inserted in reverse, so the order of the result has to come from the order columns and
        // not from insertion.
        for (const auto& [uid, order] : {std::pair{"G2", 2}, {"G1", 1}}) {
            DO_OC_Template_Group group;
            group.template_group_id = QString(uid) + "-id";
            group.template_group_uid = uid;
            group.template_header_uid = "T";
            group.template_group_order = order;
            group.template_group_description = QString("Phase ") + uid;
            db.InsertOrReplace(group);
        }
        // One step has a stored illustration, one has none, and one names an illustration that is
        // not stored. S3 and S1 both have order 1, so only the order of their groups separates
        // them.
        for (const auto& [uid, group, order, image] :
             {std::tuple{"S3", "G2", 1, "I1"}, {"S2", "G1", 2, ""}, {"S1", "G1", 1, "I-missing"}}) {
            DO_OC_Template_Row step;
            step.template_row_uid = uid;
            step.template_group_uid = group;
            step.template_header_uid = "T";
            step.template_row_order = order;
            step.template_row_img = image;
            db.InsertOrReplace(step);
        }
        DO_Binary content;
        content.Binary_uid = "I1";
        content.Binary = "aW1n";
        DAO_Binary::Insert_Binary(content, App_Config::DB_Instruction_Binary);
    }
};

TEST_F(Operation_Templates, steps_come_in_phase_order_with_the_illustrations_that_are_stored) {
    store_template_steps();
    const auto steps = DAO_OC_Template_Row::Select_Template_Rows_By_Template_Header_Uid("T");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].template_row_uid, "S1");
    EXPECT_EQ(steps[1].template_row_uid, "S2");
    EXPECT_EQ(steps[2].template_row_uid, "S3");
    EXPECT_EQ(steps[0].template_group_description, "Phase G1");
    EXPECT_TRUE(steps[0].binary.isEmpty()); // its illustration is not on the device
    EXPECT_EQ(steps[2].binary, "aW1n");
    // Counts the steps that name an illustration, stored or not: S1 and S3, but not S2 with its
    // empty name.
    EXPECT_EQ(DAO_OC_Template_Row::Select_Template_Rows_With_Image_By_Template_Header_Uid("T").size(), 2u);
    EXPECT_TRUE(DAO_OC_EPI::Select_VDO_Epi_Tool_By_Header_Uid("T").empty());
}

TEST_F(Operation_Templates, the_catalogue_group_is_made_once) {
    const DO_OC_EPI_Group group = DAO_OC_EPI_Group::the_group();
    EXPECT_EQ(group.epi_group_name, "LOTO - EPIS");
    EXPECT_EQ(group.repository_group_status, Repository_Status::NOT_DOWNLOADED);
    // The first call creates the group; a second must find it by its stored row and return the
    // same uid.
    EXPECT_EQ(DAO_OC_EPI_Group::the_group().epi_group_uid, group.epi_group_uid);
    // The status passed is the one to leave out: the group, not yet downloaded, is listed here and
    // disappears once it is marked as downloaded.
    EXPECT_EQ(DAO_OC_EPI_Group::Get_EPIS_Group_List(Repository_Status::DOWNLOADED).size(), 1u);
    DAO_OC_EPI_Group::Update_EPI_Group_By_EPI_Group_Uid(Repository_Status::DOWNLOADED);
    EXPECT_TRUE(DAO_OC_EPI_Group::Get_EPIS_Group_List(Repository_Status::DOWNLOADED).empty());
}

TEST_F(Operation_Templates, the_reset_that_keeps_unsent_work_keeps_the_reports_and_their_catalogues) {
    store_template_steps();
    store_report("A", Shared::Report_Status_Discharge, {1});
    DO_OC_Loto_Tool tool;
    tool.loto_tool_uid = "L";
    operations_db().InsertOrReplace(tool);
    DO_Template_Header_Classification proposal;
    proposal.template_header_classification_uid = "C";
    operations_db().InsertOrReplace(proposal);

    // Template steps are emptied, as they can be downloaded again, while the report's step and the
    // tool catalogue stay for the unsent work.
    Clean_DB::clean_All_DBS_Except_Pendings(false);
    auto& db = operations_db();
    EXPECT_EQ(db.Table<DO_OC_Template_Row>().Count(), 0);
    EXPECT_EQ(db.Table<DO_OC_Report_Row>().Count(), 1);
    EXPECT_EQ(db.Table<DO_OC_Loto_Tool>().Count(), 1);

    // The full reset also takes the reports and the tools that the first one spared.
    Clean_DB::clean_All_DBS(false);
    EXPECT_EQ(db.Table<DO_OC_Report_Header>().Count(), 0);
    EXPECT_EQ(db.Table<DO_OC_Loto_Tool>().Count(), 0);
    EXPECT_EQ(db.Table<DO_Template_Header_Classification>().Count(), 1); // emptied at each online login instead
}

TEST_F(Operation_Templates, an_old_version_has_its_missing_flags_set_to_false) {
    auto& db = operations_db();
    db.DropTable<DO_OC_Report_Header>();
    // Recreates a table with one flag present but null and the other column missing, so the
    // migration has to handle both.
    db.Execute("CREATE TABLE DO_OC_Report_Header (report_header_uid TEXT PRIMARY KEY, digital_surveillence INTEGER)");
    db.Execute("INSERT INTO DO_OC_Report_Header (report_header_uid) VALUES ('Old')");
    for (const Version_Migration& migration : Modules::all<Version_Migration>())
        if (migration.step == Version_Migration::report_header)
            migration.run();
    // In SQL, joining text with a null gives null, so this result proves that both flags hold 0
    // and not merely that the columns exist.
    EXPECT_EQ(cells(App_Config::DB_Instructions,
                    "SELECT report_header_uid || digital_surveillence || has_epi_validation FROM DO_OC_Report_Header"),
              std::vector<QString>{"Old00"});
}

} // namespace
