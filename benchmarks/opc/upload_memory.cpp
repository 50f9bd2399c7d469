/*
 * Measures how much memory the upload of many report photos takes, compared with the size of all
 * those photos together. The test stores one group with a step, a photo record and a pending image
 * for each photo, then sends everything and drains the session while the peak is taken.
 */
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/pending_jobs/module.h"
#include "support/figures.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

constexpr int photos = 100;
constexpr int megabyte = 1024 * 1024;

QByteArray noise(int bytes) {
    // Two megabytes make 524,288 words of four bytes; bytes must be a multiple of four, as the
    // result copies exactly that many.
    std::vector<quint32> words(bytes / sizeof(quint32));
    QRandomGenerator::global()->fillRange(words.data(), qsizetype(words.size()));
    return {reinterpret_cast<const char*>(words.data()), bytes};
}

TEST(Operation_Upload, needs_little_memory_for_many_photos) {
    Test_Session session(
        {.modules = {install_sync, install_assets, install_documents, install_pending_jobs, install_operations}});
    // Base64 turns three bytes into four characters, so each image takes about 2.67 MB.
    const QByteArray base64 = noise(2 * megabyte).toBase64();
    auto& db = operations_db();
    DO_OC_Report_Group group;
    group.report_group_uid = "G";
    group.report_header_uid = "R";
    db.InsertOrReplace(group);
    for (int number = 0; number < photos; ++number) {
        const QString uid = "photo-" + QString::number(number);
        DO_OC_Report_Row step;
        step.report_row_uid = "step-" + QString::number(number);
        step.report_group_uid = "G";
        step.photo_uid = uid;
        db.InsertOrReplace(step);
        DO_OC_Report_Row_Photo record;
        record.binary_uid = uid;
        record.report_row_uid = step.report_row_uid;
        // The photo record and its image are both marked as pending.
        record.pending = true;
        db.InsertOrReplace(record);
        DO_Binary image;
        image.Binary_uid = uid;
        image.Binary = base64;
        image.Pending = true;
        DAO_Binary::Insert_Binary(image, App_Config::DB_Instruction_Binary);
    }

    // Taken after the photos are stored, so what storing them left in memory is not counted as
    // upload.
    const double before = resident_mb();
    const double peak = peak_mb_during([&] {
        IH_OC_Sender::Instance().Send_All_OC();
        session.drain();
    });

    ASSERT_EQ(IH_OC_Sender::Counter_OC_Requests(), 0);
    ASSERT_EQ(session.backend.file("photo-99").toBase64(), base64);
    // The 100 photos come to about 267 MB, so a ratio of 1 would mean growth by the size of them
    // all.
    report("opc.upload_memory_ratio", (peak - before) / (double(photos) * double(base64.size()) / megabyte));
}

} // namespace
