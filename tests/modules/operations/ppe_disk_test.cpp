/*
 * Records the same PPE check on a disk that fills one write later at each attempt, until one gets
 * through, and looks after each failure for rows left behind. The fixture downloads everything and
 * then goes offline, so the check and its mails stay in the database, where count_of can count
 * them.
 */
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/module.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/module.h"

namespace {

/// Lucía, signed in with everything downloaded, then without a signal.
struct PPE_Check_On_A_Full_Disk : testing::Test, Test_Session {
    PPE_Check_On_A_Full_Disk()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        download_all();
        drain();
        device.set_online(false);
    }

    QString create() { return Operation_Work::create(Lock_Out::of_hers(backend)); }

    /// The helmet not found, and justified.
    static Operation_Work::PPE_Check helmet_missing() {
        Operation_Work::PPE_Check check{.photo = QByteArray("the technician in full gear").toBase64(),
                                        .detector_results = {"harness 0.91", "gloves 0.88"},
                                        .justification_type = "EPI no detectada",
                                        .justification = "Fuera del encuadre"};
        for (const DO_OC_Epi& item : operations_db().Table<DO_OC_Epi>().ToList()) {
            VDO_OC_Epi listed;
            // Assigns the stored columns to the base part of the listed item; the detection status
            // belongs to the derived type and is set separately, 2 for the helmet and 1 for the
            // others.
            static_cast<DO_OC_Epi&>(listed) = item;
            listed.detection_Status = item.tag_digital_hub == u"helmet" ? 2 : 1;
            check.items.push_back(listed);
        }
        return check;
    }

    // The column can be given because the two tables spell it differently. It is put into the
    // condition as text, while the report's uid is bound as a value.
    template <class Row>
    static int count_of(const QString& report, const char* column = "report_header_uid") {
        return int(operations_db().Table<Row>().Where(QString(column) + " = ?", report).ToList().size());
    }
};

TEST_F(PPE_Check_On_A_Full_Disk, a_check_is_stored_with_both_its_mails_or_not_at_all) {
    const QString report = create();
    int writes = 0;
    // Counts the writes that the disk still takes, so each attempt breaks off one write further
    // on. The bound of 100 just ends the loop if the check never gets through.
    for (; writes < 100; ++writes) {
        const Captured_Errors errors;
        try {
            // Declared inside the try block, so the disk has room again before the handler counts
            // the rows.
            const Full_Disk disk(writes);
            Operation_Work::record_ppe_check(report, helmet_missing());
            break;
        } catch (const SQLite_Error&) {
            // A check that the technician is told was not made leaves nothing that she would have to make again.
            EXPECT_EQ(count_of<DO_DS_Verification>(report), 0) << "after " << writes << " writes";
            EXPECT_EQ(count_of<DO_DS_Send_Email>(report, "Report_Header_Uid"), 0) << "after " << writes << " writes";
        }
    }
    // A value above 1 means that the attempts with 0 and 1 writes both failed, so the check was
    // really cut short at more than one point.
    EXPECT_GT(writes, 1);
    // One check and two mails in all, however many attempts failed before; a remnant of any of
    // them would raise these counts.
    EXPECT_EQ(count_of<DO_DS_Verification>(report), 1);
    EXPECT_EQ(count_of<DO_DS_Send_Email>(report, "Report_Header_Uid"), 2);
}

} // namespace
