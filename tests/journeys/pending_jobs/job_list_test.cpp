/*
 * Takes the list of pending jobs through its journeys: opened from a checklist or from the menu,
 * filtered and searched, with status changes that wait offline, are sent, refused or given up.
 * Job_List opens the list and reads its rows, and the tests follow a change from the tapped button
 * through the Pending_Write_Data table to the requests that the backend received. Going offline
 * holds a write on the device while its row is looked at; back online, a minute on the clock sends
 * it. Role and language are shared state, so the scene is reloaded after they change.
 */
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/checklists/open_checklist.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "support/checklist_journey/checklist_journey.h"
#include "ui/scenes/navigation.h"

namespace {

using App_Config::Pending_Jobs_List;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

// The accent in "límite" matters: the search test types the word with and without it, and expects
// this job alone.
const QString brushes = "Escobillas de fase cerca del límite de desgaste";
const QString leak = "Fuga de aceite en el latiguillo de retorno";

struct Job_List : Checklist_Journey {
    /// From the annual checklist of A-07, whose two open jobs the list then shows.
    void open_from_checklist() {
        open_checklist(Demo::annual);
        tap("btn_More");
        tap("btn_Pending_Jobs");
        wait_for_scene(Pending_Jobs_List);
        draw();
        unfold_filters();
    }

    /// On a phone they are folded away.
    void unfold_filters() {
        // Asks first whether the field shows, so that filters already open are not folded away by
        // the tap.
        if (!page().shows("IF_Description"))
            tap("btn_Filters");
    }

    // The descriptions in the order of their rows. Tests that compare them with ElementsAre
    // therefore check the sorting too.
    QStringList listed() { return page().read_all("txt_description"); }

    /// Where the cell of the job that says this lies in the window.
    QRectF cell_of(const QString& description) {
        // Starts at the text and climbs to the first parent named "cell " and its number. If there
        // is none the result is an empty rectangle, which contains no point, so a check on it
        // fails.
        QQuickItem* item = &page().with_text(description).item("txt_description");
        while (item && !item->objectName().startsWith("cell "))
            item = item->parentItem();
        // In window coordinates, the same that the finger's position is kept in.
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    /// More jobs of A-07 than fit on either screen, after its two.
    static void store_more_jobs() {
        // Four jobs, which with the turbine's own two make the six that the test counts.
        const QStringList descriptions = {"Revisión de la baliza de la góndola",
                                          "Reapriete de la tornillería de la torre",
                                          "Cambio del filtro del grupo hidráulico", "Limpieza del anemómetro"};
        for (int i = 0; i < descriptions.size(); ++i) {
            DO_Pending job;
            // Tickets run down while dates run up: the first job is 0904 for 20 April, the last
            // 0901 for 23 April. The two orders can thus be told apart.
            job.Ticketid = "090" + QString::number(4 - i);
            job.Ticketuid = "U" + job.Ticketid;
            job.Status = "PENDING";
            job.Description = descriptions[i];
            job.Duration = "1";
            job.Reportedpriority = "2";
            job.Targetstart = Date_Time(2026, 4, 20 + i, 9, 0);
            // Site and location come from the open checklist, so this has to be called after
            // open_checklist.
            job.Siteid = Shared::CLD_Answer_Header->Siteid;
            job.Location = Shared::CLD_Answer_Header->Location;
            read_db().Insert(job);
        }
    }

    void search(const QString& text) {
        type("IF_Description", text);
        // The tap on the counter leaves the field, so that the typing is finished before the list
        // is read.
        tap("txt_Contador");
        draw();
    }

    // Falls back to 0 when a write has been taken by Maximo, or has been discarded.
    int writes_stored() { return write_db().Table<Pending_Write_Data>().Count(); }
};

TEST_F(Job_List, opened_from_a_checklist_it_shows_that_turbines_jobs_and_finds_them_with_or_without_accents) {
    open_from_checklist();
    EXPECT_EQ(read("IF_Machine_Desc"), "Alto del Viento A-07");
    EXPECT_THAT(listed(), ElementsAre(leak, brushes));
    EXPECT_THAT(page().read_all("txt_machine"), Each(QString("Alto del Viento A-07")));
    EXPECT_EQ(read("txt_Contador"), word("txt_Total") + "2");
    picture("from-checklist");
    LocalizationManager::SetLang(App_Config::Language_en_US);
    // Texts already on the screen are renewed by loading the scene again. That may fold the
    // filters, which are then opened once more.
    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    unfold_filters();
    EXPECT_THAT(listed(), SizeIs(2));
    picture("from-checklist-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);
    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    unfold_filters();

    // One without its accent, one in capitals, and one of two words; each is found in the brushes
    // and not in the oil leak.
    for (const char* typed : {"limite", "LÍMITE", "Límite de"}) {
        search(typed);
        EXPECT_THAT(listed(), ElementsAre(brushes)) << typed;
    }
    search("");
    EXPECT_THAT(listed(), SizeIs(2));
}

// Follows one status change from the button to the request: queued offline with its notice in the
// row, sent once the device is online, and then gone from the table.
TEST_F(Job_List, a_job_marked_done_shows_its_banner_and_is_sent_once_and_the_filter_comes_back) {
    open_from_checklist();
    search("escobillas");
    device.set_online(false);
    // Cell 0 is the brushes because the search has left that one row.
    page().inside("cell 0").tap("btn_Realize");
    // It names the job and the status that it is to take.
    EXPECT_EQ(read("txt_Informacion_Warning"),
              word("txt_Warning_Status_Of_Job").arg("1006", brushes, DAO_Master::FindValue<DO_SRStatus>("RESOLVED")));
    picture("confirm-status");
    tap("btn_Aceptar");
    draw();
    EXPECT_EQ(writes_stored(), 1);
    EXPECT_THAT(listed(), ElementsAre(brushes));
    EXPECT_TRUE(page().shows("pnl_Not_Saved"));
    EXPECT_EQ(page().read("txt_Write_State"), word("txt_Write_State_Modify"));
    // With a change waiting, the status buttons are gone, so the same job cannot be marked a
    // second time.
    EXPECT_FALSE(page().shows("btn_Realize"));
    picture("waiting-for-maximo");

    device.set_online(true);
    // Moves the clock instead of sleeping; the wait that follows ends when the table of writes is
    // empty.
    advance(1min);
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    const auto sent = backend.requests(Server_Config::PENDING_JOBS_MODIFY);
    // Asserted before the first request is read, and also the proof that the change was not sent
    // twice.
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].json()["status"], "RESOLVED");
    EXPECT_FALSE(sent[0].json().contains("requiereind")) << "Maximo's wind farms have none";

    tap("btn_Cerrar_Pending");
    wait_for_scene(App_Config::CLD_Campos);
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    unfold_filters();
    EXPECT_EQ(read("IF_Description"), "escobillas");
    // None or one: the job that the filter finds has just been resolved, so it may have left the
    // list. What counts is that the filter itself came back.
    EXPECT_THAT(listed(), SizeIs(testing::Le(1)));
}

// The list sorts jobs with a write first, which would move the row just tapped from the bottom to
// the top. This checks that the move waits until the list is loaded again.
TEST_F(Job_List, the_row_stays_under_her_finger_after_a_status_change_until_she_comes_back) {
    open_checklist(Demo::annual);
    // After the checklist, whose turbine the jobs take, and before the list is opened.
    store_more_jobs();
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    device.set_online(false);
    // The counter is the label followed by the number; without the label 6 remains, and the bottom
    // row is then cell 5.
    const int count = read("txt_Contador").remove(word("txt_Total")).toInt();
    ASSERT_EQ(count, 6);

    // The bottom row, scrolled to.
    const Screen_Area bottom = page().inside("cell " + QString::number(count - 1));
    // Read before the tap, to find the same job again wherever it is afterwards.
    const QString acted = bottom.read("txt_description");
    const QString ticket = bottom.read("txt_job_id");
    const QQuickItem& button = bottom.item("btn_Realize");
    // The middle of the button in the window, taken now because the button disappears once the
    // change is queued.
    const QPointF finger = button.mapToScene(QPointF(button.width(), button.height()) / 2);
    bottom.tap("btn_Realize");
    EXPECT_EQ(read("txt_Informacion_Warning"),
              word("txt_Warning_Status_Of_Job").arg(ticket, acted, DAO_Master::FindValue<DO_SRStatus>("RESOLVED")));
    EXPECT_EQ(page().item("pnl_Warning_Inside").property("symbol").toString(), "help") << "a question's mark";
    picture("confirm-status-of-job");
    tap("btn_Aceptar");
    draw();
    EXPECT_EQ(writes_stored(), 1);
    // Where she tapped is the job she acted on, waiting for Maximo; no other job's buttons took its place.
    EXPECT_TRUE(cell_of(acted).contains(finger)) << cell_of(acted).y() << " " << finger.y();
    EXPECT_TRUE(page().with_text(acted).shows("pnl_Not_Saved"));
    // The row under the finger offers no status button, so a second tap there cannot act on
    // another job.
    EXPECT_FALSE(page().with_text(acted).shows("btn_Realize"));
    picture("row-stays-put");

    // Come back to, the list has the writes first.
    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    EXPECT_EQ(listed().value(0), acted);
}

TEST_F(Job_List, a_change_given_up_from_its_notice_stays_in_its_row_until_she_comes_back) {
    // A change of the brushes, queued before the list opens, is listed first.
    open_checklist(Demo::annual);
    // Offline before the change is queued, so that it is still waiting when the list opens.
    device.set_online(false);
    DO_Pending job = read_db().Table<DO_Pending>().Where("Ticketid = ?", "1006").FirstOrDefault().value();
    job.Description = "Escobillas cambiadas";
    // Queued directly and not through the editor; the list then opens with the write already there
    // and puts its job first.
    Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key(), job, {}, "n");
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    ASSERT_THAT(listed(), ElementsAre(job.Description, leak));
    const QPointF finger = cell_of(job.Description).center();

    // Refused once, and with this reason the write stays on the device with a button to give it
    // up. A closed work order, in a later test, has its change discarded by the program itself.
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                      Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
    device.set_online(true);
    advance(1min);
    tap("btn_Delete_Conflict");
    tap("accept_Button");
    draw();
    EXPECT_EQ(writes_stored(), 0);
    // The brushes are as Maximo has them, in the row where their change was.
    EXPECT_THAT(listed(), ElementsAre(brushes, leak));
    // Without its write the job would sort second, yet its row still covers the point where it
    // was.
    EXPECT_TRUE(cell_of(brushes).contains(finger));
    EXPECT_FALSE(page().with_text(brushes).shows("pnl_Not_Saved"));
    picture("row-stays-after-discard");

    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    // Loaded again, the list sorts anew: the brushes have no write any more and go behind the oil
    // leak.
    EXPECT_THAT(listed(), ElementsAre(leak, brushes));
}

// The buttons depend on the role, which is shared state, so each change of role is followed by a
// reload before the row is looked at.
TEST_F(Job_List, each_role_gets_its_status_buttons_and_a_cancellation_needs_a_memo) {
    open_from_checklist();
    for (const char* role : {"1", "2", "3"}) {
        Shared::User_CodigoRol = role;
        Navigation::Reload_Scene();
        wait_for_scene(Pending_Jobs_List);
        draw();
        for (const char* button : {"btn_Realize", "btn_Dont_Realize", "btn_Cancel"})
            EXPECT_TRUE(page().inside("cell 0").shows(button)) << role << ' ' << button;
    }
    // The opposite case: a role that gets none of the three buttons.
    Shared::User_CodigoRol = "6";
    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    for (const char* button : {"btn_Realize", "btn_Dont_Realize", "btn_Cancel"})
        EXPECT_FALSE(page().inside("cell 0").shows(button)) << button;

    Shared::User_CodigoRol = "1";
    Navigation::Reload_Scene();
    wait_for_scene(Pending_Jobs_List);
    draw();
    // Offline, so that the cancellation stays in the table and its fields can be read.
    device.set_online(false);
    page().inside("cell 0").tap("btn_Cancel");
    // Accepted without a memo: the error shows, nothing is stored, and the warning stays open for
    // the memo to be typed.
    tap("btn_Aceptar");
    EXPECT_TRUE(shows("txt_Memo_Error"));
    EXPECT_EQ(writes_stored(), 0);
    picture("memo-needed");
    type("IF_Memo", "Duplicado del 4711");
    tap("btn_Aceptar");
    draw();
    // Asserted, because the one write is dereferenced next.
    ASSERT_EQ(writes_stored(), 1);
    const auto write = write_db().Table<Pending_Write_Data>().FirstOrDefault();
    EXPECT_EQ(write->Status, "CANCEL");
    EXPECT_EQ(write->Memo, "Duplicado del 4711");
    EXPECT_TRUE(write->changes_status());
}

} // namespace

namespace {

// Online throughout, so a change goes out without the clock being moved. Success is told by a
// passing notice, the discarded change by a pop-up that has to be accepted.
TEST_F(Job_List, maximo_taking_a_change_is_told_over_the_scene_and_a_closed_work_order_warns_once) {
    open_from_checklist();
    // Cell 1 is the brushes, job 1006, since the oil leak is listed first; the notice below names
    // that number.
    page().inside("cell 1").tap("btn_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    // Waited for apart from the write, as an empty table does not yet mean that the notice is up.
    wait_until([this] { return !toast().isEmpty(); }, "the notice");
    EXPECT_EQ(toast(), word("txt_Write_OK_Title") + ": " + word("txt_Write_Mode_Modify") + "  " +
                           word("txt_Write_Of_Job") + " 1006");
    picture("saved-in-maximo");

    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY, Fault::refuse("500", "La OT 4711 está cerrada").times(2));
    page().inside("cell 0").tap("btn_Dont_Realize");
    tap("btn_Aceptar");
    // Both at once: the change has been discarded and exactly one pop-up tells it.
    wait_until([this] { return writes_stored() == 0 && pop_up_count() == 1; }, "the warning");
    EXPECT_EQ(read("message"), "La OT del trabajo pendiente 1007 ya no admite cambios en sus trabajos pendientes, y el "
                               "cambio se ha descartado.\n\nMotivo de Maximo: La OT 4711 está cerrada")
        << "a job whose work order is not stored is named by its own number";
    picture("work-order-closed");
    tap("accept_Button");
    // No second warning was waiting beneath the first.
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace

namespace {

// Two settings work together here: the state filter of the list, and a switch in the advanced
// search that lets cancelled and resolved jobs in at all. The first finds nothing resolved without
// the second.
TEST_F(Job_List, resolved_jobs_are_found_once_the_search_includes_them_and_the_search_comes_back) {
    open_from_checklist();
    page().inside("cell 1").tap("btn_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    draw();
    EXPECT_THAT(listed(), ElementsAre(leak));

    // Nothing is found yet, although the brushes have just been resolved, because the search still
    // leaves such jobs out.
    page().choose("DD_Pending_State", "Resuelto");
    draw();
    EXPECT_THAT(listed(), testing::IsEmpty());
    tap("btn_Init_Search");
    tap("tgl_Canceled_Resolved");
    // A text that the field does not accept: saving shows the error, and the panel stays open to
    // have it corrected.
    type("inpt_Reportedby", "#");
    tap("btn_Save");
    EXPECT_TRUE(shows("txt_Failed_Regex"));
    picture("advanced-search");
    type("inpt_Reportedby", "");
    tap("btn_Save");
    EXPECT_FALSE(shows("pnl_Search"));
    draw();
    // The state filter chosen earlier is still in force and now has a resolved job to find.
    EXPECT_THAT(listed(), ElementsAre(brushes));

    tap("btn_Cerrar_Pending");
    wait_for_scene(App_Config::CLD_Campos);
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    EXPECT_THAT(listed(), ElementsAre(brushes));
    tap("btn_Init_Search");
    EXPECT_TRUE(is_on("tgl_Canceled_Resolved"));
    // Cleaning switches the resolved jobs off again. The state filter remains on resolved, so the
    // list is empty.
    tap("btn_Clean");
    tap("btn_Save");
    draw();
    EXPECT_THAT(listed(), testing::IsEmpty());
}

} // namespace

namespace {

// The turbine's filter is shared state that outlives the scene, so it has to be gone once the
// checklist is closed and the list is opened from the menu.
TEST_F(Job_List, opened_from_the_menu_it_no_longer_keeps_to_the_turbine_of_a_checklist_left_since) {
    open_from_checklist();
    EXPECT_THAT(listed(), SizeIs(2));
    tap("btn_Cerrar_Pending");
    wait_for_scene(App_Config::CLD_Campos);
    tap("btn_Cerrar_Checklist");
    wait_for_scene(App_Config::CLD_Menu);
    tap("btn_PendingJob");
    wait_for_scene(Pending_Jobs_List);
    draw();
    unfold_filters();
    EXPECT_EQ(read("IF_Machine_Desc"), "");
    // The stored filters are checked as well as the field, since a value left there could come
    // back with a later opening.
    EXPECT_FALSE(Shared::Get_Filters("pending").contains("IF_Machine_Desc"));
    picture("from-menu");
}

} // namespace

namespace {

// The change touches the status alone, yet the request carries the whole job, so the codes that
// the device cannot describe must survive the trip.
TEST_F(Job_List, a_turbine_with_accents_lists_its_jobs_and_a_change_keeps_what_the_device_cannot_describe) {
    const QString withdrawn = "Cambio del retén del eje rápido";
    const QString undated = "Impacto de rayo en la pala C";
    const QString hydraulics = "Fuga en el grupo hidráulico";
    move_to_turbine(Demo::annual, "Á-01");
    open_from_checklist();
    EXPECT_EQ(read("IF_Machine_Desc"), "Ágreda Á-01");
    EXPECT_EQ(read("txt_Contador"), word("txt_Total") + "3");
    EXPECT_EQ(listed().value(0), withdrawn);
    // A job without a date hides the field instead of showing it empty; the next line checks the
    // same for the system.
    EXPECT_FALSE(with_text(undated).shows("txt_target_start"));
    EXPECT_FALSE(with_text(withdrawn).shows("txt_system_subsystem"));
    EXPECT_EQ(with_text(hydraulics).read("txt_system_subsystem"), "Grupo hidráulico");
    picture("turbine-with-accents");

    // Its classification, job plan and two of its materials are no longer in the master: they go back as they were,
    // the half unit with Maximo's comma.
    with_text(withdrawn).tap("btn_Realize");
    tap("btn_Aceptar");
    // Each change is waited for before the next is made, so sent[0] is surely the withdrawn job
    // and sent[1] the hydraulic one.
    wait_until([this] { return writes_stored() == 0; }, "the first modification");
    draw();
    with_text(hydraulics).tap("btn_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0; }, "the second modification");
    const auto sent = backend.requests(Server_Config::PENDING_JOBS_MODIFY);
    ASSERT_THAT(sent, SizeIs(2));
    const auto body = sent[0].json();
    EXPECT_EQ(body["classstructureid"], "299");
    EXPECT_EQ(body["jpnum"], "GM-RETIRADA-299");
    // Keyed by item number, which puts the lines in a fixed order for the comparison below,
    // whatever order they were sent in. The quantities stay text, as "0,5" would not survive as a
    // number.
    std::map<QString, QString> quantities;
    for (const auto& line : body["srmaterial"])
        quantities[line["itemnum"].get<QString>()] = line["itemqty"].get<QString>();
    EXPECT_THAT(quantities, ElementsAre(Pair("100011", "2"), Pair("990001", "1"), Pair("990002", "0,5")));
    EXPECT_EQ(body["requiereind"], "S") << "a plant outside the wind farms and met masts has one";
    // A job under one of the turbine's systems stays there.
    EXPECT_EQ(sent[1].json()["location"], "AGR.A-01.GH");
    // The backend's own row is read too, to see that the location was kept there after the change
    // and not just sent.
    EXPECT_EQ(backend.row("pending_jobs", "description", hydraulics)["locations2"], "AGR.A-01.GH");
    // Both modifications were accepted, with no refusal recorded for any request of this journey.
    EXPECT_THAT(backend.refusals(), testing::IsEmpty());
}

} // namespace
