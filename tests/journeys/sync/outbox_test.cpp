/*
 * Drives the application through its screens to check that work not yet sent is announced on the
 * home screen, listed in the outbox and taken off that list as it is sent. Both tests take the
 * device offline before they create work, so that it has to wait, and then read the shown texts by
 * the names of their items. The first also goes back online and follows the list until it is
 * empty.
 */
#include "core/app_config.h"
#include "core/data_tools.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "support/journey/field_journey.h"
#include "support/session/test_notes.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Outbox : Field_Journey {};

TEST_F(Outbox, unsent_work_lights_the_alert_and_leaves_the_list_as_it_is_sent) {
    install(Test_Notes::install);
    reach_home();
    EXPECT_EQ(read("txt_Download_Alert"), "Hay documentos e imágenes por descargar");

    device.set_online(false);
    Test_Notes::write("first");
    Test_Notes::write("second");
    open(App_Config::BV_Home);
    EXPECT_EQ(read("txt_Download_Alert"), "Hay trabajo por enviar y archivos por descargar");
    picture("alert");

    tap("img_Cloud_Warning");
    tap("btn_Sending");
    tap_text("Checklists");
    const auto lines = [&] { return read_all("txt_Descripcion_Notificacion"); };
    EXPECT_THAT(lines(), ElementsAre("Por enviar: 2", "- Respuesta de checklist: 2"));
    picture("outbox");

    tap("btn_Summary");
    wait_for_text("2 por enviar");
    tap("close_PopUp");
    wait_for_text("11 por descargar");
    picture("outbox-notice");

    // The fault has to stand before the device is online again: it keeps a request waiting at the
    // server, so the list rests at one entry long enough to be read. After release() the remaining
    // work goes out and the list is empty.
    backend.set_fault(Test_Notes::path, Fault::hold());
    device.set_online(true);
    advance(1min);
    wait_for_text("- Respuesta de checklist: 1");
    wait_until([&] { return backend.held() == 1; });
    backend.release();
    wait_for("empty_list");
    picture("outbox-empty");

    tap("btn_Close");
    EXPECT_EQ(read("txt_Download_Alert"), "Hay documentos e imágenes por descargar");
}

TEST_F(Outbox, a_photo_attached_to_a_job_waits_in_the_header_the_outbox_and_home) {
    reach_home();
    device.set_online(false);
    DO_Attach_Document_Content photo;
    photo.Ownertable = "SR";
    // The photo is tied to its job by Ticketuid, not by the ticket number used to look it up. If
    // that job is not stored, value() throws and the test ends here.
    photo.Ownerid = DAO_Pending::Get_Pending_By_Ticketid("1007").value().Ticketuid;
    photo.Document = "racor.jpg";
    photo.Documentdata = "cGhvdG8=";
    Maximo_Write_Requests_Manager::Create_Attach_Request(photo, {});
    advance(2s);
    draw();
    EXPECT_EQ(read("txt_Download_Alert"), "Hay trabajo por enviar y archivos por descargar");
    EXPECT_EQ(inside("btn_Download_Sending").read("badge"), "1");
    picture("job-photo-waits");

    tap("img_Cloud_Warning");
    tap("btn_Sending");
    tap_text(Data_Tools::Get_Alerta_By_Module(Shared::modules::QOD));
    EXPECT_THAT(read_all("txt_Descripcion_Notificacion"),
                ElementsAre("Por enviar: 1", "- Adjunto de trabajo pendiente: 1"));
    picture("outbox-job-photo");
}
