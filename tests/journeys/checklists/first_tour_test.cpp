#include "core/deployment.h"
#include "modules/checklists/queries/dao_cld.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"
#include "sync/binaries/cache_binary.h"

#include <QTemporaryDir>

namespace {

/// Made before the journey's back end, which writes the demo's pictures into it.
struct Demo_Pictures {
    QTemporaryDir folder;
};

/// The first tour of the read-me, on a machine without a camera: the picker stands in for it, with the pictures that
/// the demo ships.
struct First_Tour : Demo_Pictures, Checklist_Journey {
    First_Tour() : Checklist_Journey(Backend_Options{.pictures = folder.path()}) {
        deployment().pictures_folder = folder.path();
        device.camera()->present = false;
        device.pickers()->present = false;
    }
};

TEST_F(First_Tour, the_pictures_downloaded_before_going_offline_and_the_demos_qr_code_answer_the_scan) {
    reach_home();
    // Descargas y envíos › Checklists, while there is a signal.
    tap("btn_Download_Sending");
    tap("btn_Checklist");
    tap("btn_Descargar");
    tap("btn_Descargar_Seleccion");
    wait_until([] { return !Cache_Binary::Is_Any_Repository_In_Progress(); }, "the checklists' pictures");
    EXPECT_TRUE(DAO_CLD::has_all_pictures(Demo::annual.uid));
    tap("btn_Close");

    device.set_online(false);
    open_menu();
    tap_cell(Demo::annual);
    wait_for_scene(App_Config::CLD_Campos);
    IH_PopUp_Row_Handler::Create_Row(stored_row(Demo::pump_serial));
    tap("btn_Scan");
    tap("btn_Choose_Picture");
    EXPECT_EQ(read("txt_Folder"), folder.path()) << "the picker opens where the demo's pictures are";
    EXPECT_TRUE(shows_text("photo.jpg"));
    picture("demo-pictures");
    tap_text("pump-serial-number.png");
    tap("btn_Load");
    wait_until([this] { return read("IF_Serial_Number") == Demo::pump_code; }, "the code read from the file");
    tap("btn_Aceptar");
    wait_until([this] { return pop_up_count() == 0; }, "the editor to close");
    EXPECT_EQ(stored_row(Demo::pump_serial).Answer_category_1, "green");
}

} // namespace
