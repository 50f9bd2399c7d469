/*
 * Walks through the documents scene and its tabs for documents, alarms and spare parts, checking
 * how structure, fields and system narrow the lists and how downloads and removals decide what
 * opens. A test comes in from the home scene or, through a shared answer header, from an open
 * checklist. The rows arrive from queries that answer later, so a test waits for a total or a cell
 * before it reads them.
 */
#include "modules/assets/rows/do_kel_sparepart.h"
#include "modules/checklists/open_checklist.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/documents/queries/filtered_documents.h"
#include "screens/documents/gh_documents.h"
#include "screens/documents/open_repository.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/dao_binary.h"
#include "ui/scenes/navigation.h"

namespace {

using testing::ElementsAre;

struct Documents_Screen : Field_Journey {
    Documents_Screen() {
        add_scene(App_Config::CLD_Campos);
        reach_home();
    }

    // Polls, because the rows come later than the tap, and then draws so that the cells can be
    // read. A total equal to the one already shown passes at once and does not prove that new rows
    // have come.
    void expect_total(int count) {
        const QString total = QString("Total: %1").arg(count);
        wait_until([&] { return page().read("txt_Total") == total; }, total);
        draw();
    }

    /// Of the whole list, in view or not.
    template <class Row>
    static QStringList listed(QString Row::* member) {
        // `Row` must be the type that the current tab holds, for example DO_KEL_alarm after a tap
        // on btn_Alarm.
        QStringList values;
        for (const auto& row : GH_Documents::Instance()->pnl_Scroll.Get_Data<Row>())
            values << (*row).*member;
        return values;
    }
    static QStringList documents() { return listed(&DO_KEL_repository::Repository_code); }

    void pick(const QString& button, const QString& option) {
        tap(button);
        tap_text(option);
    }
    // The filter opens on the structure, with wind farm and turbine; the second tap leads to the
    // fields of the tab.
    void open_fields() {
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
    }

    // The header is filled before the move, as the documents scene starts from its wind farm and
    // turbine. The checklist scene is opened first so that Back has somewhere to return to.
    void come_from_checklist(int wind_farm, int turbine) {
        open(App_Config::CLD_Campos);
        Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>();
        Shared::CLD_Answer_Header->Deployment_id = wind_farm;
        Shared::CLD_Answer_Header->Machine_id = turbine;
        Navigation::To_Next_Scene(App_Config::KEL_Documentos);
        wait_for_scene(App_Config::KEL_Documentos);
    }
};

TEST_F(Documents_Screen, shows_what_applies_to_a_turbine_and_each_tab_filters) {
    tap("btn_Information");
    expect_total(11);

    tap("btn_Filter_Advanced");
    pick("Btn_Parque", "Alto del Viento");
    pick("Btn_Maquina", "A-07");
    picture("filter-structure");
    tap("btn_Accept_Filters");
    expect_total(8);
    EXPECT_THAT(documents(),
                ElementsAre("MAN-001", "PRO-014", "PRO-022", "PRO-031", "ESQ-105", "SEG-002", "SEG-010", "INF-207"));
    picture("documents");

    // The fields are added to the structure chosen before and bring the 8 documents of the turbine
    // down to 1.
    open_fields();
    pick("btn_Document_Type", "Seguridad");
    enter("IF_Document_Description", "PLAN");
    picture("filter-fields");
    tap("btn_Accept_Filters");
    expect_total(1);
    EXPECT_THAT(documents(), ElementsAre("SEG-010"));

    // Wind farm and turbine carry over to this tab, while the document's type and description do
    // not: two conditions are left.
    tap("btn_Alarm");
    wait_for("txt_Celda_Codigo_Alarma");
    expect_total(8);
    EXPECT_THAT(read_all("condition"), ElementsAre("Alto del Viento", "A-07"));
    EXPECT_EQ(read_all("txt_Celda_Codigo_Alarma").value(0), "101");
    picture("alarms");
    open_fields();
    // "mul" has to find the alarm whose cell shows 207, so the match goes beyond the code on show.
    enter("IF_Alarm_Code", "mul");
    enter("IF_Alarm_Description", "Temperatura");
    tap("btn_Accept_Filters");
    expect_total(1);
    EXPECT_EQ(read("txt_Celda_Codigo_Alarma"), "207");

    tap("btn_Material");
    expect_total(8);
    picture("spare-parts");
    open_fields();
    enter("IF_Sparepart_Description", "filtro");
    tap("btn_Accept_Filters");
    expect_total(2);
    EXPECT_THAT(read_all("txt_Celda_Codigo_AE"), ElementsAre("R000001", "R000002"));

    // Clears the other tabs too: the documents are back at 11, not at the 8 of the turbine or the
    // 1 of the fields.
    tap("btn_Delete_Filter");
    tap("btn_Document");
    expect_total(11);
}

TEST_F(Documents_Screen, a_system_narrows_the_alarms_and_the_spare_parts) {
    come_from_checklist(1, 7);
    tap("btn_Alarm");
    tap("btn_Filter_Advanced");
    pick("Btn_Conjunto", "Generador");
    tap("btn_Accept_Filters");
    expect_total(2);
    EXPECT_THAT(listed(&DO_KEL_alarm::Alarm_code), ElementsAre("305-GEN", "311-GEN"));

    tap("btn_Material");
    // listed() reads at once, so a cell of the new tab has to be there first. The system chosen
    // among the alarms still applies.
    wait_for("txt_Celda_Codigo_AE");
    EXPECT_THAT(listed(&DO_KEL_sparepart::Sparepart_code), ElementsAre("R000003", "R000004"));
}

TEST_F(Documents_Screen, follows_what_the_download_manager_does_over_it) {
    const auto open_manager = [&] {
        tap("img_Cloud_Warning");
        tap("btn_Documentos");
    };
    tap("btn_Information");
    expect_total(11);

    open_manager();
    with_text("MAN-001").tap("tgl_Seleccion_Descarga");
    tap("btn_Descargar_Seleccion");
    wait_until([&] { return read("txt_Complete") == "1/11"; });
    tap("btn_Close");
    // The screen stayed open beneath the manager, so it must have taken up the download by itself
    // for this tap to open the PDF.
    tap_text("MAN-001");
    EXPECT_EQ(read("txt_Page"), "1 / 3");
    tap("btn_Close");

    open_manager();
    tap("btn_Borrar");
    tap("btn_Borrar_Seleccion");
    tap("accept_Button");
    tap("btn_Close");
    EXPECT_FALSE(with_text("MAN-001").is_enabled("txt_Version"));
}

TEST_F(Documents_Screen, a_downloaded_document_opens_offline_and_a_removed_one_does_not) {
    tap("img_Cloud_Warning");
    tap("btn_Documentos");
    for (const char* name : {"MAN-001", "MAN-003"})
        with_text(name).tap("tgl_Seleccion_Descarga");
    tap("btn_Descargar_Seleccion");
    wait_until([&] { return read("txt_Complete") == "2/11"; });
    drain();
    with_text("MAN-003").tap("tgl_Seleccion_Borrado");
    tap("btn_Borrar_Seleccion");
    tap("accept_Button");

    // Offline from here on, so the list and the PDF have to come from what the device has stored.
    device.set_online(false);
    reach_home();
    tap("btn_Information");
    expect_total(11);
    EXPECT_FALSE(with_text("MAN-002").is_enabled("txt_Version"));
    EXPECT_FALSE(with_text("MAN-003").is_enabled("txt_Version"));
    picture("offline");

    tap_text("MAN-001");
    EXPECT_EQ(read("txt_Page"), "1 / 3");
    const auto& [event, parameters] = device.analytics().events.back();
    EXPECT_EQ(event, "Evento_KEL_APP_Documento_Usado");
    EXPECT_EQ(parameters["KEL_APP_Documento_Usado_Nombre"].toString(), read("txt_Title"));
    picture("pdf");
    tap("btn_Close");

    // Calls the opening directly instead of tapping the cell, which is disabled. Id 3 is MAN-003,
    // removed above, so the answer is to download it first.
    DAO_KEL_repository::Open_Repository(DAO_KEL_repository::Select_Repository_By_Id(3));
    wait_for_text("descarga antes el documento MAN-003");
    tap("accept_Button");

    // Replaces the stored content of MAN-001 with something that is no PDF, while the document
    // still counts as downloaded.
    DAO_Binary::Update_Binary_By_Binary_Uid("1", "QUJD", App_Config::DB_Document_Binary);
    tap_text("MAN-001");
    wait_for_text("está dañado");
}

TEST_F(Documents_Screen, starts_at_the_turbine_of_the_open_checklist_and_goes_back_to_it) {
    come_from_checklist(1, 7);
    expect_total(8);
    EXPECT_THAT(read_all("condition"), ElementsAre("Alto del Viento", "A-07"));

    // A turbine that is not known is dropped and its wind farm stays. With an unknown wind farm
    // both go, even though turbine 7 exists, and all 11 show.
    come_from_checklist(1, 999);
    expect_total(8);
    EXPECT_THAT(read_all("condition"), ElementsAre("Alto del Viento"));

    come_from_checklist(999, 7);
    expect_total(11);
    tap("btn_Back");
    wait_for_scene(App_Config::CLD_Campos);
}

TEST_F(Documents_Screen, the_rows_of_a_tab_that_was_left_never_show) {
    tap("btn_Information");
    expect_total(11);
    GH_Documents& screen = *GH_Documents::Instance();
    QStringList totals;
    // Declared after `totals`, so it is destroyed first and ends the connection before the list
    // that the lambda writes to is gone.
    const QObject listener;
    QObject::connect(&screen.txt_Total, &Control::text_changed, &listener, [&] { totals << screen.txt_Total.text(); });

    // Both handlers run without a wait between them, so the alarms are answered when the documents
    // tab is already current again.
    screen.btn_Alarm_OnClick();
    screen.btn_Document_OnClick();
    // Asked last, so that its answer tells that the two before it are through; this counts on
    // answers coming in the order of the queries.
    const auto behind_both = DAO_KEL::Get_Filtered_Alarms({});
    bool answered = false;
    behind_both.ResultReady(&screen, [&](bool, const auto&) { answered = true; });
    wait_until([&] { return answered; });
    draw();
    // The documents had 11 before and have 11 again, so a recorded total would come from the tab
    // that was left.
    EXPECT_THAT(totals, ElementsAre());
}

} // namespace
