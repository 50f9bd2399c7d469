#include "core/app_config.h"
#include "core/words.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/demo_checklists/demo_checklists.h"
#include "ui/scenes/navigation.h"

namespace {

/// A technician who reads English goes through the screens of her day, which must read as well as in Spanish.
struct English_Tour : Checklist_Journey {
    English_Tour() {
        reach_home();
        LocalizationManager::SetLang("en_US");
    }
    ~English_Tour() override { LocalizationManager::SetLang("es_ES"); }

    void go_home() {
        Navigation::To_Next_Scene(App_Config::BV_Home);
        wait_for_scene(App_Config::BV_Home);
    }
};

TEST_F(English_Tour, every_screen_of_the_day_reads_in_english) {
    go_home();
    EXPECT_TRUE(shows_text("Settings"));
    picture("english");

    tap("img_Cloud_Warning");
    tap("btn_Documentos");
    picture("english-downloads");
    close_pop_ups();

    open_checklist(Demo::annual);
    wait_for_scene(App_Config::CLD_Campos);
    picture("english");
    IH_PopUp_Row_Handler::Create_Row(stored_row(Demo::earthing));
    draw();
    picture("english-editor");
    close_pop_ups();

    go_home();
    tap("btn_Information");
    wait_for_scene(App_Config::KEL_Documentos);
    picture("english");

    go_home();
    tap("btn_Notification");
    wait_for_scene(App_Config::Notificaciones);
    picture("english");

    go_home();
    tap("btn_Configuration");
    wait_for_scene(App_Config::Configuracion);
    picture("english");
}

} // namespace
