/*
 * Stores a hundred pending photos, resends them and reports how far memory rises above its level
 * before the upload, as a share of all the photo data. The counter and the last photo are asserted
 * before the report, so an incomplete upload gives no figure.
 */
#include "core/app_config.h"
#include "net/unsent/unsent_work.h"
#include "support/checklists/sample_checklist.h"
#include "support/figures.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

constexpr int photos = 100;
constexpr int megabyte = 1024 * 1024;

// The size has to be a multiple of four, as it is divided into whole 32-bit words.
QByteArray noise(int bytes) {
    std::vector<quint32> words(bytes / sizeof(quint32));
    QRandomGenerator::global()->fillRange(words.data(), qsizetype(words.size()));
    return {reinterpret_cast<const char*>(words.data()), bytes};
}

TEST(Checklist_Upload, needs_little_memory_for_many_photos) {
    Test_Session session({.modules = {Sample::install}});
    const QByteArray base64 = noise(2 * megabyte).toBase64();
    for (int number = 0; number < photos; ++number) {
        const QString uid = "photo-" + QString::number(number);
        Sample::store_photo(uid, "CL-4103-1.1");
        DAO_Binary::Update_Binary_By_Binary_Uid(uid, base64, App_Config::DB_Checklist_Binary);
    }

    const double before = resident_mb();
    const double peak = peak_mb_during([&] {
        Data_Tools::Resend_Pending();
        session.drain();
    });

    ASSERT_EQ(Data_Tools::Get_Counter_By_Module(Shared::modules::CLD), 0);
    ASSERT_EQ(session.backend.file("photo-99").toBase64(), base64);
    // Each photo is about 2.67 MB in base64, 267 MB together; a rise of 26.7 MB gives 0.1.
    report("cld.upload_memory_ratio", (peak - before) / (double(photos) * double(base64.size()) / megabyte));
}

} // namespace
