/*
 * Fills one cell of the equipment list and keeps it in step with its row. Set_Data shares
 * ownership of the row, ticks and detector results are written into it, and show_detection draws
 * the validation part from what the row holds, so the state survives a refill of the cell.
 */
#include "screens/operations/epis/slch_oc_epi.h"

#include "core/app_config.h"
#include "core/words.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/theme/theme.h"

void SLCH_OC_Epi::Set_Data(const std::shared_ptr<VDO_OC_Epi>& row) {
    data = row;
    txt_Epi.set_text(row->epi_description);
    tgl_Epi.set_checked(row->selected);
    // The earlier handler holds the row of the previous call. Left connected, a later tick would
    // be written to that row as well as to the new one.
    disconnect(&tgl_Epi, &Toggle::toggled, this, nullptr);
    connect(&tgl_Epi, &Toggle::toggled, this, [row](bool ticked) { row->selected = ticked; });
    img_Epi.set_bytes(QByteArray::fromBase64(row->binary));
    tgl_Epi.show();
    show_detection();
}

void SLCH_OC_Epi::Btn_Epi_OnClick() {
    if (data)
        IH_Image_PopUp::Instance_Image_PopUp(data->epi_img_uid, App_Config::DB_Instruction_Binary);
}

void SLCH_OC_Epi::ChangeDetectedStatus(bool found) {
    if (!data)
        return;
    data->detection_Status = found ? 1 : 2;
    show_detection();
}

// Reads the row unchecked: Set_Data assigns it first, and ChangeDetectedStatus returns early
// without one. Status 1 is found and 2 is not found; other values count as no result yet.
void SLCH_OC_Epi::show_detection() {
    const int status = data->detection_Status;
    if (status == 1 || status == 2) {
        txt_Epi_Validation.hide();
        img_Epi_Validation.set_symbol(status == 1 ? "check_circle" : "cancel");
        img_Epi_Validation.set_colour(status == 1 ? Theme::success : Theme::accent);
        img_Epi_Validation.set_text(word(status == 1 ? "txt_Epi_Found" : "txt_Epi_Not_Found"));
        img_Epi_Validation.show();
        return;
    }
    // Before the photo, those that it will be checked on say so.
    const bool on_photo = data->detectable && photo_check_ && photo_check_();
    img_Epi_Validation.hide();
    txt_Epi_Validation.set_text(on_photo ? word("txt_Epi_On_Photo") : QString());
    txt_Epi_Validation.set_visible(on_photo);
}
