/*
 * Checks how updating the image states and listing the reports in progress scale when the stored
 * data grows tenfold. Each test stores a small set, takes the median of five runs, adds a larger
 * set under another prefix and measures again. The prefix is part of the uids, so the second set
 * is added to the first instead of replacing it. All reports belong to the one machine that the
 * fixture stores.
 */
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "modules/documents/module.h"
#include "modules/operations/download/image_states.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/pending_jobs/module.h"
#include "support/db/test_database.h"
#include "support/figures.h"
#include "sync/binaries/do_binary.h"
#include "sync/module.h"

namespace {

struct Operation_Figures : Database_Test {
    Operation_Figures()
        : Database_Test({install_sync, install_assets, install_documents, install_pending_jobs, install_operations}) {
        DO_KEL_machine machine;
        machine.Machine_id = 1;
        // The reports refer to this uid in their machine_uid.
        machine.Machine_uid = "M1";
        machine.Machine_Code = "S1.L1.T01";
        database(App_Config::DB_KEL).InsertOrReplace(machine);
    }

    /// Templates of 50 steps, one in three illustrated, and reports of 60 steps in two phases, each with a photo.
    static void store(const QString& prefix, int templates, int reports) {
        auto& db = operations_db();
        std::vector<DO_Binary> images;
        // One transaction holds all templates and reports of a call, while their images are only
        // collected for the other database.
        db.RunInTransaction([&] {
            for (int t = 0; t < templates; ++t) {
                DO_OC_Template_Header header;
                header.template_header_uid = prefix + "T" + QString::number(t);
                db.InsertOrReplace(header);
                std::vector<DO_OC_Template_Row> steps(50);
                for (int s = 0; s < 50; ++s) {
                    steps[s].template_row_uid = header.template_header_uid + "-" + QString::number(s);
                    steps[s].template_header_uid = header.template_header_uid;
                    // Steps 0, 3, 6 and so on up to 48 have a picture, which makes 17 of the 50.
                    if (s % 3 == 0) {
                        steps[s].template_row_img = steps[s].template_row_uid + "-I";
                        // Only the uid is set, so an instruction picture is stored without
                        // content, unlike the photos of the reports.
                        images.emplace_back().Binary_uid = steps[s].template_row_img;
                    }
                }
                db.InsertOrReplaceAll(steps);
            }
            for (int r = 0; r < reports; ++r) {
                DO_OC_Report_Header header;
                header.report_header_uid = prefix + "R" + QString::number(r);
                header.machine_uid = "M1";
                header.report_status_uid = Shared::Report_Status_Commissioning;
                db.InsertOrReplace(header);
                Report_Groups groups(2);
                Report_Rows rows(60);
                Report_Photos photos(60);
                for (int g = 0; g < 2; ++g) {
                    groups[g].report_group_uid = header.report_header_uid + "-G" + QString::number(g);
                    groups[g].report_header_uid = header.report_header_uid;
                    groups[g].report_group_order = g + 1;
                }
                for (int s = 0; s < 60; ++s) {
                    rows[s].report_row_uid = header.report_header_uid + "-" + QString::number(s);
                    // Steps 0 to 29 go to the first group and 30 to 59 to the second.
                    rows[s].report_group_uid = groups[s / 30].report_group_uid;
                    // The order starts again at 1 in each group: step 29 gets 30 and step 30 gets
                    // 1.
                    rows[s].report_row_order = s % 30 + 1;
                    // The first 40 steps are done, so the first group is complete and the second
                    // has 10 of its 30.
                    rows[s].completed = s < 40;
                    rows[s].report_row_accomplished = s < 40;
                    rows[s].photo_uid = rows[s].report_row_uid + "-P";
                    // The photo record, the step and the binary must share this uid, as it is what
                    // links them.
                    photos[s].binary_uid = rows[s].photo_uid;
                    photos[s].report_row_uid = rows[s].report_row_uid;
                    images.emplace_back().Binary_uid = photos[s].binary_uid;
                    images.back().Binary = QByteArray(2000, 'A');
                }
                db.InsertOrReplaceAll(groups);
                db.InsertOrReplaceAll(rows);
                db.InsertOrReplaceAll(photos);
            }
        });
        // The images live in another database, so they are written after the transaction on the
        // operations has ended.
        operation_files_db().InsertOrReplaceAll(images);
    }
};

TEST_F(Operation_Figures, the_image_states_grow_with_the_fleet_and_no_faster) {
    store("small", 30, 10);
    restart();
    const double small = median_of(5, [] { return milliseconds_of(Operation_Images::Update_Instruction_Status); });
    // Added to the first set, this makes 300 templates and 100 reports, ten times the small
    // amount.
    store("large", 270, 90);
    const double large = median_of(5, [] { return milliseconds_of(Operation_Images::Update_Instruction_Status); });
    // All 100 reports must have reached this status, so an update that skipped some would not pass
    // as fast.
    EXPECT_EQ(operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Header WHERE repository_group_status = 3"),
              100);
    report("opc.status_growth", large / small);
}

TEST_F(Operation_Figures, the_list_of_reports_in_progress_grows_with_the_reports_and_no_faster) {
    store("a", 0, 30);
    // Returns a measuring function for median_of; the expected count is captured by value because
    // the function outlives this call.
    const auto list = [](std::size_t expected) {
        return [expected] {
            std::vector<VDO_OC_Report_Header> shown;
            const double time = milliseconds_of(
                [&] { shown = DAO_OC_Report_Header::Select_Report_Header_InProgress_By_Deployment_Machine("", ""); });
            EXPECT_EQ(shown.size(), expected);
            return time;
        };
    };
    const double few = median_of(5, list(30));
    // No templates are needed for the list; 30 and 270 reports make the 300 expected next.
    store("b", 0, 270);
    const double many = median_of(5, list(300));
    report("opc.list_ms", many);
    report("opc.list_growth", many / few);
}

} // namespace
