#include "core/app_config.h"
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
