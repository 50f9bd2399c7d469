/*
 * Plays the read-me's tour through the app's own screens, finding buttons by their visible words
 * and saving a picture at each stage. First_Tour joins a folder of demo pictures to the checklist
 * journey, whose back end and device the tests steer. Each test starts with download_everything,
 * which signs a user in and fills the device, so what follows can also run without a signal.
 * Results are read from three places: the screen, the rows stored on the device and the rows that
 * reached the back end. Tests that go offline do so after that download, since the later steps
 * rely on what it stored.
 */
#include "core/app_config.h"
#include "core/deployment.h"
#include "core/shared.h"
#include "core/words.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/checklists/queries/dao_cld.h"
#include "net/endpoints.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "screens/operations/print/printer.h"
#include "screens/shell/waiting_work.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/device/stand_in_printer.h"
#include "sync/binaries/cache_binary.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

using App_Config::BV_Home;
using App_Config::CLD_Campos;

/// Made before the journey's back end, which writes the demo's pictures into it.
struct Demo_Pictures {
    // Deleted from the disk with the fixture, so a test that needs one of its files must use it
    // before it ends.
    QTemporaryDir folder;
};

/// The first tour of the read-me, followed word by word: `./run --fresh` opens a tablet's window for Lucía (a phone's
/// with `--phone`), on a machine without a camera, where the picker stands in for it with the pictures that the demo
/// ships. What the read-me names in bold is tapped by those very words. The read-me's pictures are taken here.
struct First_Tour : Demo_Pictures, Checklist_Journey {
    // C++ builds bases in the order they are listed, so the folder exists when its path is handed
    // to the back end, and it outlives the journey on the way down. Swapping the two bases would
    // read the path of a folder not yet made.
    First_Tour() : Checklist_Journey(Backend_Options{.pictures = folder.path()}) {
        // The app is pointed at the folder that the back end fills, which is why the tests expect
        // txt_Folder to show this very path when the picker opens.
        deployment().pictures_folder = folder.path();
        device.camera()->present = false;
        device.pickers()->present = false;
    }

    /// The checklist's cell of a question, which it taps on.
    Screen_Area question(const QString& uid) { return page().inside("cell " + uid); }

    /// Steps 1 and 2: the wind farms, the first download, the communications, and every file that the tour opens.
    void download_everything(const Test_User& user = Users::lucia) {
        // Leaves the app on the home scene with its dialogs closed. The sites are chosen first
        // because the downloads that follow depend on them.
        sign_in(user);
        await_sites();
        tap_text("Todas");
        tap_text("Aceptar");
        tap_text("Aceptar");
        await_download();
        wait_for_text("Descarga completada");
        picture("tour-downloaded-first");
        tap_text("Cerrar");
        tap_text("Ver notificaciones");
        picture("tour-notifications");
        tap_text("Volver");
        wait_for_scene(BV_Home);

        // The five kinds share one routine: open the tab, mark everything, download, wait, go back
        // to the list of kinds.
        tap_text("Descargas y envíos");
        for (const QString tab :
             {"Checklists", "Documentos", "Plantillas de operaciones", "Notificaciones", "Operaciones en curso"}) {
            // The tab's words do three jobs: what to tap, the name of the wait if it times out,
            // and the picture's name.
            tap_text(tab);
            tap_text("Marcar todo");
            // One of her tabs may have nothing of hers to download.
            if (dialog().is_enabled("btn_Descargar_Seleccion"))
                tap_text("Descargar");
            // Waits for the cache to be idle rather than for a text on the screen. If the button
            // was disabled and nothing was started, this can hold at once.
            wait_until([] { return !Cache_Binary::Is_Any_Repository_In_Progress(); }, tab);
            // The first four letters name the picture: "Documentos" gives "tour-downloaded-docu".
            // A new tab must differ from the others within those letters, or both would use one
            // name.
            picture("tour-downloaded-" + tab.left(4).toLower());
            tap_text("Volver");
        }
        // Asked of the database, not of the screen: a checklist with missing pictures refuses to
        // open, and the first test opens this one offline.
        EXPECT_TRUE(DAO_CLD::has_all_pictures(Demo::annual.uid));
        picture("tour-transfers");
        tap("btn_Close");
        // Drawn again after the dialog closes, so that the check below reads the header in its
        // present state.
        draw();
        EXPECT_FALSE(shows("txt_Download_Alert")) << "nothing left to download: " << read("txt_Download_Alert");
        picture("tour-all-downloaded");
    }

    /// The demo's picture of that name, chosen where a camera would take it.
    void pick(const QString& name) {
        // Expects the button that offers a picture to be on view already. The first test makes
        // these taps by hand where it has to look at the picker's folder in between.
        tap_text("Elegir una imagen");
        tap_text(name);
        tap_text("Elegir");
    }

    /// The stand-in launcher, as the read-me runs it, with a settings file that points at the journey's back end.
    void run_launcher(const QStringList& words) {
        // Static, so every call in this process shares one settings folder, which goes when the
        // process ends.
        static const QTemporaryDir suite;
        const QString settings = suite.filePath("torvale.ini");
        // The link /proc/self/exe leads to the running test program, so the launcher is looked for
        // beside it, whatever the working directory. This relies on Linux and on both programs
        // being built into the same folder.
        const QString program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("torvale-launcher");
        for (const QStringList& command :
             {QStringList{"set-up", backend.address(), backend.where().certificate_file}, words}) {
            // Two runs, in this order: "set-up" gets the back end's address and certificate, then
            // the caller's words run with the same settings file. A fresh process serves each.
            QProcess launcher;
            // The launcher's own output goes to the test's log, where it helps to explain a failed
            // exit code.
            launcher.setProcessChannelMode(QProcess::ForwardedChannels);
            launcher.start(program, QStringList{"--settings", settings} + command);
            // False after thirty seconds, and also when the program could not be started. An
            // ASSERT leaves this function only, so the calling test carries on to its next step
            // with the failure recorded.
            ASSERT_TRUE(launcher.waitForFinished(30'000)) << command.join(' ').toStdString();
            ASSERT_EQ(launcher.exitCode(), 0) << command.join(' ').toStdString();
        }
    }
};

// Covers the whole life of a checklist: answered, given a red answer with its job, closed offline,
// seen waiting in the outbox and sent once the signal is back.
TEST_F(First_Tour, followed_word_by_word_answers_every_question_of_the_first_checklist_offline) {
    download_everything();

    // Offline, the annual service of A-07.
    device.set_online(false);
    tap_text("CHECKLIST");
    wait_for_scene(App_Config::CLD_Menu);
    picture("tour-checklists");
    page().with_text("A-07").tap_text("Preventivo anual - 12 meses");
    wait_for_scene(CLD_Campos);
    picture("tour-questions");
    // The sections open folded, so each title is tapped to bring its questions onto the page
    // before any of them is answered.
    for (const QString title : {"Torre y cimentación", "Multiplicadora", "Generador", "Rotor"})
        tap_text(title);

    // Each question with the button on its row, as the demo's answers fit it.
    const auto check = [this](const QString& uid) { question(uid).tap("btn_Quick_Answer"); };
    // For questions whose quick button opens a box for a value. Decimals are typed with a comma,
    // as in "3,2", because the tour runs in Spanish.
    const auto write = [this](const QString& uid, const QString& value) {
        question(uid).tap("btn_Quick_Answer");
        type("if_Value", value);
        tap("btn_Accept");
    };
    check(Demo::pedestal);
    check(Demo::door);
    write(Demo::earthing, "3,2");
    // Answered by choosing from a list, so neither of the two helpers fits.
    question(Demo::bolt_size).tap("btn_Quick_Answer");
    tap_text("M36");
    write(Demo::bolt_torque, "2800");
    write(Demo::bolt_thread, "8");
    check(Demo::annual.row("1.2.2.1"));
    check(Demo::lifeline);
    check(Demo::annual.row("1.3.2"));
    write(Demo::oil_pressure, "3,2");
    check(Demo::air_filter);

    question(Demo::pump_serial).tap_text("Escanear");
    tap_text("Elegir una imagen");
    EXPECT_EQ(read("txt_Folder"), folder.path()) << "the picker opens where the demo's pictures are";
    EXPECT_TRUE(shows_text("photo.jpg"));
    picture("demo-pictures");
    tap_text("pump-serial-number.png");
    tap_text("Elegir");
    // Reading the code takes time after the file is chosen, so the test polls the stored row until
    // the answer turns green and only then compares its value.
    wait_until([] { return stored_row(Demo::pump_serial).Answer_category_1 == "green"; },
               "the code read from the file");
    EXPECT_EQ(stored_row(Demo::pump_serial).Answer_value_1, "OK") << "the code that the question expects";

    question(Demo::oil_change).tap("btn_Quick_Answer");
    tap("date 12");
    tap("btn_Accept_Date");
    check(Demo::brake_disc);
    write(Demo::alignment, "0,040");
    check(Demo::brake_pads);
    write(Demo::brush_length, "40");
    check(Demo::slip_rings);
    check(Demo::bearing_noise);
    write(Demo::grease_batch, "Lote 2291-B");
    check(Demo::blade_seals);
    write(Demo::annual.row("4.3"), "100");

    // One red answer, and its pending job with the demo's photo.
    question(Demo::oil_leaks).tap("btn_Respuesta");
    tap_text("NO OK");
    tap_text("Nuevo trabajo");
    dialog().tap_text("Nuevo trabajo");
    dialog().tap_text("111 Fuga de aceite");
    wait_for_scene(App_Config::Pending_Job_OT);
    // The material numbers are collected once, before the first quantity is typed, so changes to
    // the page while typing do not disturb the loop. Each material gets a quantity of 1.
    for (const QString& itemnum : page().read_all("txt_Material_Itemnum"))
        page().inside("slh_Materials").with_text(itemnum).enter("IF_Qty", "1");
    tap_text("Adjuntos");
    tap_text("Nuevo documento");
    tap_text("Hacer una foto");
    tap_text("Elegir una imagen");
    tap_text("photo.jpg");
    tap_text("Elegir");
    // The preview must be there before the photo is attached.
    wait_for("img_Muestra");
    tap_text("Adjuntar");
    draw();
    // Only the extension is checked, so the attachment may be listed under a name other than
    // "photo.jpg".
    EXPECT_TRUE(page().shows_text(".jpg"));
    picture("tour-job-photo");
    tap_text("Guardar");
    wait_for_scene(CLD_Campos);
    picture("tour-row-with-its-job");
    tap_text("Aceptar");
    // Saving the job returns to the questions with the answer still to be accepted, so the stored
    // row is awaited only after that tap.
    wait_until([] { return stored_row(Demo::oil_leaks).Answer_category_1 == "red"; }, "the red answer");
    // Reaches 100 % only if the answers above cover the checklist. A question added to the demo's
    // annual service needs its answer here too, or this wait runs out.
    wait_until([this] { return page().read("btn_Statistics") == "100 %"; }, "every question answered");
    picture("tour-answered");

    // The close: this checklist asks for no signature.
    // A phone's bar says it short.
    tap_text(first_size == phone ? "Cerrar" : "Cerrar checklist");
    wait_for_text("Has completado todas las preguntas.");
    picture("tour-close");
    tap_text("Aceptar");
    wait_for_scene(App_Config::CLD_Menu);
    // Still offline: the header is already closed on the device while the work counts as waiting
    // to be sent. The two checks together show that closing does not need a signal.
    EXPECT_EQ(stored_header(Demo::annual).Answer_header_status_uid, Shared::Answer_Header_Status_Uid_Cerrado);
    EXPECT_TRUE(Waiting_Work::Is_Pending_Anything());
    if (first_size == tablet) // a phone's header shows its sign alone
        EXPECT_EQ(read("txt_Download_Alert"), "Hay trabajo por enviar");
    picture("tour-closed");
    tap("btn_Return");
    wait_for_scene(BV_Home);
    tap_text("Descargas y envíos");
    tap_text("Envíos");
    for (const QString kind : {"Checklists", "Trabajos pendientes"})
        EXPECT_TRUE(dialog().shows_text(kind)) << kind;
    picture("tour-outbox");
    tap("btn_Close");

    // Her jobs at A-07.
    tap_text("CHECKLIST");
    wait_for_scene(App_Config::CLD_Menu);
    tap_text("Trabajos pendientes");
    wait_for_scene(App_Config::Pending_Jobs_List);
    EXPECT_TRUE(page()
                    .with_text("Aura 90, Multiplicadora, Fuga de aceite")
                    .shows_text("Creación pendiente de enviar a Maximo"));
    picture("tour-jobs");

    // Back online, what waits goes by itself.
    device.set_online(true);
    // Nothing is tapped between the return of the signal and the empty outbox, so a sending that
    // needed the user's hand would time out here.
    advance(6s);
    drain();
    wait_until([] { return !Waiting_Work::Is_Pending_Anything(); }, "the outbox, empty");
    advance(2s);
    draw();
    EXPECT_FALSE(shows("txt_Download_Alert")) << read("txt_Download_Alert");
    EXPECT_FALSE(backend.rows("pending_jobs").empty());
    picture("tour-sent");
}

// The signal is cut before the alert is opened, so the PDF can only come from what the download
// stored.
TEST_F(First_Tour, the_safety_alerts_pdf_opens_offline_after_the_download_step) {
    download_everything();
    device.set_online(false);
    tap_text("Notificaciones");
    wait_for_scene(App_Config::Notificaciones);
    page().with_text("Alerta de seguridad").tap("btn_PDF");
    wait_until([this] { return shows("txt_Title"); }, "the PDF");
    EXPECT_EQ(read("txt_Title"), "Alerta de seguridad sobre líneas de vida.pdf");
    picture("tour-alert-pdf");
    tap("btn_Close");
}

// Follows one change through refusal and recovery: marked as done, refused, put off, found in the
// list of conflicts, opened, saved again and accepted by the back end.
TEST_F(First_Tour, maximo_refuses_her_next_change_when_told_and_takes_it_once_she_sends_it_again) {
    download_everything();
    tap_text("CHECKLIST");
    wait_for_scene(App_Config::CLD_Menu);
    tap_text("Trabajos pendientes");
    wait_for_scene(App_Config::Pending_Jobs_List);
    // Run after the download and just before the change, because the refusal is meant for the next
    // change that is sent.
    run_launcher({"maximo-refuses"});
    const QString job = "Escobillas de fase cerca del límite de desgaste";
    page().with_text(job).tap_text("Realizado");
    picture("tour-job-done");
    tap_text("Aceptar");
    wait_for_text("Maximo ha rechazado un cambio");
    picture("tour-refused");
    tap_text("Más tarde");
    tap_text("Gestor de conflictos");
    wait_for_scene(App_Config::Pending_Conflict_List);
    EXPECT_TRUE(
        page().with_text(job).shows_text("BMXAA4129E - El trabajo ha cambiado en Maximo desde que se descargó"));
    picture("tour-conflict");
    page().with_text(job).tap("btn_Edit");
    wait_for_scene(App_Config::Pending_Job_OT);
    picture("tour-conflict-opened");
    // Saved without editing any field: saving alone sends the change again, and the back end's row
    // then reads RESOLVED.
    tap_text("Guardar");
    wait_until(
        [this, job] { return backend.row("pending_jobs", "description", job.toStdString())["status"] == "RESOLVED"; },
        "the change, sent again");
    draw();
    picture("tour-conflict-sent");
    tap_text("Volver");
    wait_for_scene(App_Config::Pending_Conflict_List);
    EXPECT_FALSE(page().shows("txt_conflict"));
    picture("tour-conflict-gone");
}

// The picker is reached from a form that takes documents, not only pictures, and must open in the
// same folder. "Adjuntar" is tapped twice: once to open the dialog and once to attach the chosen
// file.
TEST_F(First_Tour, the_incident_form_finds_the_demos_document_where_its_pictures_are) {
    download_everything();
    tap_text("Configuración");
    tap_text("Comunicar una incidencia");
    wait_for_scene(App_Config::Service_Now);
    enter("Short_Description", "La tableta no envía los checklists");
    enter("Description", "Desde ayer por la tarde los checklists cerrados se quedan en Envíos.");
    tap_text("Adjuntar");
    tap_text("Buscar un archivo");
    EXPECT_EQ(read("txt_Folder"), folder.path()) << "the picker opens where the demo's files are";
    picture("tour-incident-picker");
    tap_text("report.pdf");
    tap_text("Elegir");
    tap_text("Adjuntar");
    wait_until([this] { return page().shows_text("report.pdf"); }, "the file, attached");
    picture("tour-incident-file");
}

// Walks a lock-out from its form to the printed label: people and turbine, equipment with a photo,
// the missing item justified, two steps photographed, then the print.
TEST_F(First_Tour, a_pilot_shows_the_demos_equipment_to_the_detector_and_does_the_steps_of_the_lock_out) {
    download_everything(Users::sofia);
    tap_text("Operaciones críticas");
    wait_for_scene(App_Config::OC_Menu);
    close_pop_ups();
    draw();
    tap_text("Consignación de media tensión");
    wait_for_scene(App_Config::OC_Information);

    // The form: the turbine, her colleagues and a work order.
    tap("Btn_Parque");
    tap_text("Alto del Viento");
    tap("Btn_Maquina");
    tap_text("A-07");
    tap("if_OC_Operator");
    dialog().type("if_Code", "smarin");
    dialog().tap_text("SMARIN");
    tap("if_OC_Supervisor");
    dialog().type("if_Code", "enavarro");
    dialog().tap_text("ENAVARRO");
    type("if_OC_Work_Order", "4200001");
    picture("tour-form");
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Epis);
    // The names ticked below are read from this list, so it has to be complete first.
    wait_until([] { return !SH_OC_Epi::Instance()->is_loading(); }, "the equipment listed");

    // Her equipment ticked, and the demo's photo of it: the detector finds the helmet and the gloves.
    for (const QString& name : Lock_Out_Moves::listed_items())
        tap_text(name);
    picture("tour-ticked");
    tap("btn_Continue");
    dialog().tap("accept_Button");
    pick("equipment.jpg");
    wait_until(
        [this] {
            // The clock is moved on by half a second at every poll, so the analysis can progress
            // while the test waits. Both conditions are needed: the analysis over, and its result
            // on view as a pop-up.
            advance(500ms);
            return !SH_OC_Epi::Instance()->is_analysing() && pop_up_count() > 0;
        },
        "the end of the analysis");
    EXPECT_TRUE(dialog().shows_text("Arnés anticaídas")) << "the harness, not seen";
    picture("tour-equipment-photo");
    // The harness was ticked but not found in the photo. Giving a reason of the "not detected"
    // kind lets the operation go on to its steps.
    Lock_Out_Moves::justify(*this, word("txt_Justification_Type_Not_Detected"), "El arnés queda bajo la chaqueta");
    wait_for_scene(App_Config::OC_Pasos);

    // Each step with its photo; the second shows the template's own picture, as the download brought it.
    const auto photograph_step = [this] {
        // The step is verified before its photo is taken, and the thumbnail is awaited so that the
        // next tap finds the step finished.
        tap("tgl_OC_Verify");
        tap("btn_OC_Photo");
        pick("photo.jpg");
        wait_for("img_Btn_Photo");
    };
    photograph_step();
    tap("btn_OC_Next");
    advance(200ms);
    photograph_step();
    picture("tour-step");

    // The label, to the printer within reach.
    tap("btn_Print");
    dialog().tap("accept_Button");
    advance(1s);
    wait_until([] { return !Printer::is_printing(); }, "the end of the print");
    draw();
    const Stand_In_Printer& printer = device.printer_ports();
    // An ASSERT, because the first label is used below and an empty list would have none.
    ASSERT_FALSE(printer.labels.empty());
    // Hides the fixture's folder of the same name from here to the end of the test. The directory
    // must already exist, since QSaveFile creates the file but not its path.
    const QDir folder(QDir(QUrl(url_of("..")).toLocalFile()).filePath("build/screens"));
    // Either size's run prints the same label, maybe at the same time.
    QSaveFile label(folder.filePath("First-tour-label-printed.png"));
    // Each part runs only if the one before succeeded. The image goes to a temporary file, and
    // commit puts it under the final name in one move, so a run beside this one does not meet half
    // a picture.
    EXPECT_TRUE(label.open(QIODevice::WriteOnly) && printer.labels[0].save(&label, "PNG") && label.commit());
    picture("tour-printed");
}

// The answer is read in the request's own scene, after opening it from the list.
TEST_F(First_Tour, a_sent_request_shows_the_technical_services_answer) {
    download_everything();
    tap_text("SAT");
    wait_for_scene(App_Config::SAT_Menu);
    picture("tour-sent");
    tap_text("SOLICITUD DE CIERRE");
    wait_for_scene(App_Config::SAT_Campos);
    EXPECT_TRUE(page().shows_text("Respuesta del servicio técnico"));
    picture("tour-answered");
}

// Checks no values of its own: it fails if a button or a scene cannot be reached.
TEST_F(First_Tour, the_documents_of_her_turbines_and_the_settings) {
    download_everything();
    tap_text("Información");
    wait_for_scene(App_Config::KEL_Documentos);
    close_pop_ups();
    draw();
    picture("tour-documents");
    tap("btn_Return");
    wait_for_scene(BV_Home);
    tap_text("Configuración");
    wait_for_scene(App_Config::Configuracion);
    picture("tour-settings");
}

// The order matters: the change is made offline so that it waits, the hold is set before the
// signal returns so that the sending stops halfway, and only then does the second user sign in.
TEST_F(First_Tour, another_technician_takes_the_device_once_what_lucia_left_unsent_has_gone) {
    download_everything();
    tap_text("CHECKLIST");
    wait_for_scene(App_Config::CLD_Menu);
    tap_text("Trabajos pendientes");
    wait_for_scene(App_Config::Pending_Jobs_List);
    // Her change waits for a signal when Marcos signs in, and is held on its way while the change of user is seen.
    device.set_online(false);
    page().with_text("Escobillas de fase cerca del límite de desgaste").tap_text("Realizado");
    tap_text("Aceptar");
    // Holds one request to modify a job until release is called. Without it the change could be
    // sent before the message about sending is seen.
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY, Fault::hold().times(1));
    device.set_online(true);
    resume_as(Users::marcos);
    wait_until(
        [this] {
            advance(1s);
            // The count is tested first, so the dialog is asked for its text only when there is
            // one.
            return pop_up_count() > 0 && dialog().shows_text(Users::lucia.alias);
        },
        "the change of user");
    picture("tour-change-user");
    dialog().tap("accept_Button");
    wait_for_text("Enviando el trabajo pendiente de " + Users::lucia.alias);
    picture("tour-sending-lucias-work");
    backend.release();
    // With the first user's work gone, the second one lands on the choice of sites, and the back
    // end's row shows that the change arrived and was not dropped.
    EXPECT_EQ(await_login(), After_Login::site_selection);
    EXPECT_EQ(backend.row("pending_jobs", "description", "Escobillas de fase cerca del límite de desgaste")["status"],
              "RESOLVED");
}

} // namespace
