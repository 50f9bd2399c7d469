/*
 * Exercises the panel that downloads files for offline use and takes them off again. The tests
 * tick rows or whole lists, then use faults on the backend to hold, fail or replace an answer, and
 * compare the panel's counts and states with the stored binaries. Downloads run one after another
 * outside the panel, so await_count waits for both the label and the shared cache before anything
 * is checked. Checklists and reports are opened directly on their module, while documents are
 * reached from the cloud button on home.
 */
#include "core/dates.h"
#include "core/shared.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "net/server_config.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "support/checklists/sample_checklist.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/dao_binary.h"

namespace {

using Server_Config::Get_Repository_Raw;
using testing::ElementsAre;
using testing::StartsWith;

struct Download_Manager : Field_Journey {
    Download_Manager() { reach_home(); }

    void list_documents() {
        tap("img_Cloud_Warning");
        tap("btn_Documentos");
    }
    // Looks only inside the row that holds this name, since every row has a state label of the
    // same name.
    QString state_of(const QString& name) { return with_text(name).read("txt_Estado_Fichero"); }
    // The label alone is not enough: with a failed file the count can reach its last value while
    // work goes on. Draining afterwards lets late calls, such as the confirmations, finish.
    void await_count(const QString& count) {
        wait_until([&] { return read("txt_Complete") == count && !Cache_Binary::Is_Any_Repository_In_Progress(); },
                   count);
        drain();
    }
    // Uids of the documents whose contents are on the device, which is not the same as the rows
    // listed.
    static QStringList stored() { return DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Document_Binary); }
};

TEST_F(Download_Manager, of_three_documents_one_fails_and_is_tried_again_and_another_is_removed) {
    tap("img_Cloud_Warning");
    picture("download-menu");
    tap("btn_Documentos");
    EXPECT_EQ(read("txt_Complete"), "0/11");
    EXPECT_FALSE(is_enabled("btn_Descargar_Seleccion"));
    EXPECT_FALSE(is_enabled("btn_Borrar_Seleccion"));
    picture("download-nothing-ticked");
    for (const char* name : {"MAN-001", "MAN-002", "MAN-003"})
        with_text(name).tap("tgl_Seleccion_Descarga");
    EXPECT_EQ(read("btn_Descargar_Seleccion"), "Descargar (3)");
    picture("download-ticked");

    backend.set_fault(Get_Repository_Raw, Fault::hold());
    // Adds to the hold above: the first request waits, the second fails and the third goes
    // through, which makes MAN-002 the one that fails.
    backend.set_fault(Get_Repository_Raw, Fault::fail().on_request(2));
    tap("btn_Descargar_Seleccion");
    wait_until([&] { return backend.held() == 1; });
    // The third document already reads as downloading although only one request has gone out: the
    // state covers those still waiting their turn.
    EXPECT_EQ(state_of("MAN-003"), "Descargando");
    EXPECT_FALSE(is_enabled("btn_Descargar_Seleccion"));
    picture("download-running");
    EXPECT_EQ(backend.count(Get_Repository_Raw), 1);

    backend.release();
    await_count("2/11");
    // 2 of 11 is 18.18, shown as 18.
    EXPECT_EQ(read("txt_Complete_Percentage"), "18 %");
    EXPECT_EQ(state_of("MAN-002"), "ERROR");
    EXPECT_THAT(stored(), ElementsAre("1", "3"));
    // The contents are stored as Base64, so they are decoded before being compared with the
    // backend's file.
    EXPECT_EQ(QByteArray::fromBase64(DAO_KEL_repository_raw::Select_Repository_Raw_By_Id(3)->Binary),
              backend.file("3"));
    // One confirmation for each stored document and none for the failed one.
    EXPECT_EQ(backend.rows("document_confirmations").size(), 2);
    EXPECT_EQ(DAO_KEL_repository::count_unconfirmed(), 0);
    picture("download-failed");

    tap_text("MAN-002");
    // The fault was tied to the second request. This is the fourth, so it goes through.
    tap("btn_Descargar_Seleccion");
    await_count("3/11");

    EXPECT_FALSE(is_enabled("btn_Borrar_Seleccion"));
    with_text("MAN-001").tap("tgl_Seleccion_Borrado");
    EXPECT_EQ(read("btn_Borrar_Seleccion"), "Quitar (1)");
    picture("download-removal");
    tap("btn_Borrar_Seleccion");
    tap("accept_Button");
    EXPECT_EQ(state_of("MAN-001"), "Sin descargar");
    EXPECT_THAT(stored(), ElementsAre("2", "3"));

    tap("btn_Close");
    // Opened afresh, so the count has to come from what is stored and not from what the panel
    // remembered.
    list_documents();
    EXPECT_EQ(read("txt_Complete"), "2/11");
}

TEST_F(Download_Manager, selecting_all_takes_in_what_the_filters_hide_and_closing_stops_the_downloads) {
    list_documents();
    type("if_Nombre_Archivo", "autoprotección");
    EXPECT_THAT(read_all("txt_Nombre_Fichero"), testing::SizeIs(2));
    // The two filters work together: of the two names that match, none is downloaded, so the list
    // is empty until the state is changed.
    choose("dd_Estado", "Descargado");
    EXPECT_TRUE(shows("empty_list"));
    choose("dd_Estado", "Sin descargar");
    // value(0) gives an empty string for an empty list, so a missing row fails the check instead
    // of stopping the run.
    EXPECT_THAT(read_all("txt_Nombre_Fichero").value(0).toStdString(), StartsWith("SEG-010"));
    tap("btn_Descargar");
    // All 11 are ticked although the filters leave only some of them in view.
    EXPECT_EQ(read("btn_Descargar_Seleccion"), "Descargar (11)");

    backend.set_fault(Get_Repository_Raw, Fault::hold());
    tap("btn_Descargar_Seleccion");
    wait_until([&] { return backend.held() == 1; });
    tap("btn_Close");
    // Closing while files are on their way asks first. The yes closes the panel and drops the
    // files still waiting.
    wait_for_text("Hay descargas en curso");
    tap("accept_Button");
    EXPECT_EQ(pop_up_count(), 0);

    backend.release();
    // The request already out is let finish: its file is stored and confirmed, and the count of 1
    // shows that none of the other ten was asked for.
    wait_until([&] { return backend.rows("document_confirmations").size() == 1; });
    EXPECT_THAT(stored(), ElementsAre("1"));
    EXPECT_EQ(backend.count(Get_Repository_Raw), 1);
}

TEST_F(Download_Manager, the_downloads_outlive_a_change_of_scene) {
    list_documents();
    tap("btn_Descargar");
    backend.set_fault(Get_Repository_Raw, Fault::hold());
    tap("btn_Descargar_Seleccion");
    open(App_Config::BV_Home);
    // The scene has already changed when the held request is looked for, and all 11 files must
    // still arrive after it is released.
    wait_until([&] { return backend.held() == 1; });
    backend.release();
    wait_until([] { return stored().size() == 11; });
}

TEST_F(Download_Manager, a_checklist_is_listed_with_its_turbine_and_what_it_lacks) {
    DO_CLD_Answer_Header header = Sample::header();
    header.Checklist_type_name = "PA-01";
    header.Checklist_type_description = "Preventivo anual";
    header.Checklist_type_version = "3";
    header.Deployment_id = 999;
    // The other checklists go, so that the labels read below can only belong to this one.
    checklist_db().DeleteAll<DO_CLD_Answer_Header>();
    checklist_db().Insert(header);
    checklist_db().Insert(Sample::question("R"));
    Sample::store_photo("photo", "R", false);
    DO_CLD_Answer_Row_Image image;
    image.Answer_row_image_uid = image.Image_uid = "image";
    image.Answer_row_uid = "R";
    checklist_db().Insert(image);

    GH_PopUp_Descarga::Open_PopUp_Descarga(DO_repository::Module::CLD);
    EXPECT_EQ(read("txt_CheckList_Name"), "PA-01 - Preventivo anual\nVersión 3");
    EXPECT_EQ(read("txt_CheckList_Machine"), "A-07");
    // The row counts files, one of two on the device, while the button below counts rows, so it
    // says 1 for the whole checklist.
    EXPECT_EQ(read("txt_Estado_Fichero"), "1/2 descargados");
    EXPECT_FALSE(shows("btn_Borrar"));
    tap("btn_Descargar");
    picture("download-checklists");

    EXPECT_EQ(read("btn_Descargar_Seleccion"), "Descargar (1)");

    // A group that failed stays ticked, and its failed file is fetched again.
    backend.set_fault(Server_Config::Get_CheckList_Images, Fault::fail());
    tap("btn_Descargar_Seleccion");
    await_count("1/2");
    EXPECT_EQ(read("txt_Estado_Fichero"),
              "1/2 descargados. No se han podido descargar los demás: vuelve a intentarlo.");
    EXPECT_EQ(read("btn_Descargar_Seleccion"), "Descargar (1)");
    // Takes the place of the failure. The row is still ticked, so a second tap is enough to fetch
    // what it lacks.
    backend.set_fault(Server_Config::Get_CheckList_Images, Fault::answer(R"({"binary":"QUJD"})"));
    tap("btn_Descargar_Seleccion");
    await_count("2/2");
    EXPECT_EQ(read("txt_Estado_Fichero"), "2/2 descargados");
}

TEST_F(Download_Manager, the_reports_of_one_template_are_told_apart_by_their_turbine_and_start) {
    // The expected texts are built from the stored reports: turbine name, then start converted to
    // local time in the user's format, as the panel shows them.
    QStringList shown;
    for (const DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        shown << DAO_Listable::name_of(Structure_Level::machine, report.machine_uid) + " " +
                     Date_Tools::SQL_String_To_DateTime(report.report_header_start_date)
                         ->to_local()
                         .to_string(Shared::time_Format());
    ASSERT_EQ(shown.size(), 2);
    // If both reports gave the same text, the comparison below could not tell the rows apart.
    EXPECT_NE(shown[0], shown[1]);

    GH_PopUp_Descarga::Open_PopUp_Descarga(DO_repository::Module::OC_INPROGRESS);
    EXPECT_THAT(read_all("txt_Nombre_Fichero"),
                ElementsAre("Consignación de media tensión", "Consignación de media tensión"));
    const QStringList machines = read_all("txt_CheckList_Machine");
    const QStringList dates = read_all("txt_CheckList_Park");
    ASSERT_EQ(machines.size(), 2);
    ASSERT_EQ(dates.size(), 2);
    // Joined by position, so a turbine shown beside the other report's date fails. The order of
    // the rows is left open. The outer parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_THAT((QStringList{machines[0] + " " + dates[0], machines[1] + " " + dates[1]}),
                testing::UnorderedElementsAreArray(shown));
    picture("download-in-progress-reports");
}

TEST_F(Download_Manager, selecting_all_stands_in_one_place_in_every_list_and_removing_all_where_nothing_else_stands) {
    // Measured in scene coordinates, so that places taken in different lists can be compared.
    const auto place = [&](const char* name) {
        const QQuickItem& item = dialog().item(name);
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    // harmless gets two entries for each list, its state filter and its select-all button, keyed
    // by list and control so that a failure names both.
    std::map<std::string, QRectF> select_all, harmless;
    std::optional<QRectF> remove_all;
    for (const char* list :
         {"btn_Documentos", "btn_Notificaciones", "btn_Checklist", "btn_Instrucciones", "btn_OC_InProgress"}) {
        SCOPED_TRACE(list);
        tap("img_Cloud_Warning");
        tap(list);
        select_all[list] = place("btn_Descargar");
        harmless[std::string(list) + " dd_Estado"] = place("dd_Estado");
        harmless[std::string(list) + " btn_Descargar"] = select_all[list];
        if (shows("btn_Borrar")) {
            // There is room for one rectangle only, so a second list with this button would
            // overwrite the first and leave it unchecked.
            EXPECT_FALSE(remove_all) << "a second list with files to remove";
            remove_all = place("btn_Borrar");
            picture("download-remove-all");
        } else if (std::string(list) == "btn_Checklist") {
            picture("download-select-all");
        }
        tap("btn_Close");
    }
    for (const auto& [list, rect] : select_all)
        EXPECT_EQ(rect, select_all.begin()->second) << list;
    // Must stop the test here, because the loop below reads the value.
    ASSERT_TRUE(remove_all) << "no list has files to remove";
    // Compared with the controls of every list, not just its own: a tap repeated in the same spot
    // after changing list must not land on the button that removes all.
    for (const auto& [what, rect] : harmless)
        EXPECT_FALSE(rect.intersects(*remove_all)) << what;
}

// "Quitar todo" only marks: every downloaded file of the list, those that the filters hide too, and a second tap
// unmarks them. Only "Quitar" and a yes take their contents off the device, and their rows stay, to download again.
TEST_F(Download_Manager, removing_all_marks_every_downloaded_file_and_takes_nothing_before_she_confirms) {
    list_documents();
    for (const char* name : {"MAN-001", "MAN-002"})
        with_text(name).tap("tgl_Seleccion_Descarga");
    tap("btn_Descargar_Seleccion");
    await_count("2/11");
    // Hides MAN-002, yet the button counts 2 below: marking goes by what is downloaded and not by
    // what is in view.
    type("if_Nombre_Archivo", "MAN-001");

    tap("btn_Borrar");
    EXPECT_EQ(read("btn_Borrar_Seleccion"), "Quitar (2)");
    EXPECT_THAT(stored(), ElementsAre("1", "2"));
    tap("btn_Borrar");
    EXPECT_EQ(read("btn_Borrar_Seleccion"), "Quitar (0)");

    // The second tap left nothing marked, so a third marks both again before the removal.
    tap("btn_Borrar");
    tap("btn_Borrar_Seleccion");
    EXPECT_THAT(stored(), ElementsAre("1", "2")) << "before her yes";
    tap("accept_Button");
    EXPECT_THAT(stored(), testing::IsEmpty());
    // The total stays at 11 because only the contents went.
    EXPECT_EQ(read("txt_Complete"), "0/11");
    EXPECT_EQ(state_of("MAN-001"), "Sin descargar");
}

TEST_F(Download_Manager, a_module_with_nothing_to_download_says_so) {
    // Done before the menu opens, so that its entry is worked out with no checklists.
    checklist_db().DeleteAll<DO_CLD_Answer_Header>();
    tap("img_Cloud_Warning");
    EXPECT_EQ(inside("btn_Checklist").read("txt_Complete"), "Nada que descargar");
    // With a total of zero there is neither a percentage nor a tick to show. Documents, with 11
    // still to fetch, keep their count.
    EXPECT_FALSE(inside("btn_Checklist").shows("txt_Complete_Percentage"));
    EXPECT_FALSE(inside("btn_Checklist").shows("img_Complete"));
    EXPECT_EQ(inside("btn_Documentos").read("txt_Complete"), "0/11");
    picture("download-menu-nothing-in-checklists");
    tap("btn_Checklist");
    EXPECT_EQ(read("txt_Complete"), "Nada que descargar");
    EXPECT_TRUE(shows("empty_list"));
}

} // namespace
