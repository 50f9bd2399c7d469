/*
 * Drives the form for a new report from the user's side and checks three things: what it shows,
 * what it stores and what it asks of the server. The fixture opens the form from shared
 * selections, fills it by taps and typing, and reads the result back through the form's own
 * fields, the report table and the backend's request journal. A test may take the device offline,
 * hold a server answer or fill the disk to reach a particular state. Accepting the form either
 * leaves it open with its faulty fields marked, or stores a report and moves on to the next scene.
 * The last test exercises the separate panel that edits a work order number, which reports back
 * through callbacks.
 */
#include "core/app_config.h"
#include "core/dates.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "net/users/dao_user_auth.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/information/gh_oc_ot_edit.h"
#include "screens/operations/information/gh_oc_ot_list_search.h"
#include "screens/operations/information/gh_oc_selector_mates.h"
#include "screens/operations/information/sh_oc_information.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"

using namespace Server_Config;
using nlohmann::json;
using testing::ElementsAre;

namespace {

// Matched exactly against the stored template names. The template also decides where an accepted
// form leads: in these tests the first two go on to OC_Epis and the third to OC_Pasos.
const QString lock_out = "Consignación de media tensión";
const QString rotor_lock = "Bloqueo del rotor para trabajos en buje";
const QString pause = "Pausa segura para inspección de palas";

/// A technician at the form of a new report, with the scenes that follow it standing in.
struct Information_Journey : Field_Journey {
    explicit Information_Journey(const Test_User& user = Users::lucia) {
        // Both scenes that accepting the form can lead to must exist, because the tests end their
        // wait on one or the other.
        add_scene(App_Config::OC_Epis);
        add_scene(App_Config::OC_Pasos);
        reach_home(user);
    }

    /// As the menu leaves it: the template chosen, the role known, and nothing chosen in the filter.
    void open_form(const QString& name) {
        // The whole table is walked, so the last template of that name would win. A name that
        // matches none leaves the earlier selection in place.
        for (const DO_OC_Template_Header& chosen : operations_db().Table<DO_OC_Template_Header>().ToList())
            if (chosen.template_header_name == name)
                Shared::Template_Header_Selected = chosen;
        // Module and role must match in the same entry; holding the role in some other module does
        // not count.
        const auto user = DAO_User_Auth::Instance().User();
        Shared::full_Service_Rol = std::ranges::any_of(user->Modulos, [](const auto& module) {
            return module.CodigoModulo == App_Config::codigo_Modulo && module.CodigoRol == App_Config::rol_Full_Service;
        });
        // The filter is static and outlives a single form, so a turbine left from earlier use
        // would otherwise be there already when the form opens.
        Item_Filter_Manager::Filters = Data_Tools::Load_Empty_Filter_List();
        open(App_Config::OC_Information);
        wait_for_scene(App_Config::OC_Information);
    }

    // Dereferenced without a check, so call it only once the form's scene is open.
    static SH_OC_Information& form() { return *SH_OC_Information::Instance(); }

    void pick(const QString& button, const QString& option) {
        tap(button);
        tap_text(option);
    }

    /// A turbine of the demo, as the filter names it, with its farm.
    struct Turbine {
        QString farm;
        QString name;
    };
    // Joins a machine to its farm by deployment_uid, and gives two empty names if no farm has that
    // uid. The index is the position in the backend's machine rows, and the tests rely on it: 0
    // has open work orders, the search for 1 fails, and 3 has none open.
    Turbine turbine(int index) {
        const json machine = backend.rows("machines")[size_t(index)];
        for (const json& farm : backend.rows("deployments"))
            if (farm["deployment_uid"] == machine["deployment_uid"])
                return {farm["deployment_txt"].get<QString>(), machine["machine_txt"].get<QString>()};
        return {};
    }
    void choose_turbine(const Turbine& where) {
        // A turbine already chosen is the only one offered until the choice is removed.
        if (!read("Btn_Maquina").isEmpty()) {
            pick("Btn_Maquina", word("txt_Remove_Choice"));
            // Nothing may lie over the form when the farm button is tapped next.
            close_pop_ups();
        }
        // Farm first, then turbine, since the turbine is picked from within the chosen farm.
        pick("Btn_Parque", where.farm);
        pick("Btn_Maquina", where.name);
    }

    // Each code is typed in lower case and then tapped as given, in capitals, so this also depends
    // on the picker's code filter ignoring case. Both pickers must be closed by their choice for
    // the next tap to reach the form.
    void choose_colleagues(const QString& technician = "LFERRER", const QString& supervisor = "ENAVARRO") {
        tap("if_OC_Operator");
        dialog().type("if_Code", technician.toLower());
        dialog().tap_text(technician);
        tap("if_OC_Supervisor");
        dialog().type("if_Code", supervisor.toLower());
        dialog().tap_text(supervisor);
    }

    /// The fields framed in red, in the order of the form.
    static QStringList marked() {
        // Reads the fields' invalid flags, not their colour. The three loops fix the order of the
        // names, which the tests compare with ElementsAre, so a new field must be added at its
        // place in the form.
        SH_OC_Information& on = form();
        QStringList names;
        for (const char* level : {"Btn_Parque", "Btn_Maquina"})
            if (on.structure.findChild<Button*>(level)->invalid())
                names << level;
        const GH_OC_Information& fields = on.gh_oc_information;
        for (const Button* button : {&fields.if_OC_Operator, &fields.if_OC_Supervisor})
            if (button->invalid())
                names << button->objectName();
        for (const Input* field : {&fields.if_OC_Work_Order, &fields.if_OC_Accomplishment_Date})
            if (field->invalid())
                names << field->objectName();
        return names;
    }

    // Tests compare this count before and after a step, so they do not depend on how many reports
    // the demo data holds.
    static int reports() { return int(DAO_OC_Report_Header::Select_Report_Headers().size()); }
    static DO_OC_Report_Header newest() {
        // Throwing fails the test with a message where a null pointer would crash the whole run.
        if (!Shared::Actual_Report_Header)
            throw std::logic_error("No report was made");
        // Only the uid comes from the shared header; the row is read again on each call, so a
        // change stored later, such as the answer to a work order check, is seen.
        return *DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(Shared::Actual_Report_Header->report_header_uid);
    }

    template <class T>
    static T* open_pop_up() {
        return find_in_scene<T>();
    }

    /// Waits for the pop-up that shows the text, over the wait before it.
    void await_pop_up_saying(const QString& text) {
        wait_until(
            [&] {
                // One pop-up may be giving way to another while this polls. An exception from the
                // dialog then counts as "not yet", and the wait goes on until the text appears or
                // the time runs out.
                try {
                    return pop_up_count() > 0 && dialog().shows_text(text);
                } catch (const std::exception&) {
                    return false;
                }
            },
            text);
    }
};

// These are fixtures of their own because the base signs the user in from its constructor, before
// a test body could choose another.
struct English_Information_Journey : Information_Journey {
    English_Information_Journey() : Information_Journey(Users::tom) {}
};
struct Full_Service_Information_Journey : Information_Journey {
    Full_Service_Information_Journey() : Information_Journey(Users::raul) {}
};

// Goes from an empty form to a stored report without a connection, checking the marks, both
// pickers and then each stored field.
TEST_F(Information_Journey, offline_an_incomplete_form_is_marked_and_a_complete_one_makes_the_report_and_goes_on) {
    device.set_online(false);
    open_form(lock_out);
    EXPECT_EQ(read("if_OC_User"), "lferrer");
    EXPECT_EQ(read("if_OC_Rol"), "Técnico");
    EXPECT_FALSE(shows("btn_OC_Work_Order_Search"));
    picture("new");

    const int before = reports();
    tap("btn_Init");
    // The error text is the sign that the form has been judged; reading the marks before it shows
    // could find none yet.
    wait_until([] { return form().gh_oc_information.txt_OC_Error.visible(); }, "the form refused");
    // The date is missing from the list because the form opens with one filled in, which is later
    // read and stored untouched.
    EXPECT_THAT(marked(),
                ElementsAre("Btn_Parque", "Btn_Maquina", "if_OC_Operator", "if_OC_Supervisor", "if_OC_Work_Order"));
    EXPECT_EQ(reports(), before);
    EXPECT_TRUE(is_enabled("btn_Init"));
    picture("incomplete");

    // The two marks must go as the turbine is chosen, without another tap on btn_Init.
    choose_turbine(turbine(0));
    EXPECT_THAT(marked(), ElementsAre("if_OC_Operator", "if_OC_Supervisor", "if_OC_Work_Order"))
        << "what is filled in is marked no longer";
    EXPECT_FALSE(shows("btn_OC_Work_Order_Search")) << "offline there is no search";
    tap("if_OC_Operator");
    // Her own group first, by code; then the others by group; then those of none.
    const auto* picker = open_pop_up<GH_OC_Selector_Mates>();
    ASSERT_TRUE(picker);
    QStringList offered;
    for (const DO_Mates& mate : picker->shown())
        offered << mate.personid;
    // Only the two ends of the list are compared, the first two and the last four, so colleagues
    // may be added in the middle without breaking this.
    EXPECT_EQ(offered.mid(0, 2), QStringList({"CROBLES", "ENAVARRO"}));
    EXPECT_EQ(offered.mid(offered.size() - 4), QStringList({"ALOPEZ", "IMORENO", "BGIL", "DSANZ"}));
    EXPECT_FALSE(offered.contains("CDIAZ")) << "of another organisation";
    picture("technician");
    dialog().type("if_User", "e");
    EXPECT_FALSE(picker->shown().empty());
    for (const DO_Mates& mate : picker->shown())
        EXPECT_NE(mate.personid, "DSANZ") << "known by first name only";
    // The name filter is emptied first, so that the row is then found by its code alone.
    dialog().type("if_User", "");
    // Part of a code is enough, in any case: the text typed lacks the first letter and is in lower
    // case.
    dialog().type("if_Code", "ferrer");
    dialog().tap_text("LFERRER");
    EXPECT_EQ(pop_up_count(), 0);
    tap("if_OC_Supervisor");
    dialog().type("if_Group", "sur");
    picture("supervisor");
    dialog().tap_text("IMORENO");

    type("if_OC_Work_Order", "4200001");
    // The tags are there to show that the explanation is stored as typed, neither stripped nor
    // escaped.
    type("if_OC_Explanation", "Cambio del transformador <b>T1</b>");
    // Taken before the form is left, to be compared with the stored start date after conversion
    // from local display format to the server's UTC format.
    const QString shown_date = read("if_OC_Accomplishment_Date");
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Epis);

    EXPECT_EQ(reports(), before + 1);
    const DO_OC_Report_Header header = newest();
    // Seven digits were typed; the stored code is padded with zeros on the left to ten, so 4200001
    // becomes 0004200001.
    EXPECT_EQ(header.workorder_code, "0004200001");
    EXPECT_EQ(header.validation_state, "OFFLINE");
    EXPECT_EQ(header.wo_validated, DO_OC_Report_Header::waiting);
    EXPECT_EQ(header.technician, "Ferrer, Lucía (LFERRER)");
    EXPECT_EQ(header.supervisor, "Moreno, Irene (IMORENO)");
    EXPECT_EQ(header.report_header_explanation, "Cambio del transformador <b>T1</b>");
    EXPECT_EQ(header.report_header_start_date, *Date_Tools::Date_String_To_UTC_Server_Format_String(shown_date));
    EXPECT_EQ(header.user_uid, "lferrer");
    ASSERT_TRUE(Shared::Actual_Report_Group);
    EXPECT_EQ(Shared::Actual_Report_Group->report_group_order, 1);
}

// Two refusals on one form: first a field that cannot be read, then a store that fails. The same
// form must still be usable after both.
TEST_F(Information_Journey,
       an_unreadable_date_is_marked_and_a_report_that_cannot_be_stored_is_told_and_leaves_nothing) {
    device.set_online(false);
    open_form(pause);
    choose_turbine(turbine(0));
    choose_colleagues();
    type("if_OC_Work_Order", "4200001");
    type("if_OC_Accomplishment_Date", "ayer por la tarde");
    tap("btn_Init");
    wait_until([] { return form().gh_oc_information.txt_OC_Error.visible(); }, "the form refused");
    // Everything else is filled in by now, so the date stands alone and the other checks are seen
    // not to misfire.
    EXPECT_THAT(marked(), ElementsAre("if_OC_Accomplishment_Date"));

    type("if_OC_Accomplishment_Date", Date_Time::now_local().to_string(Shared::time_Format()));
    const int before = reports();
    {
        // Both objects act for as long as they live. The block ends before the retry below, which
        // needs a disk that accepts writes again.
        const Captured_Errors errors;
        const Full_Disk disk;
        tap("btn_Init");
        await_pop_up_saying(word("txt_OC_Not_Created"));
        EXPECT_EQ(top_dialog_mark(), "error_outline");
    }
    EXPECT_EQ(reports(), before);
    // A failed store must not leave a request behind either, or the server could be told of a
    // report that does not exist here.
    EXPECT_EQ(Request_Manager::Instance().size(), 0);
    EXPECT_EQ(scene(), App_Config::OC_Information);
    dialog().tap("accept_Button");
    EXPECT_TRUE(is_enabled("btn_Init"));
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Pasos);
    EXPECT_EQ(reports(), before + 1) << "a procedure with nothing to check goes straight to its steps";
}

TEST_F(Information_Journey, online_a_work_order_chosen_from_the_search_is_valid_and_needs_no_check) {
    open_form(rotor_lock);
    resize(tablet);
    const auto place_of = [this](const char* name) {
        const QQuickItem& field = item(name);
        return QRectF(field.mapToScene({0, 0}), field.size());
    };
    // Measured before a turbine is chosen, because the search button appears only after that.
    const QRectF supervisor = place_of("if_OC_Supervisor");
    choose_turbine(turbine(0));
    ASSERT_TRUE(shows("btn_OC_Work_Order_Search"));
    // The layout has to be settled by a drawn frame before positions are compared.
    draw();
    EXPECT_EQ(place_of("if_OC_Supervisor"), supervisor) << "the columns stay where they were when the search appears";
    resize(phone);
    backend.clear_journal();
    // Holding the answer keeps the waiting notice on screen long enough to be checked and
    // pictured; release() below lets the search finish.
    backend.set_fault(OT_List_By_Siteid_Location, Fault::hold());
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying(word("txt_OC_Searching_OTs_Wait"));
    picture("searching");
    // The request must have arrived before it is released, so that there is an answer being held.
    wait_until([&] { return backend.count(OT_List_By_Siteid_Location) == 1; }, "the search at the server");
    backend.release();
    await_pop_up_saying("0004200002");
    const auto* list = open_pop_up<GH_OC_OT_List_Search>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->shown().size(), 2) << "the closed and blocked ones are left out";
    picture("work-orders");
    dialog().type("if_Description", "SECCIONADOR");
    EXPECT_EQ(list->shown().size(), 1);
    dialog().tap_text("0004200002");
    EXPECT_EQ(read("if_OC_Work_Order"), "0004200002");

    // The same place again shows the same list, without asking.
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying("0004200001");
    EXPECT_EQ(backend.count(OT_List_By_Siteid_Location), 1);
    dialog().tap_text("0004200002");

    choose_colleagues();
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Epis);
    // Lets outstanding requests go out first; without it, the count of zero checks below could
    // pass merely because one had not been sent yet.
    drain();
    const DO_OC_Report_Header header = newest();
    EXPECT_EQ(header.workorder_code, "0004200002");
    EXPECT_EQ(header.validation_state, "CORRECT");
    EXPECT_EQ(header.wo_validated, DO_OC_Report_Header::validated);
    EXPECT_EQ(backend.count(OC_OT_Validation), 0);
}

TEST_F(Information_Journey, online_a_typed_work_order_waits_for_its_check_and_an_edit_after_a_choice_is_typed) {
    open_form(pause);
    choose_turbine(turbine(0));
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying("0004200001");
    dialog().tap_text("0004200001");
    // Typing over the chosen number takes away its standing as a choice from the list. The report
    // is therefore stored as WAITING, not CORRECT, and the number goes to the server for a check.
    type("if_OC_Work_Order", "4200009");
    choose_colleagues();
    // With the answer held, the form must move on without it, and the WAITING state can be read
    // before the check overwrites it.
    backend.set_fault(OC_OT_Validation, Fault::hold());
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Pasos);
    EXPECT_EQ(newest().validation_state, "WAITING");
    wait_until([&] { return backend.count(OC_OT_Validation) == 1; }, "the check at the server");
    backend.release();
    wait_until([] { return newest().wo_validated != DO_OC_Report_Header::waiting; }, "the check's answer");
    EXPECT_EQ(backend.count(OC_OT_Validation), 1);
    EXPECT_EQ(newest().wo_validated, DO_OC_Report_Header::invalid) << "Maximo does not know it for that turbine";
}

TEST_F(Information_Journey, a_search_that_finds_nothing_or_fails_is_told_and_never_shows_another_turbines_list) {
    open_form(lock_out);
    choose_turbine(turbine(0));
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying("0004200001");
    dialog().tap("btn_Close");
    // The search for the first turbine is dropped from the count, so the figures below, 2 and then
    // 3, cover only the turbines chosen from here on.
    backend.clear_journal();

    choose_turbine(turbine(1)); // Maximo does not answer for it
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying(word("txt_Loading_OTs_Error"));
    EXPECT_EQ(top_dialog_mark(), "error_outline");
    picture("search-failed");
    dialog().tap("accept_Button");
    // A failure is not kept as if it were a list: the second tap must ask the server again.
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying(word("txt_Loading_OTs_Error"));
    dialog().tap("accept_Button");
    EXPECT_EQ(backend.count(OT_List_By_Siteid_Location), 2) << "each tap asks for that turbine";

    choose_turbine(turbine(3)); // none open
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying(word("txt_Loading_OTs_Empty"));
    dialog().tap("accept_Button");
    EXPECT_EQ(backend.count(OT_List_By_Siteid_Location), 3);

    // The button follows the connection while the form stays open and the turbine stays chosen.
    device.set_online(false);
    EXPECT_FALSE(shows("btn_OC_Work_Order_Search"));
    device.set_online(true);
    EXPECT_TRUE(shows("btn_OC_Work_Order_Search"));
}

TEST_F(Full_Service_Information_Journey, a_full_service_technician_gives_no_work_order_and_none_is_checked) {
    open_form(pause);
    EXPECT_FALSE(shows("if_OC_Work_Order"));
    EXPECT_EQ(read("if_OC_Rol"), "Técnico de servicio completo");
    choose_turbine(turbine(0));
    // Online and with a turbine chosen, the button would show for another role; here the role
    // alone keeps it away.
    EXPECT_FALSE(shows("btn_OC_Work_Order_Search"));
    choose_colleagues("RPASTOR");
    backend.clear_journal();
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Pasos);
    drain();
    const DO_OC_Report_Header header = newest();
    // With no field to fill in, the report still carries a code of full length, ten zeros, and
    // counts as validated from the start.
    EXPECT_EQ(header.workorder_code, "0000000000");
    EXPECT_EQ(header.validation_state, "FULL_SERVICE_ROL");
    EXPECT_EQ(header.wo_validated, DO_OC_Report_Header::validated);
    EXPECT_EQ(backend.count(OC_OT_Validation), 0);
}

// Made mainly for its four pictures: the refused form, a picker, the list of work orders and the
// notice that there are none. It has no expectations of its own and fails only when a wait or a
// tap does.
TEST_F(English_Information_Journey, the_form_its_pickers_and_its_notices_read_in_english) {
    open_form(lock_out);
    tap("btn_Init");
    wait_until([] { return form().gh_oc_information.txt_OC_Error.visible(); }, "the form refused");
    picture("incomplete");
    choose_turbine(turbine(0));
    tap("if_OC_Operator");
    picture("technician");
    dialog().tap("btn_Close");
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying("0004200001");
    picture("work-orders");
    dialog().tap("btn_Close");
    choose_turbine(turbine(3));
    tap("btn_OC_Work_Order_Search");
    await_pop_up_saying(word("txt_Loading_OTs_Empty"));
    picture("no-work-orders");
}

/// The panel by which the steps correct a report's work order.
TEST_F(Information_Journey,
       the_edit_panel_keeps_a_choice_until_the_number_is_typed_over_and_comes_back_after_a_search) {
    open(App_Config::OC_Information);
    wait_for_scene(App_Config::OC_Information);
    const json machine = backend.rows("machines")[0];
    // Empty until the panel accepts, which tells "never called" from "called with some number".
    // The flag beside the number says whether it came from the search list.
    std::optional<std::pair<QString, bool>> edited;
    bool cancelled = false;
    // The callbacks hold references to this test's locals, so each panel has to be closed before
    // the test ends.
    const auto open_edit = [&](int index) {
        return GH_OC_OT_Edit::Open(
            "0004100000", backend.rows("machines")[size_t(index)]["machine_uid"].get<QString>(),
            [&](const QString& code, bool from_list) { edited.emplace(code, from_list); }, [&] { cancelled = true; });
    };
    // Opened with no number and no cancel callback, so the later check of the cancelled flag
    // cannot be satisfied by cancelling this one.
    GH_OC_OT_Edit::Open({}, machine["machine_uid"].get<QString>(),
                        [&](const QString& code, bool from_list) { edited.emplace(code, from_list); });
    EXPECT_EQ(dialog().read("if_OC_Work_Order"), "");
    dialog().tap("btn_Accept");
    EXPECT_FALSE(edited) << "a blank number is not accepted";
    EXPECT_EQ(pop_up_count(), 1);
    dialog().tap("btn_Cancel");

    open_edit(0);
    EXPECT_EQ(dialog().read("if_OC_Work_Order"), "0004100000");
    picture("edit-work-order");
    dialog().tap("btn_Search_OT");
    await_pop_up_saying("0004200001");
    dialog().tap_text("0004200001");
    EXPECT_EQ(dialog().read("if_OC_Work_Order"), "0004200001");
    dialog().tap("btn_Accept");
    ASSERT_TRUE(edited);
    // Choosing from the list writes into the same field that typing does; that write must not be
    // mistaken for an edit by the user.
    EXPECT_EQ(*edited, std::pair(QString("0004200001"), true)) << "the choice's own write keeps its mark";

    open_edit(0);
    dialog().tap("btn_Search_OT");
    await_pop_up_saying("0004200002");
    dialog().tap_text("0004200002");
    dialog().type("if_OC_Work_Order", "0004200003");
    dialog().tap("btn_Accept");
    // The earlier result is still held in the optional, but it differs in both number and flag, so
    // only a fresh call can satisfy this.
    EXPECT_EQ(*edited, std::pair(QString("0004200003"), false)) << "a number typed over it is only typed";

    // After a search that fails the panel is there again, to type the number.
    open_edit(1);
    dialog().tap("btn_Search_OT");
    await_pop_up_saying(word("txt_Loading_OTs_Error"));
    dialog().tap("accept_Button");
    EXPECT_TRUE(dialog().shows("if_OC_Work_Order"));
    device.set_online(false);
    EXPECT_FALSE(dialog().shows("btn_Search_OT"));
    device.set_online(true);
    EXPECT_TRUE(dialog().shows("btn_Search_OT"));
    dialog().tap("btn_Cancel");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace
