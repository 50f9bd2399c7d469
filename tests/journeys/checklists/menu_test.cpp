#include "core/app_config.h"
#include "support/checklist_journey/checklist_journey.h"

namespace {

struct Checklist_Menu : Checklist_Journey {};

TEST_F(Checklist_Menu, a_checklist_is_opened_and_left) {
    open_menu();
    picture("list");
    open_checklist(Demo::annual);
    picture("open");
    tap("btn_Cerrar_Checklist");
    wait_for_scene(App_Config::CLD_Menu);
    open_checklist(Demo::blades);
}

} // namespace
