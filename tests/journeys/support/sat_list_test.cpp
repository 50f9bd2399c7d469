/*
 * Drives the list of support requests through its buttons and compares what it lists with the rows
 * of DO_SAT in the local database. The fixture opens the list, waits on its total, and reads the
 * uids or statuses from the data behind the scroll; sent_where asks the database for the same set,
 * and draft adds requests of its own. The tests cover the two tabs, removals with and without the
 * desk's agreement, the filter fields and the choice of wind farm. The language and
 * Shared::from_Cancel are shared state, so they must be set before the scene that reads them
 * opens.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/support/queries/dao_sat.h"
#include "net/endpoints.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/support/list/gh_sat_menu.h"
#include "support/journey/field_journey.h"

#include <QUuid>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The demo user's requests: one in each status, all sent, as the desk has them.
struct SAT_List : Field_Journey {
    SAT_List() { reach_home(); }

    // Returns once the scene is there, without a look at its rows. expect_total, which waits, has
    // to come before the rows are read.
    void open_list() {
        tap("btn_SAT");
        wait_for_scene(App_Config::SAT_Menu);
    }

    // Polls the label until it reads exactly this total, so it also serves to wait for a list that
    // is still filling or being filtered.
    void expect_total(int count) {
        const QString total = QString("Total: %1").arg(count);
        wait_until([&] { return page().read("txt_Total_SAT") == total; }, total);
        draw();
    }

    // The option is found by the text on the screen, so it has to be in the language and the case
    // shown, such as "ALTA".
    void pick(const QString& button, const QString& option) {
        tap(button);
        tap_text(option);
    }

    // The fields lie one panel deeper than the advanced filter. Accepting leaves both, so a test
    // calls this again for each new set of values.
    void open_fields() {
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
    }

    /// Of the whole list, in view or not.
    static QStringList listed_uids() {
        // Comes from the scroll's data and not from drawn rows, in the order of the list, so
        // front() and back() are its first and last request.
        QStringList uids;
        for (const auto& row : GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data<DO_SAT>())
            uids << row->Report_uid;
        return uids;
    }

    static QStringList listed_statuses() {
        QStringList statuses;
        for (const auto& row : GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data<DO_SAT>())
            statuses << row->Status_uid;
        return statuses;
    }

    /// The sent requests that meet a condition, in stored order.
    static std::vector<QString> sent_where(const QString& condition) {
        // Only the two excluded statuses are bound. The condition is joined in as SQL text, so it
        // must bring its own quotes around values. The fixed order lets a test compare the order
        // of the list as well as its members.
        return database(App_Config::DB_KEL)
            .Query<QString>(
                "SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close' AND Status_uid NOT IN (?, ?) "
                "AND " +
                    condition + " ORDER BY rowid",
                Shared::Cerrada_Uid, Shared::Cancelado_Uid);
    }

    // The row has to exist before the updates, which look it up by uid. Delivery_status is not set
    // here, and the request shows among those in progress, not among the sent.
    static QString draft(const QString& title) {
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        DAO_SAT::Insert_New_SAT(uid);
        DAO_SAT::Update_SAT("Title", title, uid);
        DAO_SAT::Update_SAT("Date", "2026-12-01 09:30:00.000", uid);
        return uid;
    }
};

TEST_F(SAT_List, the_sent_tab_puts_what_waits_for_the_technician_first_and_hides_a_removal_at_once) {
    open_list();
    expect_total(5);
    // The order is part of what is checked: the request for closure comes first and the deleted
    // one last, which is why back() below is the one to remove.
    EXPECT_THAT(listed_statuses(), ElementsAre(Shared::Solicitud_de_Cierre_Uid, Shared::En_Proceso_Uid,
                                               Shared::Asignado_Uid, Shared::Pendiente_Uid, Shared::Borrado_Uid));
    EXPECT_TRUE(with_text("SOLICITUD DE CIERRE").shows("txt_ID"));
    EXPECT_FALSE(with_text("SOLICITUD DE CIERRE").shows("btn_Trash")) << "the desk has not finished with it";
    EXPECT_TRUE(is_enabled("txt_Nuevo_SAT")) << "the form is installed";
    picture("sent");

    // Without a connection the desk can't confirm, which holds the removal halfway long enough to
    // look at it.
    device.set_online(false);
    const QString removed = listed_uids().back();
    with_text("BORRADA").tap("btn_Trash");
    picture("remove-asked");
    tap("accept_Button");
    wait_until([&] { return !listed_uids().contains(removed); }, "the removed request gone");
    // The row has left the list but the total still counts it. It falls to 4 only when the scene
    // is opened again below.
    expect_total(5);
    EXPECT_EQ(DAO_SAT::Select_SAT_By_Report_Uid(removed)->Disable_pending_send, 1) << "kept until the desk confirms";

    open(App_Config::SAT_Menu);
    expect_total(4);
    EXPECT_FALSE(listed_uids().contains(removed));

    device.set_online(true);
    advance(std::chrono::minutes(2)); // the next resend
    // The row itself goes only now: the query returns null once the desk has confirmed, where
    // before it returned a row with its pending mark.
    wait_until([&] { return !DAO_SAT::Select_SAT_By_Report_Uid(removed); }, "the removal confirmed");
}

TEST_F(SAT_List, a_removal_that_the_desk_answers_without_the_request_is_told_and_kept) {
    // Only the answer to the removal is replaced. The call itself goes through, so the error comes
    // from what the answer holds and not from the connection.
    backend.set_fault(Server_Config::Disable_SAT, Fault::answer(R"({"items":[{"report_uid":""}]})"));
    open_list();
    expect_total(5);
    const QString removed = listed_uids().back();
    with_text("BORRADA").tap("btn_Trash");
    tap("accept_Button");
    wait_until([&] { return read("message") == word("txt_Error_SAT_No_Id"); }, "the removal's error");
    EXPECT_EQ(read("title"), "ERROR");
    picture("removal-unconfirmed");
    tap("accept_Button");
    // The same mark as after a removal made offline, so both cases wait for the resend in the same
    // way.
    EXPECT_EQ(DAO_SAT::Select_SAT_By_Report_Uid(removed)->Disable_pending_send, 1) << "sent again with the next resend";
}

TEST_F(SAT_List, the_tab_in_progress_holds_the_drafts_and_one_thrown_away_goes_with_its_documents) {
    const QString kept = draft("Ruido en el rodamiento");
    const QString thrown = draft("Fuga de aceite");
    DO_SAT_Document document;
    document.Document_Uid = "DOC-1";
    document.Report_Uid = thrown;
    document.Name = "foto.jpg";
    database(App_Config::DB_KEL).Insert(document);
    // Makes the list open on the tab in progress: 2 drafts are expected below without a tap on any
    // tab, where the other tests get the 5 sent requests. The flag has to be false again once the
    // list is open.
    Shared::from_Cancel = true;

    // Home was reached before the drafts existed, so it is opened again for its badge to count
    // them.
    open(App_Config::BV_Home);
    close_pop_ups();
    EXPECT_EQ(inside("btn_SAT").read("badge"), "2") << "the drafts";
    open_list();
    expect_total(2);
    EXPECT_THAT(listed_uids(), ElementsAre(kept, thrown));
    EXPECT_FALSE(Shared::from_Cancel);
    picture("in-progress");

    with_text("Fuga de aceite").tap("btn_Trash");
    tap("accept_Button");
    expect_total(1);
    EXPECT_THAT(listed_uids(), ElementsAre(kept));
    // A draft is deleted outright, with no mark and no wait for the desk, unlike a sent request.
    // Its document was inserted straight into the table and has to go in the same step.
    EXPECT_EQ(DAO_SAT::Select_SAT_By_Report_Uid(thrown), nullptr);
    EXPECT_EQ(
        database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_SAT_Document WHERE Report_Uid = ?", thrown),
        0);

    tap("txt_Solicitud_Enviada");
    expect_total(5);
    EXPECT_FALSE(listed_uids().contains(kept));
}

TEST_F(SAT_List, the_fields_of_the_filter_narrow_the_shown_tab_in_either_language) {
    open_list();
    expect_total(5);

    open_fields();
    pick("btn_Urgency", "ALTA");
    picture("filter-fields");
    tap("btn_Accept_Filters");
    EXPECT_THAT(listed_uids(), ElementsAreArray(sent_where("Priority_id = 3")));
    picture("filtered");

    open_fields();
    EXPECT_EQ(read("btn_Urgency"), "ALTA") << "the accepted values are shown again";
    pick("btn_Security_Affect", "Sí");
    tap("btn_Accept_Filters");
    // Only the second field was picked this time. The urgency accepted earlier still holds, so
    // both conditions apply together.
    EXPECT_THAT(listed_uids(), ElementsAreArray(sent_where("Priority_id = 3 AND Security_issue = '1'")));

    tap("txt_En_Curso");
    tap("txt_Solicitud_Enviada");
    expect_total(5); // a change of tab forgets the fields

    LocalizationManager::SetLang(App_Config::Language_en_US);
    // Opened again after the change of language, so that the scene is built with the new texts and
    // date format.
    open(App_Config::SAT_Menu);
    expect_total(5);
    // Date and status are taken from a listed request, so at least one has to match. The check on
    // its uid further down keeps two empty lists from passing as equal.
    const auto first = DAO_SAT::Select_SAT_By_Report_Uid(listed_uids().front());
    // Keeps the day and drops the time: "2026-12-01 09:30:00.000" gives "2026-12-01", which is
    // typed as 12/01/2026 and looked up with LIKE '2026-12-01%'.
    const QString day = first->Date.left(10);
    const QDate date = QDate::fromString(day, "yyyy-MM-dd");
    open_fields();
    type("IF_Date", date.toString("MM/dd/yyyy"));
    pick("btn_Status", DAO_SAT::Select_SAT_Status_Name(first->Status_uid).toUpper());
    picture("filter-english");
    tap("btn_Accept_Filters");
    EXPECT_THAT(listed_uids(), ElementsAreArray(sent_where(
                                   QString("Date LIKE '%1%' AND Status_uid = '%2'").arg(day, first->Status_uid))));
    EXPECT_TRUE(listed_uids().contains(first->Report_uid));
    picture("filtered-english");
    // The texts looked for in other tests are Spanish, so the language is put back.
    LocalizationManager::SetLang(App_Config::Language_es_ES);
}

} // namespace

namespace {

TEST_F(SAT_List, a_wind_farm_narrows_both_tabs_and_closing_the_panel_undoes_the_choice) {
    draft("Ruido en el rodamiento");
    open_list();
    expect_total(5);

    tap("btn_Filter_Advanced");
    pick("Btn_Parque", "Sierra del Cierzo");
    // Closed without accepting: the total stays at 5, and the manager's own selection must be
    // empty too, or the choice would come back with the next accept.
    tap("btn_Close");
    expect_total(5);
    EXPECT_FALSE(is_selected(Item_Filter_Manager::Filters, Structure_Level::deployment));

    tap("btn_Filter_Advanced");
    pick("Btn_Parque", "Sierra del Cierzo");
    tap("btn_Accept_Filters");
    expect_total(0);
    EXPECT_TRUE(shows_text(word("txt_Filter_No_Match")));
    picture("no-match");

    tap("txt_En_Curso");
    expect_total(0); // the draft has no wind farm
    tap("btn_Delete_Filter");
    // The draft was hidden by the wind farm alone, so taking the filter off brings it back.
    expect_total(1);

    tap("btn_Filter_Advanced");
    pick("Btn_Parque", "Alto del Viento");
    tap("btn_Accept_Filters");
    // The wind farm is chosen in one tab and applies in the other, whereas the filter fields are
    // forgotten on a change of tab. All 5 sent requests belong to this one.
    tap("txt_Solicitud_Enviada");
    expect_total(5);
}

} // namespace
