/*
 * Drives the choice of sites and the download that follows it, through the app's own screens and
 * against a backend whose faults, held answers and received requests the tests control. The path
 * runs from sign-in to the choice, then to the pages of turbines sent, then to the rows in the
 * local tables. Results are read from the screen, from the requests the backend received and from
 * the database. A fault has to be set before the step that sends its request, and a held answer
 * released before the download can be awaited to its end.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/dao.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "net/server_config.h"
#include "net/users/sync_dates.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"
#include "support/session/test_notes.h"

using namespace testing;
using namespace std::chrono_literals;
using namespace Server_Config;

namespace {

// The table name is joined into the SQL because a name cannot be bound as a parameter. Tables
// outside DB_KEL need their database passed, as DO_Material does.
int count(const QString& table, const QString& db = App_Config::DB_KEL) {
    return database(db).Scalar<int>("SELECT COUNT(*) FROM " + table);
}

struct Sites_Journey : Field_Journey {
    explicit Sites_Journey(const Backend_Options& options = {}) : Field_Journey(options) {
        backend.clear("communications"); // their pop-up would lie over the progress panel
    }

    // An id has four parts parted by three dots, and the parts below the line's own level stay
    // empty: "WIND..." is the technology, "WIND.NAV.." a group in it, "WIND.NAV.ALV." a site, and
    // "WIND.NAV.ALV.ALV.A-02" a turbine of that site. A missing dot names no line.
    Screen_Area line(const QString& id) { return inside("cell " + id); }
    void accept() { dialog().tap("accept_Button"); }

    void search(const QString& text) {
        enter("IF_Description", text);
        advance(1s);
    }

    // Pop-ups are closed first, as one left open would lie over the configuration button. A failed
    // ASSERT here leaves this helper only, and the calling test runs on.
    void reconfigure() {
        close_pop_ups();
        tap("btn_Configuration");
        wait_for_scene(App_Config::Configuracion);
        tap("Btn_Load_Configuration");
        accept();
        ASSERT_EQ(await_login(), After_Login::site_selection);
    }

    // Reading also resets both records, so a test can call this several times and each call needs
    // a new launch and a new quit.
    void expect_left_for_the_launcher() {
        EXPECT_THAT(std::exchange(device.launcher().started, {}), SizeIs(1));
        EXPECT_TRUE(std::exchange(device.lifecycle().has_quit, false));
    }
};

// With 450 turbines the choice no longer fits in one page of 200, so paging and the repeat of a
// failed page can be seen.
struct Large_Sites_Journey : Sites_Journey {
    Large_Sites_Journey() : Sites_Journey({.turbines = 450}) {}
};

TEST_F(Large_Sites_Journey, a_new_user_chooses_sites_and_lands_at_home) {
    backend.clear("communications");
    ASSERT_EQ(sign_in(), After_Login::site_selection);
    wait_for("Pnl_Searching");
    EXPECT_FALSE(is_enabled("Btn_Accept"));
    await_sites();
    EXPECT_THAT(read_all("txt_description"), ElementsAre("Generación distribuida (GD)", "Eólica (WIND)"));
    EXPECT_EQ(read("txt_children_number"), "450");

    line("WIND...").tap("btn_Fold");
    line("WIND.NAV..").tap("btn_Fold");
    line("WIND.NAV.ALV.").tap("btn_Select");
    line("WIND.NAV.ALV.").tap("btn_Fold");
    line("WIND.NAV.ALV.ALV.A-02").tap("line");
    // The site was taken whole and one turbine was then tapped off: 12 - 1 = 11, of the 20 in its
    // group.
    EXPECT_EQ(read("txt_children_selected"), "11");
    EXPECT_EQ(line("WIND.NAV..").read("txt_children"), "11 / 20");
    picture("sites");

    // Unfolding far down the list leaves the line where it is.
    line("WIND.ARA..").tap("btn_Fold");
    line("WIND.ARA.P019.").tap("btn_Fold");
    EXPECT_TRUE(shows("cell WIND.ARA.P019."));
    EXPECT_FALSE(shows("cell WIND..."));

    search("molinillo");
    EXPECT_TRUE(shows("Pnl_NoData_Filter"));
    EXPECT_FALSE(is_enabled("Btn_Select_All"));
    picture("sites-no-match");
    search("p-0");
    picture("sites-filtered");
    tap("Btn_Select_All");
    picture("sites-question");
    accept();
    EXPECT_EQ(read("txt_children_selected"), "15");

    // Both faults are set before accepting. The first makes the second page fail, the second stops
    // the download half-way so that its progress can be looked at.
    backend.set_fault(KEL_machine_set_sites, Fault::fail().on_request(2));
    backend.set_fault(KEL_machine, Fault::hold());
    tap("Btn_Accept");
    picture("sites-confirm");
    accept();
    wait_for_scene(App_Config::BV_Home);

    std::vector<std::pair<int, bool>> pages;
    // The pages carry all 450 turbines, not just the chosen ones: 200 + 200 + 50. The failed
    // second page is sent again, which makes four requests, and the last one alone is flagged as
    // the last package.
    for (const Received_Request& page : backend.requests(KEL_machine_set_sites))
        pages.emplace_back(page.json()["maquinas"].get<QString>().split(',').size(), page.json()["last_package"]);
    EXPECT_THAT(pages, ElementsAre(Pair(200, false), Pair(200, false), Pair(200, false), Pair(50, true)))
        << "the second page fails once";
    EXPECT_THAT(backend.refusals(), IsEmpty());

    // The held request, the ready flag and the percentage come about separately, so all three are
    // awaited before the half-done state is checked.
    wait_until([&] { return backend.held() == 1 && Shared::QOD_Ready && read("txt_Porcentaje_Descarga") != ""; });
    EXPECT_FALSE(Shared::Downloaded_KEL);
    picture("downloading");
    backend.release();
    await_download();
    EXPECT_EQ(page().read("txt_Version"), App_Config::Version);
    EXPECT_EQ(read("txt_Porcentaje_Descarga"), "100 %");
    picture("downloaded");
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(count("DO_KEL_machine"), 15);

    // Signing in again, online or offline, skips the choice and keeps the 15 rows. The list of
    // sites is asked for once in the whole test.
    for (const bool online : {true, false}) {
        device.set_online(online);
        EXPECT_EQ(sign_in(), After_Login::downloads);
        await_download();
        EXPECT_EQ(count("DO_KEL_machine"), 15);
    }
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(backend.count(KEL_machine_get_list), 1);
}

TEST_F(Sites_Journey, four_turbines_of_a_wind_farm_bring_their_checklists_and_documents_alone) {
    ASSERT_EQ(sign_in(), After_Login::site_selection);
    await_sites();
    line("WIND...").tap("btn_Fold");
    line("WIND.NAV..").tap("btn_Fold");
    line("WIND.NAV.ALV.").tap("btn_Fold");
    for (const QString turbine : {"A-07", "A-08", "A-09", "A-10"})
        line("WIND.NAV.ALV.ALV." + turbine).tap("line");
    EXPECT_EQ(line("WIND.NAV.ALV.").read("txt_children"), "4 / 12");
    tap("Btn_Accept");
    accept();
    await_download();
    close_pop_ups();

    EXPECT_EQ(count("DO_KEL_machine"), 4);
    // Header and row tables must name the same two checklists. DISTINCT folds the many rows of one
    // checklist into one, and ORDER BY fixes the order that ElementsAre compares.
    for (const char* table : {"DO_CLD_Answer_Header", "DO_CLD_Answer_Row"})
        EXPECT_THAT(database(App_Config::DB_CheckList)
                        .Query<QString>(QString("SELECT DISTINCT Answer_header_uid FROM %1 ORDER BY 1").arg(table)),
                    ElementsAre("CL-4101", "CL-4103"))
            << table;
    const auto documents = database(App_Config::DB_KEL).Query<QString>("SELECT Repository_code FROM DO_KEL_repository");
    // Other documents may come along, so the wanted ones are checked as a subset and the unwanted
    // ones are ruled out by name below.
    EXPECT_THAT(documents, IsSupersetOf<QString>({"INF-207", "SEG-010", "MAN-001"}))
        << "of A-07, Alto del Viento and the Aura 90";
    EXPECT_THAT(documents, Each(Not(AnyOfArray<QString>({"SEG-011", "MAN-002", "MAN-003"}))));

    tap("btn_CheckList");
    wait_for_scene(App_Config::CLD_Menu);
    EXPECT_THAT(page().read_all("txt_Id"), ElementsAre("4101", "4103"));
    EXPECT_THAT(page().read_all("txt_CheckList_Machine"), Each(Eq("A-07")));
    EXPECT_THAT(page().read_all("txt_CheckList_Park"), Each(Eq("Alto del Viento")));
    picture("chosen-checklists");
}

TEST_F(Sites_Journey, the_download_goes_on_when_its_panel_is_closed) {
    reach_home();
    // Held before sign-in, so the download cannot end before its panel is closed.
    backend.set_fault(KEL_machine, Fault::hold());
    sign_in();
    wait_for_scene(App_Config::BV_Home);
    tap("btn_Close");
    picture("download-warning");
    accept();
    open(App_Config::BV_Home);
    EXPECT_EQ(pop_up_count(), 0);

    wait_until([&] { return backend.held() == 1; });
    EXPECT_FALSE(Shared::Downloaded_KEL);
    backend.release();
    await_download();
}

TEST_F(Sites_Journey, work_left_unsent_is_resent_every_minute_from_home_on) {
    install(Test_Notes::install);
    reach_home();
    Test_Notes::write("n1");
    advance(60s);
    drain();
    EXPECT_THAT(Test_Notes::unsent(), IsEmpty());
}

TEST_F(Sites_Journey, a_changed_choice_replaces_the_data_and_keeps_the_unsent_work) {
    // The backend already knows a choice of 12 turbines, but nothing has been downloaded yet, so
    // no line carries the downloaded mark.
    backend.choose_turbines(Users::lucia, "NAV.ALV.");
    sign_in();
    await_sites();
    EXPECT_FALSE(shows("img_Downloaded"));
    tap("Btn_Accept");
    await_download();
    ASSERT_EQ(count("DO_KEL_machine"), 12);
    // This row lies in the same database as the turbines that the new choice replaces, and it must
    // still be there at the end.
    DO_Row_Pending_Job_Temporal unsent;
    unsent.row_Pending_Jobs_Temporal_Uid = "LINK";
    database(App_Config::DB_KEL).Insert(unsent);

    reconfigure();
    await_sites();
    line("WIND...").tap("btn_Fold");
    line("WIND.NAV..").tap("btn_Fold");
    EXPECT_TRUE(line("WIND.NAV.ALV.").shows("img_Downloaded"));
    EXPECT_FALSE(line("WIND.NAV.SDC.").shows("img_Downloaded"));
    picture("sites-again");

    // The first tap takes the 12 turbines and the second lets them go, so accepting meets an empty
    // choice. It is answered with a warning, and the count of sent choices stays at 1.
    line("WIND.NAV.ALV.").tap("btn_Select");
    EXPECT_EQ(read("txt_children_selected"), "12");
    line("WIND.NAV.ALV.").tap("btn_Select");
    tap("Btn_Accept");
    wait_for_text(word("txt_No_Selected_Sites"));
    EXPECT_EQ(top_dialog_mark(), "warning");
    picture("sites-none");
    accept();
    EXPECT_EQ(backend.count(KEL_machine_set_sites), 1);

    line("WIND.NAV.SDC.").tap("btn_Select");
    tap("Btn_Accept");
    accept();
    await_download();
    // The first seven characters of a code name its site, as in "NAV.SDC", so a single value
    // proves that no turbine of the former site is left.
    EXPECT_THAT(
        database(App_Config::DB_KEL).Query<QString>("SELECT DISTINCT substr(Machine_Code, 1, 7) FROM DO_KEL_machine"),
        ElementsAre("NAV.SDC"));
    EXPECT_EQ(count("DO_KEL_machine"), 8);
    EXPECT_GT(count("DO_Material", Shared::READ_DB_NAME), 0);
    EXPECT_EQ(count("DO_Row_Pending_Job_Temporal"), 1);
}

TEST_F(Sites_Journey, a_choice_that_comes_to_nothing_leaves_the_data_alone) {
    // Run after each way of giving up: the app has handed over to the launcher and quit, while the
    // 26 turbines and the last sync date are still there.
    const auto expect_untouched = [&] {
        expect_left_for_the_launcher();
        EXPECT_EQ(count("DO_KEL_machine"), 26);
        EXPECT_NE(Sync_Dates::Get_KEL_Last_Sync(), Shared::date_reset);
        EXPECT_TRUE(Shared::from_Profile_Configuration);
    };

    reach_home();
    reconfigure();
    await_sites();
    tap("Btn_Exit");
    expect_untouched();

    reach_home();
    // Set after reaching home, so that only the new configuration meets the empty list.
    backend.set_fault(KEL_machine_get_list, Fault::answer(R"({"items":[]})"));
    reconfigure();
    wait_for_text(word("txt_Sites_None_Permitted"));
    picture("no-sites");
    accept();
    expect_untouched();

    // Neither a blank nor an unexpected text counts as a confirmation. Each answer starts again
    // from home, because the round before ended with the app quitting.
    for (const QString answer : {" ", "Done."}) {
        reach_home();
        backend.set_fault(KEL_machine_set_sites, Fault::answer(answer));
        reconfigure();
        await_sites();
        line("WIND...").tap("btn_Fold");
        line("WIND.CYL..").tap("btn_Select");
        line("WIND.CYL..").tap("btn_Select");
        tap("Btn_Accept");
        accept();
        wait_for_text(word("txt_Sites_Not_Confirmed"));
        accept();
        expect_untouched();
    }
}

} // namespace
