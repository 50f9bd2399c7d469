/*
 * Cuts the storing of a picture short with a full disk, for a lock-out step or for a PPE check,
 * and follows what reaches the server once the picture has been taken again. The fixture downloads
 * while online and creates the report offline, so nothing of it goes before the test restores the
 * signal. take stores one picture and reads back its uid; pictures_sent collects the uids that the
 * server received, and the two must agree.
 */
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/unsent_operation_work.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/module.h"

using namespace Server_Config;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// What she photographs: a step of the lock-out, or herself in her protective equipment.
enum class Picture { of_a_step, of_her_equipment };

/// The picture, taken while the disk fills after that many transactions; she is told that it was not stored and
/// takes it again once there is room.
using Cut = std::tuple<Picture, int /*transactions*/>;

/// Lucía, signed in with everything downloaded, then without a signal until her work is done.
struct Picture_On_A_Full_Disk : testing::Test, Test_Session, testing::WithParamInterface<Cut> {
    Picture_On_A_Full_Disk()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        download_all();
        drain();
        // Switched off before the report is created, so that the report and its picture both wait
        // until the test switches the signal on.
        device.set_online(false);
        report = Operation_Work::create(Lock_Out::of_hers(backend));
        // The report must have at least one step, since front needs a row to return.
        step = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report).front().report_row_uid;
    }

    /// The picture's uid as what she stored names it, once stored.
    QString take(Picture picture, int n) {
        // The number makes the second attempt a different picture from the first, so the two
        // cannot be taken for one another.
        const QByteArray image = QByteArray("picture " + QByteArray::number(n)).toBase64();
        if (picture == Picture::of_a_step) {
            Operation_Work::store_step(step, {.image = image});
            return DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid;
        }
        Operation_Work::PPE_Check check{.photo = image, .detector_results = {"helmet 0.93"}};
        const QString uid = Operation_Work::record_ppe_check(report, check);
        return operations_db()
            .Table<DO_DS_Verification>()
            .Where("kel_ds_verification_uid = ?", uid)
            .ToList()
            .front()
            .epi_validation_photo_uid;
    }

    // Gives one entry for each upload request, so a picture posted twice appears twice and fails
    // the comparison. A body without a binary_uid adds an empty string.
    QStringList pictures_sent() {
        QStringList uids;
        for (const Received_Request& request : backend.requests(OC_Create_Binary_Raw))
            uids += QString::fromStdString(request.json().value("binary_uid", ""));
        return uids;
    }

    QString report;
    QString step;
};

TEST_P(Picture_On_A_Full_Disk, the_server_gets_only_the_picture_that_she_stored_and_the_device_keeps_no_other) {
    const auto [picture, transactions] = GetParam();
    // Stays empty when the first attempt throws, which is what calls for the second. If the disk
    // lasted long enough, the first picture is the stored one and no other is taken.
    std::optional<QString> stored;
    {
        // Both objects end with this block, so there is room again before the picture is retaken.
        const Captured_Errors errors;
        const Full_Disk disk(transactions, Full_Disk::Unit::transaction);
        try {
            stored = take(picture, 1);
        } catch (const SQLite_Error&) {
        }
    }
    if (!stored)
        stored = take(picture, 2);
    device.set_online(true);
    device.clock().advance(6s);
    // The bound of six rounds lets work that never gets away fail the count below instead of
    // looping for ever.
    for (int round = 0; round < 6 && IH_OC_Sender::Counter_OC_Requests() > 0; ++round) {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        drain();
    }

    EXPECT_THAT(pictures_sent(), ElementsAre(*stored)) << "a picture that no stored work names is not sent";
    EXPECT_EQ(IH_OC_Sender::Counter_OC_Requests(), 0) << "nor is it left waiting to go";
    // Only files with a user's uid are counted; other rows of the same table are left out.
    EXPECT_EQ(operation_files_db().Scalar<int>("SELECT COUNT(*) FROM DO_Binary WHERE Binary_uid <> ? AND "
                                               "(User_Uid IS NOT NULL AND User_Uid <> '')",
                                               *stored),
              0)
        << "nor kept on the device";
}

// Gives names such as of_a_step_after_2_transactions, built from letters, digits and underscores
// as GoogleTest requires.
std::string name_of(const testing::TestParamInfo<Cut>& info) {
    const auto [picture, transactions] = info.param;
    return std::string(picture == Picture::of_a_step ? "of_a_step" : "of_her_equipment") + "_after_" +
           std::to_string(transactions) + "_transactions";
}

// Range stops before its end, so the transactions are 0, 1, 2 and 3, and with two pictures that
// makes eight cases.
INSTANTIATE_TEST_SUITE_P(Until_The_Disk_Is_Full, Picture_On_A_Full_Disk,
                         testing::Combine(testing::Values(Picture::of_a_step, Picture::of_her_equipment),
                                          testing::Range(0, 4)),
                         name_of);

} // namespace
