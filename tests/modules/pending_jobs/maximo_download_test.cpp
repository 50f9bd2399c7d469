#include "core/words.h"
#include "db/clean_db.h"
#include "modules/assets/module.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"
#include "net/users/sync_dates.h"
#include "net/users/user_conf_manager.h"
#include "support/device/captured_errors.h"
#include "support/sync/download_test.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using enum Data_Sync_Manager::Workorder_Download_Phase;
using testing::ElementsAre;

namespace {

const QString material_master = QString(JDBC_MASTER_URL) + "materials";

struct Maximo_Download : Download_Test {
    Maximo_Download() : Download_Test({install_assets, install_pending_jobs}) {
        User_Conf_Manager::Create_Default_User_Conf();
    }

    void start_masters() {
        Maximo_Master_Manager::Update_Masters([this] { ++completions; }, {});
    }

    /// Waits until nothing is left to do but what waits for the clock.
    [[nodiscard]] static bool falls_idle() {
        return eventually([] {
            settle();
            return Request_Manager::Instance().All_Request_Done();
        });
    }

    static int count(const QString& table) { return read_db().Scalar<int>("SELECT COUNT(*) FROM " + table); }

    static void refuse_inserts(const QString& table) {
        read_db().Execute("CREATE TRIGGER full BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(FAIL, 'full'); END");
    }
    static void allow_inserts() { read_db().Execute("DROP TRIGGER full"); }

    int completions = 0;
};

TEST_F(Maximo_Download, is_not_complete_until_a_failed_request_and_an_unwritten_page_have_come_again) {
    const Captured_Errors errors;
    backend.set_fault(JDBC_USER_MATES, Fault::refuse().times(2));
    refuse_inserts("DO_Material");
    start_masters();
    ASSERT_TRUE(falls_idle());
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("DO_Material"), DAO::never_synchronised);
    allow_inserts();

    for (const auto delay : {10s, 20s}) {
        device.clock().advance(delay - 1ms);
        EXPECT_TRUE(Request_Manager::Instance().All_Request_Done());
        EXPECT_EQ(Sync_Dates::Get_QOD_Last_Sync(), Shared::date_reset);
        device.clock().advance(1ms);
        ASSERT_TRUE(falls_idle());
    }

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(backend.count(), 16 + 3);
    EXPECT_EQ(count("DO_Material"), 12);
    EXPECT_EQ(DAO::Get_Changed_At_By_Table_Name("DO_Material"), "2026-03-10 09:00:10");
    EXPECT_EQ(Sync_Dates::Get_QOD_Last_Sync(), Date_Time::now_utc());
}

TEST_F(Maximo_Download, a_return_to_the_login_in_mid_download_does_not_stop_the_next_one) {
    backend.set_fault(JDBC_USER_MATES, Fault::hold());
    backend.set_fault(JDBC_USER_INVENTORY, Fault::fail());
    start_masters();
    ASSERT_TRUE(eventually([] {
        settle();
        return Request_Manager::Instance().size() == 1;
    }));
    Tools_MFA::Reset_To_Login();
    backend.release();
    backend.clear_journal();

    start_masters();
    ASSERT_TRUE(falls_idle());
    EXPECT_EQ(completions, 1);
    device.clock().advance(1min);
    ASSERT_TRUE(falls_idle());

    EXPECT_EQ(backend.count(), 16);
    EXPECT_EQ(backend.requests(material_master).at(0).json()["date"], backend.rows("materials").back()["rowstamp"]);
}

TEST_F(Maximo_Download, a_new_profile_is_stored_only_once_the_other_downloads_have_ended_too) {
    Shared::User_Auth = std::make_shared<DO_User_Auth>(*DAO_User_Auth::Instance().User());
    Shared::User_Auth->NombreUsuario = "New profile";
    Shared::hash = "new sites";
    for (const bool others_ended : {false, true}) {
        Shared::Downloaded_KEL = others_ended;
        start_masters();
        ASSERT_TRUE(falls_idle());
        DAO_User_Auth::Destroy_();
        EXPECT_EQ(DAO_User_Auth::Instance().User()->NombreUsuario == "New profile", others_ended);
        EXPECT_EQ(DAO_User_Auth::Instance().User()->schema_signature, "new sites");
    }
}

struct Job_Screen : QObject, IData_Observer {
    using IData_Observer::Data_Update;
    void Data_Update(const Row_List& rows) override { updated += rows.size(); }
    void Data_Deleted(const Row_List& rows) override { deleted += rows.size(); }
    QStringList Get_Data_Ids(const QString&) const override { return {"1007"}; }

    size_t updated = 0;
    size_t deleted = 0;
};

/// After the first download, and a refresh that has confirmed its rows. Job 1007 has two materials and a photo.
struct Maximo_Refresh : Maximo_Download {
    void SetUp() override {
        start_masters();
        ASSERT_TRUE(falls_idle());
        manager().Start_Sync();
        ASSERT_TRUE(passes(17min));
        ASSERT_THAT(validity_of_lines(), ElementsAre("1", "1"));
        backend.clear_journal();
    }

    static Data_Sync_Manager& manager() { return Data_Sync_Manager::Instance(); }

    [[nodiscard]] bool passes(std::chrono::milliseconds time) {
        device.clock().advance(time);
        return falls_idle();
    }

    [[nodiscard]] static bool refreshes() { return manager().Manual_Sync().started && falls_idle(); }

    static std::vector<QString> validity_of_lines() {
        return cells(Shared::READ_DB_NAME, "SELECT valid_data FROM DO_Pending_Materials WHERE Ticketid = '1007'");
    }

    void drop_a_line_and_the_photo() {
        backend.remove("job_materials", backend.row("job_materials", "ticketid", "1007")["srmaterialid"]);
        backend.remove("job_attachments", backend.row("job_attachments", "ownerid", "701007")["docinfoid"]);
        backend.change("pending_jobs", "1007", {{"description", "Changed"}});
    }

    static QString description() { return DAO_Pending::Get_Pending_By_Ticketid("1007").value().Description; }
};

TEST_F(Maximo_Refresh, removes_what_a_changed_job_has_lost_and_tells_the_screen) {
    Job_Screen screen;
    manager().Register_Observer(&screen, {"DO_Pending_Materials"});
    const int lines = count("DO_Pending_Materials");
    const int attachments = count("DO_Attach_Document");
    drop_a_line_and_the_photo();
    backend.change("pending_jobs", "1006", {{"memo", "Not the screen's"}});

    ASSERT_TRUE(passes(17min));

    EXPECT_THAT(validity_of_lines(), ElementsAre("1"));
    EXPECT_EQ(count("DO_Pending_Materials"), lines - 1);
    EXPECT_EQ(count("DO_Attach_Document"), attachments - 1);
    EXPECT_EQ(description(), "Changed");
    EXPECT_EQ(screen.updated, 1u);
    EXPECT_EQ(screen.deleted, 1u);
    EXPECT_EQ(backend.count(), 4);
    EXPECT_EQ(manager().Get_Last_Update(), Date_Time::now_local());
}

TEST_F(Maximo_Refresh, deletes_nothing_and_moves_no_mark_while_a_write_fails) {
    const Captured_Errors errors;
    for (const QString table : {"DO_Pending_Materials", "DO_Classification_Material", "DO_Pending"}) {
        backend.change("pending_jobs", "1007", {{"description", table}});
        const int proposals = count("DO_Classification_Material");
        refuse_inserts(table);
        ASSERT_TRUE(refreshes());
        EXPECT_EQ(manager().Get_Download_State(), Updating);
        EXPECT_EQ(validity_of_lines().size(), 2u);
        EXPECT_EQ(count("DO_Classification_Material"), proposals);
        EXPECT_NE(description(), table);

        allow_inserts();
        ASSERT_TRUE(passes(3s));
        EXPECT_EQ(manager().Get_Download_State(), Waiting);
        EXPECT_THAT(validity_of_lines(), ElementsAre("1", "1"));
        EXPECT_EQ(description(), table);
    }
}

TEST_F(Maximo_Refresh, ends_once_after_a_full_page_and_an_empty_one) {
    QStringList lines;
    for (int line = 0; line < 3000; ++line)
        lines << QString(R"({"srmaterialid":"%1","ticketid":"1"})").arg(line);
    backend.set_fault(PENDING_JOBS_MATERIALS_LIST_UPDATE, Fault::answer(R"({"items":[)" + lines.join(',') + "]}"));
    ASSERT_TRUE(refreshes());
    EXPECT_EQ(backend.requests(PENDING_JOBS_MATERIALS_LIST_UPDATE).at(1).json()["page"], "2");
    EXPECT_EQ(count("DO_Pending_Materials WHERE Ticketid = '1' AND valid_data = 1"), 3000);

    ASSERT_TRUE(passes(17min));
    EXPECT_EQ(backend.count(PENDING_JOBS_LIST_UPDATE), 2);
}

TEST_F(Maximo_Refresh, replaces_the_proposed_materials_unless_the_answer_is_empty) {
    backend.clear("classification_material");
    backend.put("classification_material", {{"classstructureid", "111"}, {"itemnum", "100012"}});
    for (int refresh = 0; refresh < 2; ++refresh) {
        ASSERT_TRUE(refreshes());
        EXPECT_THAT(cells(Shared::READ_DB_NAME, "SELECT PK FROM DO_Classification_Material"),
                    ElementsAre("111_100012"));
        backend.clear("classification_material");
    }
}

TEST_F(Maximo_Refresh, asks_for_the_material_master_daily_and_when_its_time_lies_ahead) {
    const auto asks_for_materials = [&] {
        backend.clear_journal();
        EXPECT_TRUE(refreshes());
        return backend.count(material_master) == 1;
    };
    manager().Stop_Waiting_Coroutine();
    device.clock().advance(24h);
    EXPECT_FALSE(asks_for_materials());
    device.clock().advance(1s);
    EXPECT_TRUE(asks_for_materials());

    // 11 March now reads as 3 November.
    LocalizationManager::SetLang(App_Config::Language_en_US);
    EXPECT_TRUE(asks_for_materials());
    EXPECT_FALSE(asks_for_materials());
}

TEST_F(Maximo_Refresh, one_that_falls_due_offline_runs_when_the_connection_returns) {
    device.set_online(false);
    EXPECT_TRUE(manager().Manual_Sync().was_free);
    device.clock().advance(17min);
    EXPECT_EQ(manager().Get_Download_State(), Inet_Off);
    EXPECT_FALSE(manager().Manual_Sync().was_free);

    device.set_online(true);
    EXPECT_EQ(manager().Get_Download_State(), Updating);
    manager().Force_Update();
    Shared::User_Conf.automatic_Update = false;
    ASSERT_TRUE(passes(6s));

    EXPECT_EQ(backend.count(PENDING_JOBS_LIST_UPDATE), 2);
    EXPECT_EQ(manager().Get_Download_State(), Idle);
}

TEST_F(Maximo_Refresh, a_reset_drops_its_late_answers) {
    backend.set_fault(PENDING_JOBS_LIST_UPDATE, Fault::hold());
    manager().Manual_Sync();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    Clean_DB::clean_All_DBS_Except_Pendings(false);
    backend.release();
    ASSERT_TRUE(falls_idle());

    EXPECT_EQ(count("DO_Pending"), 0);
    ASSERT_TRUE(refreshes());
    EXPECT_EQ(count("DO_Pending"), int(backend.rows("pending_jobs").size()));
}

} // namespace
