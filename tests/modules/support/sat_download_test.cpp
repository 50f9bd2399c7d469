/*
 * Downloads the support module from a simulated server into the local database and checks what
 * ends up in the tables. A first download fills them; a later one, usually after a restart, merges
 * the server's changes with what the user has not sent yet. Tests change rows on the server
 * between the two and compare the stored cells as text. The last test needs no database and covers
 * the reading of one JSON flag.
 */
#include "core/json/reader.h"
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "net/endpoints.h"
#include "support/sync/download_test.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SAT_Download : Download_Test {
    SAT_Download() : Download_Test({install_assets, install_support}) {}

    // The arguments are bound to the question marks of the query in order.
    static std::vector<QString> stored(const QString& query, const auto&... arguments) {
        return cells(App_Config::DB_KEL, query, arguments...);
    }
};

TEST_F(SAT_Download, a_first_download_asks_for_six_tables_and_a_later_one_for_their_disabled_rows_too) {
    ASSERT_TRUE(download(BV_Module::SAT, true));
    EXPECT_EQ(Sync_Manager::Get_Module_Requests_Size(BV_Module::SAT), 6);
    // With nothing stored yet, the first request asks for changes since a fixed early date.
    EXPECT_EQ(backend.requests(Get_All_SATs).front().json()["date"], "2017-01-01 00:00:00.000");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DO_SAT_Status"), std::vector<QString>{"7"});
    // Every request of hers, and nobody else's, is a sent one.
    EXPECT_THAT(stored("SELECT DISTINCT User_uid || ' ' || Delivery_status FROM DO_SAT"),
                ElementsAre(Users::lucia.alias + " Close"));
    EXPECT_THAT(stored("SELECT DISTINCT Mail FROM DO_SAT_Types ORDER BY 1"), ElementsAre("0", "1"));

    const QString request = stored("SELECT Report_uid FROM DO_SAT LIMIT 1")[0];
    const QString document =
        stored("SELECT Document_Uid FROM DO_SAT_Document_Relation WHERE Report_Uid = ?", request)[0];
    // A link is keyed on the server by document and request joined with an underscore.
    backend.disable("sat_links", (document + "_" + request).toStdString());
    backend.disable("sat_requests", request.toStdString());
    restart();
    // Forgets the first download, so the count of 2 below belongs to the second alone: one request
    // for the enabled rows and one for the disabled.
    backend.clear_journal();
    ASSERT_TRUE(download(BV_Module::SAT, false));

    EXPECT_EQ(backend.count(Get_All_SATs), 2);
    // A row disabled on the server has to vanish locally; otherwise the user would go on seeing a
    // request that no longer exists there.
    EXPECT_THAT(stored("SELECT Report_uid FROM DO_SAT WHERE Report_uid = ?", request), IsEmpty());
    EXPECT_THAT(stored("SELECT Document_Uid FROM DO_SAT_Document_Relation WHERE Report_Uid = ?", request),
                testing::Not(testing::Contains(document)));
}

TEST_F(SAT_Download, a_full_page_asks_for_another) {
    // Adding exactly one page of rows to those already there fills the first page, which is the
    // sign that more may follow. The second page is not full, so the download stops at two
    // requests and the module's total rises from 6 to 7.
    const int size = page_size(Get_All_SATs);
    ASSERT_GT(size, 0);
    for (int extra = 0; extra < size; ++extra)
        backend.put("sat_requests",
                    {{"report_uid", "R" + std::to_string(extra)}, {"user_uid", Users::lucia.alias}, {"enabled", "1"}});

    ASSERT_TRUE(download(BV_Module::SAT, true));

    EXPECT_EQ(backend.count(Get_All_SATs), 2);
    EXPECT_EQ(Sync_Manager::Get_Module_Requests_Size(BV_Module::SAT), 7);
}

TEST_F(SAT_Download, a_comment_or_a_removal_still_to_send_survives_the_download) {
    ASSERT_TRUE(download(BV_Module::SAT, true));
    const auto requests = stored("SELECT Report_uid FROM DO_SAT ORDER BY rowid");
    // Three requests in three states: a comment marked as pending, a removal marked as pending,
    // and a note without any mark.
    const QString commented = requests[0], removed = requests[1], plain = requests[2];
    auto& db = database(App_Config::DB_KEL);
    db.Execute("UPDATE DO_SAT SET Notes_new = 'Sigue sonando', Update_sat_pending = 1, Delivery_status = 'Pending', "
               "Changed_By = 'me' WHERE Report_uid = ?",
               commented);
    db.Execute("UPDATE DO_SAT SET Disable_pending_send = 1 WHERE Report_uid = ?", removed);
    db.Execute("UPDATE DO_SAT SET Notes_new = 'lost' WHERE Report_uid = ?", plain);
    // Changing the supervisor makes the server send the three rows again. The new name proves that
    // each row was really merged and not just skipped.
    for (const QString& uid : {commented, removed, plain})
        backend.change("sat_requests", uid.toStdString(), {{"supervisor", "Nuevo"}});
    restart();

    ASSERT_TRUE(download(BV_Module::SAT, false));

    // The columns are joined into one text: supervisor Nuevo, status Pending, flag 1, the note,
    // then who changed it. In SQLite a NULL in any of them would make the whole result NULL.
    EXPECT_THAT(stored("SELECT Supervisor || Delivery_status || Update_sat_pending || Notes_new || Changed_By FROM "
                       "DO_SAT WHERE Report_uid = ?",
                       commented),
                ElementsAre("NuevoPending1Sigue sonandome"));
    EXPECT_THAT(stored("SELECT Supervisor || Delivery_status || Disable_pending_send FROM DO_SAT WHERE Report_uid = ?",
                       removed),
                ElementsAre("NuevoClose1"));
    // Without a pending mark the server's row wins and the note is lost. IFNULL turns the missing
    // note into "none", so that it can be compared.
    EXPECT_THAT(stored("SELECT Supervisor || Delivery_status || IFNULL(Notes_new, 'none') FROM DO_SAT WHERE "
                       "Report_uid = ?",
                       plain),
                ElementsAre("NuevoClosenone"));
}

// Blanks around the value and upper case do not matter, and a JSON true counts as well as "1". The
// values "0", "no", empty and null all give false without failing the read.
TEST(SAT_Type, reads_its_mail_flag_leniently) {
    for (const auto& [json, mail] : std::vector<std::pair<QByteArray, bool>>{{R"("Si")", true},
                                                                             {R"(" 1 ")", true},
                                                                             {R"("YES")", true},
                                                                             {R"(true)", true},
                                                                             {R"("0")", false},
                                                                             {R"("no")", false},
                                                                             {R"("")", false},
                                                                             {R"(null)", false}})
        EXPECT_EQ(Json::read<DO_SAT_Types>(R"({"Type_uid":"T","mail":)" + json + '}').Mail, mail) << json.data();
}

} // namespace
