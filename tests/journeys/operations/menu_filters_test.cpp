/*
 * Exercises the filter panel of the operations menu in two settings. First it stands in a bare
 * host scene that only records the rows the filter hands over, with reports, documents and
 * templates written straight to the databases. Then it runs inside the real menu with the demo
 * user's reports, where the total shown is the evidence. In both, a test opens the panel, sets the
 * structure or the typed fields, accepts, and waits for the list to change and the panel to close
 * before going on.
 */
#include "core/owned.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rules/operation_filters.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/filters/gh_filter_oc.h"
#include "screens/operations/menu/gh_oc_menu.h"
#include "support/assets/test_structure.h"
#include "support/journey/field_journey.h"
#include "ui/controls/label.h"
#include "ui/scenes/navigation.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Tab = App_Config::Critical_Operations_Type;

namespace {

/// Stands where the menu's list would: it shows the names of what the filter hands over.
class Filter_Host : public Handler {
    Q_OBJECT

public:
    CONTROL(GH_Filter_OC, filter)
    CONTROL(Label, txt_Listed)

    QStringList listed;
    // Counts the filter's requests for the unfiltered rows. The host does not refill `listed`
    // then, so a test checks the request by this number alone.
    int reloads = 0;

private:
    void Start() override {
        // The three lists end in the same `show`, so a test reads `listed` whatever the tab. The
        // tab set in open_on decides which kind of row the filter hands over.
        filter.Init({
            .Update_OC_Template_Header_List = owned(this,
                                                    [this](const std::vector<DO_OC_Template_Header>& templates) {
                                                        show(templates, &DO_OC_Template_Header::template_header_uid);
                                                    }),
            .Update_OC_Report_Header_List_In_Progress = owned(this,
                                                              [this](const std::vector<VDO_OC_Report_Header>& reports) {
                                                                  show(reports,
                                                                       &DO_OC_Report_Header::report_header_uid);
                                                              }),
            .Update_OC_Report_Header_List_Sent = owned(
                this,
                [this](const Report_Headers& reports) { show(reports, &DO_OC_Report_Header::report_header_uid); }),
            .Reset_Filters_Data = owned(this, [this] { ++reloads; }),
        });
    }

    // Takes the uid as a pointer to member, so one body serves templates and reports. The row type
    // has to be the class that declares the member or one derived from it, as the in-progress rows
    // are.
    template <class Rows, class Member>
    void show(const Rows& rows, Member uid) {
        // Each hand-over replaces the one before, and the order of the rows is kept, since the
        // tests compare it too.
        listed.clear();
        for (const auto& row : rows)
            listed << row.*uid;
        txt_Listed.set_text(listed.join(", "));
    }
};

// Registered by the fixture's constructor and used again by open_on to navigate; both need the
// same name.
constexpr const char* host = "OC_Filter_Host";

struct Menu_Filters : Field_Journey {
    // The host scene is registered before signing in, and the test structure is stored before home
    // opens, so the filter later finds its wind farms and turbines.
    Menu_Filters() {
        add_scene<Filter_Host>(host, "journeys/operations/FilterHostScene.qml");
        stop_after_login();
        sign_in();
        store_test_structure();
        open(App_Config::BV_Home);
        close_pop_ups();
    }

    // The tab is set last because screen() dereferences the host it finds, which exists only once
    // the scene is up.
    void open_on(Tab tab) {
        Navigation::To_Next_Scene(host);
        wait_for_scene(host);
        screen().filter.Set_Critical_Operations_Type(tab);
    }

    static Filter_Host& screen() { return *find_in_scene<Filter_Host>(); }

    /// On turbine 11 of wind farm 1 or turbine 13 of wind farm 2.
    static void store_report(const QString& uid, const QString& status, int farm, const QString& start,
                             const QString& end = {}, const QString& description = {}) {
        DO_OC_Report_Header report;
        report.report_header_uid = uid;
        report.report_header_name = "Bloqueo " + uid;
        report.report_header_description = description;
        report.report_status_uid = status;
        // Farm 1 gives uid-1 with turbine uid-11. Any other number gets turbine uid-13, which
        // belongs to farm 2, so 1 and 2 are the values to pass.
        report.deployment_uid = QString("uid-%1").arg(farm);
        report.machine_uid = farm == 1 ? "uid-11" : "uid-13";
        report.report_header_start_date = start;
        report.report_header_end_date = end;
        // The work order is validated for each report stored here, so its state does not affect
        // which rows these tests expect.
        report.wo_validated = DO_OC_Report_Header::validated;
        operations_db().InsertOrReplace(report);
    }

    // The panel opens on the structure, so reaching the typed fields takes a second tap.
    void open_fields() {
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
    }

    // Waits for the rows and for the panel to close together. When the expected rows are those
    // already listed, the closed panel is what shows that the filter was accepted. The uids have
    // to come in the listed order.
    void accept_expecting(const QStringList& uids) {
        tap("btn_Accept_Filters");
        wait_until([&] { return screen().listed == uids && pop_up_count() == 0; }, uids.join(", "));
    }
};

// A shares B's farm and day but not its phase, while C shares B's phase but neither its farm nor
// its day. With all three criteria only B is left; without day and farm, C joins it and A stays
// out by its phase.
TEST_F(Menu_Filters, the_in_progress_tab_narrows_by_phase_day_and_farm_and_a_cleared_farm_no_longer_narrows) {
    store_report("A", Shared::Report_Status_Discharge, 1, "2026-03-04 23:30:00");
    // The fraction of a second checks that a start time with milliseconds still falls on its day.
    store_report("B", Shared::Report_Status_Commissioning, 1, "2026-03-04 08:00:00.123", {},
                 "Cambio de la multiplicadora");
    store_report("C", Shared::Report_Status_Commissioning, 2, "2026-03-05 01:00:00");
    open_on(Tab::InProgress);

    tap("btn_Filter_Advanced");
    EXPECT_TRUE(is_on("btn_General_Filter")) << "it opens on the structure";
    // The structure is set first and the fields afterwards, so the single accept below has to
    // apply both pages of the panel.
    tap("Btn_Parque");
    tap_text("Alto del Viento");
    picture("structure");

    tap("btn_Simple_Filter");
    tap("btn_InProgress_Status");
    EXPECT_THAT(read_all("txt_Item"), ElementsAre("EN DESCARGO", "PUESTA EN SERVICIO"));
    EXPECT_EQ(read("Title"), "Fase");
    picture("phases");
    // The search inside the drop-down ignores case: "serv" leaves the entry with SERVICIO and
    // drops EN DESCARGO.
    type("IF_Search", "serv");
    wait_until([&] { return read_all("txt_Item") == QStringList{"PUESTA EN SERVICIO"}; }, "the lower-case search");
    tap_text("PUESTA EN SERVICIO");
    EXPECT_EQ(read("btn_InProgress_Status"), "PUESTA EN SERVICIO");
    // In Spanish the day comes first, so this is 4 March, the day of A and B.
    type("IF_Date", "04/03/2026");
    picture("in-progress");
    accept_expecting({"B"});
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));

    open_fields();
    EXPECT_EQ(read("IF_Date"), "04/03/2026") << "shown again as it was applied";
    EXPECT_EQ(read("btn_InProgress_Status"), "PUESTA EN SERVICIO");
    // Day and farm are cleared on different pages before one accept. The phase is left as it was
    // applied, which is why A does not come back.
    inside("pnl_IF_Date").tap("btn_Trash");
    tap("btn_General_Filter");
    inside("pnl_Btn_Parque").tap("btn_Trash");
    accept_expecting({"B", "C"});

    open_fields();
    // Edits the phase and the farm but closes instead of accepting, so neither may take effect.
    // The farm reads as not filtered because the last accept had cleared it.
    inside("pnl_btn_InProgress_Status").tap("btn_Trash");
    tap("btn_General_Filter");
    tap("Btn_Parque");
    tap_text("Sierra Plana");
    tap("btn_Close");
    EXPECT_EQ(selected_id(Item_Filter_Manager::Filters, Structure_Level::deployment), not_filtered)
        << "closing restores what was applied";
    EXPECT_THAT(screen().listed, ElementsAre("B", "C")) << "and the list keeps its content";

    tap("btn_Delete_Filter");
    // Exactly one: neither the two accepts nor the close above asked for a reload.
    EXPECT_EQ(screen().reloads, 1);
    EXPECT_FALSE(is_on("btn_Filter_Advanced"));
}

// The chosen phase is translated text, while the report stores a status uid. Accepting it and
// getting B shows that the English caption still leads to the right status.
TEST_F(Menu_Filters, in_english_the_phases_are_named_as_the_steps_name_them) {
    LocalizationManager::SetLang(App_Config::Language_en_US);
    store_report("B", Shared::Report_Status_Commissioning, 1, "2026-03-04 08:00:00");
    open_on(Tab::InProgress);
    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    tap("btn_InProgress_Status");
    EXPECT_THAT(read_all("txt_Item"), ElementsAre("LOCK-OUT", "RETURN TO SERVICE"));
    picture("phases-en");
    tap_text("RETURN TO SERVICE");
    EXPECT_EQ(read("btn_InProgress_Status"), "RETURN TO SERVICE");
    accept_expecting({"B"});
}

// D and E start on 4 March, F on 5 March; D and F end on 9 March, E on 4 March. D alone finished
// well. Each accept below therefore leaves a different set, so a criterion that failed to apply or
// to clear would show.
TEST_F(Menu_Filters, the_sent_tab_reads_days_month_first_in_english_typed_or_picked_and_keeps_one_that_is_none) {
    LocalizationManager::SetLang("en_US");
    store_report("D", Shared::Report_Status_Finished_OK, 1, "2026-03-04 06:00:00", "2026-03-09 10:00:00.000");
    store_report("E", Shared::Report_Status_Finished_No_OK, 1, "2026-03-04 22:00:00.500", "2026-03-04 23:00:00");
    store_report("F", Shared::Report_Status_Finished_No_OK, 2, "2026-03-05 07:00:00", "2026-03-09 08:00:00");
    open_on(Tab::Sent);

    open_fields();
    // Month first gives 4 March, so D and E. Read day first it would be 3 April, when no report
    // starts.
    type("IF_Start_Date", "03/04/2026");
    accept_expecting({"D", "E"});

    open_fields();
    EXPECT_EQ(read("IF_Start_Date"), "03/04/2026");
    tap("btn_Sent_Status");
    EXPECT_EQ(read("Title"), "Result");
    picture("results-en");
    tap_text("FINISHED NOT OK");
    picture("sent-en");
    // The start day is still applied from the previous accept, so of the two reports not OK only E
    // passes; F started a day later.
    accept_expecting({"E"});

    open_fields();
    inside("pnl_btn_Sent_Status").tap("btn_Trash");
    inside("pnl_IF_Start_Date").tap("btn_Trash");
    // Typing a day of March 2026 first gives the calendar its month, so that tapping 9 gives 9
    // March rather than the ninth of the current month.
    type("IF_Finish_Date", "03/01/2026");
    inside("pnl_IF_Finish_Date").tap("btn_Calendar");
    tap("date 9");
    tap("btn_Accept_Date");
    EXPECT_EQ(read("IF_Finish_Date"), "03/09/2026");
    accept_expecting({"D", "F"});

    open_fields();
    // There is no month 13. The panel stays open with the text untouched, and after closing the
    // list still shows the rows of the last valid filter.
    type("IF_Start_Date", "13/45/2026");
    tap("btn_Accept_Filters");
    EXPECT_EQ(pop_up_count(), 1) << "a text that is no date filters nothing, and stays to be mended";
    EXPECT_EQ(read("IF_Start_Date"), "13/45/2026");
    picture("sent-bad-date-en");
    tap("btn_Close");
    EXPECT_THAT(screen().listed, ElementsAre("D", "F"));
}

// Code and version belong to the document and the description to the template, so the filter has
// to follow `repository_id` from one database to the other.
TEST_F(Menu_Filters, the_master_tab_narrows_documents_by_code_and_version_and_templates_by_description) {
    const auto document = [](int id, const QString& code, const QString& version) {
        DO_KEL_repository row;
        row.Repository_id = id;
        row.Repository_name = "Procedimiento " + code;
        row.Repository_code = code;
        row.Repository_version = version;
        database(App_Config::DB_KEL).InsertOrReplace(row);
    };
    const auto lock_out = [](const QString& uid, int repository_id, const QString& description) {
        DO_OC_Template_Header row;
        row.template_header_uid = uid;
        row.template_header_name = "Plantilla " + uid;
        row.template_header_description = description;
        row.repository_id = repository_id;
        operations_db().InsertOrReplace(row);
    };
    document(901, "LOTO-G58", "V3");
    // An empty version must fail the version filter, which leaves T1 alone when "v" is typed.
    document(902, "LOTO-G90", "");
    lock_out("T1", 901, "Bloqueo del rotor");
    lock_out("T2", 902, "Bloqueo del giro");
    open_on(Tab::Master);

    open_fields();
    // Part of the text in lower case is enough: "v" finds V3, and "g90" below finds LOTO-G90.
    type("IF_Version", "v");
    picture("master");
    accept_expecting({"T1"});

    open_fields();
    inside("pnl_IF_Version").tap("btn_Trash");
    type("IF_Code", "g90");
    accept_expecting({"T2"});

    open_fields();
    // The code "g90" still applies and lets only T2 through, whose description is about the giro.
    // T1 has the word but the wrong document, so the two criteria together leave nothing.
    type("IF_Master_Description", "ROTOR");
    accept_expecting({});
    // The toggle tells that a filter is applied, even when no row passes it.
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));
}

/// The demo user's menu, with its report in progress and its finished one.
struct Filtered_Menu : Field_Journey {
    Filtered_Menu() { reach_home(); }

    // The caption is built from the translated word and the number, so the helper works in either
    // language. It waits because the list may be filled after the tap returns.
    void expect_total(int count) {
        const QString total = word("txt_Total") + QString::number(count);
        wait_until([&] { return read("txt_Total_Rows") == total; }, total);
        draw();
    }

    // The one placeholder takes the whole list of states. Finding none fails the test, yet a blank
    // row is returned so that front() is not called on an empty result.
    static DO_OC_Report_Header report_in(const QStringList& states) {
        const auto found = operations_db().Query<DO_OC_Report_Header>(
            "SELECT * FROM DO_OC_Report_Header WHERE report_status_uid IN (?)", states);
        EXPECT_FALSE(found.empty());
        return found.empty() ? DO_OC_Report_Header{} : found.front();
    }
    // The report holds only the farm's uid, while the filter is tapped by name, which is kept in
    // the other database.
    static QString farm_of(const DO_OC_Report_Header& report) {
        return database(App_Config::DB_KEL)
            .Scalar<QString>("SELECT Deployment_txt FROM DO_KEL_deployment WHERE Deployment_uid = ?",
                             report.deployment_uid);
    }
};

TEST_F(Filtered_Menu, the_menu_opens_its_filter_and_a_farm_stays_applied_across_tabs_while_typed_values_do_not) {
    const DO_OC_Report_Header working =
        report_in({Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning});
    // The demo report may be in either phase. The test first picks the opposite one, expecting no
    // rows, then the report's own, expecting one.
    const bool in_discharge = working.report_status_uid == Shared::Report_Status_Discharge;

    tap("btn_OC");
    wait_for_scene(App_Config::OC_Menu);
    EXPECT_TRUE(is_on("btn_General_Filter")) << "the templates open under the filter, on the structure";
    picture("filter-on-entry");
    tap("Btn_Parque");
    // The farm is that of the report in progress, so the report still passes once the tab changes
    // with the farm applied.
    tap_text(farm_of(working));
    tap("btn_Accept_Filters");
    wait_until([&] { return pop_up_count() == 0; }, "the panel closed");
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));

    tap("txt_InProgress");
    expect_total(1);
    EXPECT_TRUE(is_on("btn_Filter_Advanced")) << "the structure stays applied";
    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    tap("btn_InProgress_Status");
    tap_text(word(in_discharge ? "txt_OC_On_Service" : "txt_OC_On_Discharge").toUpper());
    tap("btn_Accept_Filters");
    expect_total(0);
    EXPECT_TRUE(shows_text(word("txt_Filter_No_Match")));
    picture("in-progress-other-phase");

    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    EXPECT_EQ(read("btn_InProgress_Status"), word(in_discharge ? "txt_OC_On_Service" : "txt_OC_On_Discharge").toUpper())
        << "shown again";
    tap("btn_InProgress_Status");
    tap_text(word(in_discharge ? "txt_OC_On_Discharge" : "txt_OC_On_Service").toUpper());
    tap("btn_Accept_Filters");
    expect_total(1);

    tap("txt_Sent");
    // Removes the farm too, so the total below is that of all finished reports.
    tap("btn_Delete_Filter");
    EXPECT_FALSE(is_on("btn_Filter_Advanced"));
    // Those with a refused work order (0) are left out, as the menu lists them with the reports in
    // progress.
    const int sent = operations_db().Scalar<int>(
        "SELECT COUNT(*) FROM DO_OC_Report_Header WHERE report_status_uid IN (?, ?) AND wo_validated <> 0",
        Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK);
    expect_total(sent);

    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    type("IF_Sent_Description", "ninguna coincide");
    tap("btn_Accept_Filters");
    expect_total(0);
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));
    tap("txt_InProgress");
    EXPECT_FALSE(is_on("btn_Filter_Advanced")) << "a typed value lasts until the tab changes";
    expect_total(1);
}

// Day and result are taken from the demo's finished report, so the filter must find that one
// whatever its values are.
TEST_F(Filtered_Menu, in_english_the_sent_tab_takes_its_start_day_month_first_and_its_result_in_capitals) {
    LocalizationManager::SetLang(App_Config::Language_en_US);
    const DO_OC_Report_Header done =
        report_in({Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK});
    const QString day = OC_Filters::stored_day(done.report_header_start_date);
    ASSERT_FALSE(day.isEmpty());
    // The stored day is cut by position: 2026-03-04 gives month 03, day 04 and year 2026, typed as
    // 03/04/2026.
    const QString typed = day.mid(5, 2) + "/" + day.mid(8, 2) + "/" + day.left(4);

    tap("btn_OC");
    wait_for_scene(App_Config::OC_Menu);
    // The filter opened with the menu lies over the tabs and has to go before one is tapped.
    tap("btn_Close");
    tap("txt_Sent");
    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    type("IF_Start_Date", typed);
    tap("btn_Sent_Status");
    tap_text(
        word(done.report_status_uid == Shared::Report_Status_Finished_OK ? "txt_Finished_OK" : "txt_Finished_No_OK")
            .toUpper());
    picture("sent-filter-en");
    tap("btn_Accept_Filters");
    expect_total(1);
    picture("sent-filtered-en");

    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    EXPECT_EQ(read("IF_Start_Date"), typed);
    // A day on which no report of the demo started, so the single row found before has to
    // disappear.
    type("IF_Start_Date", "01/01/2020");
    tap("btn_Accept_Filters");
    expect_total(0);
}

} // namespace

#include "menu_filters_test.moc"
