/*
 * Measures two costs of a request that waits with ten documents: the time to count the unsent
 * work, and the memory that the upload takes. The session first brings in the master data of the
 * SAT module, so that this download does not fall within a measurement. Each test then stores its
 * request through the data access classes, and works on what the database holds.
 */
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_documents.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "net/unsent/unsent_work.h"
#include "support/device/event_loop.h"
#include "support/figures.h"
#include "support/session/test_session.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"

namespace {

struct SAT_Upload : testing::Test, Test_Session {
    SAT_Upload() : Test_Session({.modules = {install_assets, install_support}}) {
        Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
        EXPECT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
        drain();
    }

    /// Ten documents of a request being created, each of `bytes` before Base64; gives their Base64 size.
    static qint64 store_documents(const QString& request, qint64 bytes) {
        DAO_SAT::Insert_New_SAT(request);
        DAO_SAT::Update_SAT("User_uid", Users::lucia.alias, request);
        DAO_SAT::Update_SAT("Title", "Vibración", request);
        DAO_SAT::Update_SAT("Date", "2024-05-23 08:15:00.000", request);
        DAO_SAT::Update_SAT("Type_uid", "5A1C0D2E-0002-4B7A-9C11-5A7E00000002", request);
        qint64 total = 0;
        for (int number = 0; number < 10; ++number) {
            // Each document repeats a letter of its own, from a to j, so their contents differ.
            QByteArray content(bytes, char('a' + number));
            const QByteArray base64 = content.toBase64();
            // Frees the raw bytes before the text is built. With 20 MB per document, the Base64
            // has about 28 million characters, and a QString takes two bytes for each.
            content = {};
            DO_SAT_Document document;
            document.Document_Uid = QString("%1-%2").arg(request).arg(number);
            document.Report_Uid = request;
            document.Name = QString("plano %1.pdf").arg(number);
            document.Ext = "pdf";
            document.Mime = "application/pdf";
            document.MD5 = SAT_Documents::md5_of(base64);
            document.Binary = QString::fromLatin1(base64);
            DAO_SAT_Document::add_document(document, document.Binary);
            total += base64.size();
        }
        // Set last, so the request becomes pending with its ten documents already stored.
        DAO_SAT::Update_SAT("Delivery_status", "Pending", request);
        return total;
    }

    static double time_of_counting() {
        return median_of(7, [] {
            return milliseconds_of([] {
                // Twenty rounds of both counts make one measurement, as a single one may be too
                // short to time well.
                for (int times = 0; times < 20; ++times) {
                    IH_SAT_Sender::Counter_Sat_Requests();
                    count_unsent(Unsent_Topic::requests);
                }
            });
        });
    }
};

TEST_F(SAT_Upload, count_growth) {
    store_documents("SMALL", 20 * 1024);
    const double small = time_of_counting();
    // Removed so that one stored request is counted each time, and the size of the documents,
    // 1,024 times larger in the second, is what changes.
    DAO_SAT::remove_request("SMALL");
    store_documents("LARGE", 20 * 1024 * 1024);
    const double large = time_of_counting();
    report("sat.count_growth", large / std::max(small, 0.001));
}

TEST_F(SAT_Upload, upload_memory_ratio) {
    const qint64 base64 = store_documents("LARGE", 20 * 1024 * 1024);
    // Read after the documents are stored, so the memory used to create them is not taken for that
    // of the upload.
    const double before = resident_mb();
    const double peak = peak_mb_during([&] {
        IH_SAT_Sender::Instance().Send_All_SAT();
        drain();
    });
    // A sender that stopped early would show a low peak, so the figure needs this check.
    EXPECT_EQ(IH_SAT_Sender::Counter_Sat_Requests(), 0);
    // The growth is given as a share of all the Base64, about 267 MB here: a peak 80 MB above the
    // start gives 0.30.
    report("sat.upload_memory_ratio", (peak - before) / (double(base64) / (1024 * 1024)));
}

} // namespace
