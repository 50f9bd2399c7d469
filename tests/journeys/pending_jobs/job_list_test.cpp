#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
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
        if (!page().shows("IF_Description"))
            tap("btn_Filters");
    }

    QStringList listed() { return page().read_all("txt_description"); }

    void search(const QString& text) {
        type("IF_Description", text);
        tap("txt_Contador");
        draw();
    }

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

    for (const char* typed : {"limite", "LÍMITE", "Límite de"}) {
        search(typed);
        EXPECT_THAT(listed(), ElementsAre(brushes)) << typed;
    }
    search("");
    EXPECT_THAT(listed(), SizeIs(2));
}

TEST_F(Job_List, a_job_marked_done_rises_with_its_banner_and_is_sent_once_and_the_filter_comes_back) {
    open_from_checklist();
    search("escobillas");
    device.set_online(false);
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
    EXPECT_FALSE(page().shows("btn_Realize"));
    picture("waiting-for-maximo");

    device.set_online(true);
    advance(1min);
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    const auto sent = backend.requests(Server_Config::PENDING_JOBS_MODIFY);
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
    EXPECT_THAT(listed(), SizeIs(testing::Le(1)));
}

TEST_F(Job_List, a_status_change_names_the_job_and_the_list_goes_to_it_where_it_rises_among_the_writes) {
    open_from_checklist();
    tap("btn_Cerrar_Pending");
    wait_for_scene(App_Config::CLD_Campos);
    tap("btn_Cerrar_Checklist");
    wait_for_scene(App_Config::CLD_Menu);
    // Changes of the device's other jobs wait for Maximo; they are listed first, above the one she acts on.
    device.set_online(false);
    auto jobs = read_db().Table<DO_Pending>().Where("Status <> 'CANCEL' AND Status <> 'RESOLVED'").ToList();
    const auto brushes_job = std::ranges::find(jobs, QString("1006"), &DO_Pending::Ticketid);
    ASSERT_NE(brushes_job, jobs.end());
    const DO_Pending acted = *brushes_job;
    int above = 0;
    for (const DO_Pending& job : jobs)
        if (job.Ticketid != acted.Ticketid) {
            Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key(), job, {}, "n");
            above += job.Ticketid.toInt() > acted.Ticketid.toInt();
        }
    ASSERT_GE(above, 4);
    tap("btn_PendingJob");
    wait_for_scene(Pending_Jobs_List);
    draw();

    page().with_text(acted.Description).tap("btn_Realize");
    const QString asked = read("txt_Informacion_Warning");
    EXPECT_EQ(asked, word("txt_Warning_Status_Of_Job")
                         .arg(acted.Ticketid, acted.Description, DAO_Master::FindValue<DO_SRStatus>("RESOLVED")));
    EXPECT_EQ(page().item("pnl_Warning_Inside").property("symbol").toString(), "help") << "a question's mark";
    picture("confirm-status-of-job");
    tap("btn_Aceptar");
    draw();
    EXPECT_EQ(writes_stored(), int(jobs.size()));
    // Among the writes, by ticket, it is the last; the list shows it there, waiting for Maximo.
    ASSERT_TRUE(page().shows_text(acted.Description)) << page().texts().join(" | ").toStdString();
    EXPECT_TRUE(page().with_text(acted.Description).shows("pnl_Not_Saved"));
    EXPECT_FALSE(page().with_text(acted.Description).shows("btn_Realize"));
    picture("status-changed-in-view");
}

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
    device.set_online(false);
    page().inside("cell 0").tap("btn_Cancel");
    tap("btn_Aceptar");
    EXPECT_TRUE(shows("txt_Memo_Error"));
    EXPECT_EQ(writes_stored(), 0);
    picture("memo-needed");
    type("IF_Memo", "Duplicado del 4711");
    tap("btn_Aceptar");
    draw();
    ASSERT_EQ(writes_stored(), 1);
    const auto write = write_db().Table<Pending_Write_Data>().FirstOrDefault();
    EXPECT_EQ(write->Status, "CANCEL");
    EXPECT_EQ(write->Memo, "Duplicado del 4711");
    EXPECT_TRUE(write->changes_status());
}

} // namespace

namespace {

TEST_F(Job_List, maximo_taking_a_change_is_told_over_the_scene_and_a_closed_work_order_warns_once) {
    open_from_checklist();
    page().inside("cell 1").tap("btn_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    wait_until([this] { return !toast().isEmpty(); }, "the notice");
    EXPECT_EQ(toast(), word("txt_Write_OK_Title") + ": " + word("txt_Write_Mode_Modify") + "  " +
                           word("txt_Write_Of_Job") + " 1006");
    picture("saved-in-maximo");

    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY, Fault::refuse("500", "La OT 4711 está cerrada").times(2));
    page().inside("cell 0").tap("btn_Dont_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0 && pop_up_count() == 1; }, "the warning");
    EXPECT_EQ(read("message"), "La OT del trabajo pendiente 1007 ya no admite cambios en sus trabajos pendientes, y el "
                               "cambio se ha descartado.\n\nMotivo de Maximo: La OT 4711 está cerrada")
        << "a job whose work order is not stored is named by its own number";
    picture("work-order-closed");
    tap("accept_Button");
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace

namespace {

TEST_F(Job_List, resolved_jobs_are_found_once_the_search_includes_them_and_the_search_comes_back) {
    open_from_checklist();
    page().inside("cell 1").tap("btn_Realize");
    tap("btn_Aceptar");
    wait_until([this] { return writes_stored() == 0; }, "the modification");
    draw();
    EXPECT_THAT(listed(), ElementsAre(leak));

    page().choose("DD_Pending_State", "Resuelto");
    draw();
    EXPECT_THAT(listed(), testing::IsEmpty());
    tap("btn_Init_Search");
    tap("tgl_Canceled_Resolved");
    type("inpt_Reportedby", "#");
    tap("btn_Save");
    EXPECT_TRUE(shows("txt_Failed_Regex"));
    picture("advanced-search");
    type("inpt_Reportedby", "");
    tap("btn_Save");
    EXPECT_FALSE(shows("pnl_Search"));
    draw();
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
    tap("btn_Clean");
    tap("btn_Save");
    draw();
    EXPECT_THAT(listed(), testing::IsEmpty());
}

} // namespace

namespace {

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
    EXPECT_FALSE(Shared::Get_Filters("pending").contains("IF_Machine_Desc"));
    picture("from-menu");
}

} // namespace

namespace {

TEST_F(Job_List, a_turbine_with_accents_lists_its_jobs_and_a_change_keeps_what_the_device_cannot_describe) {
    const QString withdrawn = "Cambio del retén del eje rápido";
    const QString undated = "Impacto de rayo en la pala C";
    const QString hydraulics = "Fuga en el grupo hidráulico";
    move_to_turbine(Demo::annual, "Á-01");
    open_from_checklist();
    EXPECT_EQ(read("IF_Machine_Desc"), "Ágreda Á-01");
    EXPECT_EQ(read("txt_Contador"), word("txt_Total") + "3");
    EXPECT_EQ(listed().value(0), withdrawn);
    EXPECT_FALSE(with_text(undated).shows("txt_target_start"));
    EXPECT_FALSE(with_text(withdrawn).shows("txt_system_subsystem"));
    EXPECT_EQ(with_text(hydraulics).read("txt_system_subsystem"), "Grupo hidráulico");
    picture("turbine-with-accents");

    // Its classification, job plan and two of its materials are no longer in the master: they go back as they were,
    // the half unit with Maximo's comma.
    with_text(withdrawn).tap("btn_Realize");
    tap("btn_Aceptar");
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
    std::map<QString, QString> quantities;
    for (const auto& line : body["srmaterial"])
        quantities[line["itemnum"].get<QString>()] = line["itemqty"].get<QString>();
    EXPECT_THAT(quantities, ElementsAre(Pair("100011", "2"), Pair("990001", "1"), Pair("990002", "0,5")));
    EXPECT_EQ(body["requiereind"], "S") << "a plant outside the wind farms and met masts has one";
    // A job under one of the turbine's systems stays there.
    EXPECT_EQ(sent[1].json()["location"], "AGR.A-01.GH");
    EXPECT_EQ(backend.row("pending_jobs", "description", hydraulics)["locations2"], "AGR.A-01.GH");
    EXPECT_THAT(backend.refusals(), testing::IsEmpty());
}

} // namespace
