/*
 * Fills the cell of a sent request and answers its two buttons. Set_Data binds the cell to a row
 * and must come before either click, since both handlers read the uid from the row it keeps.
 * Opening goes through the menu's form, while removal goes first to SAT_Work and then to the list.
 */
#include "screens/support/list/slch_sat_closed.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/upload/sat_work.h"
#include "screens/support/list/gh_sat_menu.h"
#include "screens/support/list/sat_cell_texts.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

/// The desk has finished with it, so it may be taken off the device.
bool finished(const QString& status) {
    return status == Shared::Cerrada_Uid || status == Shared::Borrado_Uid || status == Shared::Cancelado_Uid;
}

} // namespace

void SLCH_SAT_Closed::Set_Data(const std::shared_ptr<DO_SAT_Close>& request) {
    request_ = request;
    txt_Fecha.set_text(SAT_Cell_Texts::local_date(request->Date));
    txt_ID.set_text(request->Report_id);
    txt_Nombre.set_text(request->Title);
    txt_Parque.set_text(SAT_Cell_Texts::wind_farm(*request));
    txt_Maquina.set_text(SAT_Cell_Texts::turbine(*request));
    txt_Supervisor.set_text(request->Supervisor);
    txt_Descripcion.set_text(request->Notes);
    // A request without a status skips the query and shows nothing.
    txt_Estado.set_text(request->Status_uid.isEmpty() ? QString()
                                                      : DAO_SAT::Select_SAT_Status_Name(request->Status_uid).toUpper());
    // Set on each call in both directions, so the button does not stay visible from a row shown
    // before.
    btn_Trash.set_visible(finished(request->Status_uid));
}

// The request is read again by its uid, so the form gets what is stored now and not the list's
// copy.
void SLCH_SAT_Closed::btn_Open_OnClick() {
    GH_SAT_Menu::open_form(DAO_SAT::Select_SAT_By_Report_Uid(request_->Report_uid));
}

void SLCH_SAT_Closed::btn_Trash_OnClick() {
    // The answer may come after the list has gone. The uid is therefore copied, and the menu is
    // held by a QPointer that turns null with it: the removal still goes ahead, and only the
    // list's update is skipped.
    Pop_Up_Handler::Create_Yes_No(
        word("txt_Titulo_PopUp_Delete_SAT"), word("txt_Mensaje_PopUp_Delete_SAT"),
        [menu = QPointer(menu_), uid = request_->Report_uid] {
            SAT_Work::remove_sent(uid);
            if (menu)
                menu->Remove_SAT_From_Scroll(uid);
        },
        {}, word("txt_Aceptar_Configuracion"), word("txt_Cancelar_Configuracion"));
}
