/*
 * Binds a cell to its tool's row: the toggle starts from the row's tick and writes changes back to
 * it.
 */
#include "screens/operations/epis/slch_oc_loto_tool.h"

#include "core/app_config.h"
#include "ui/dialogs/ih_image_popup.h"

void SLCH_OC_Loto_Tool::Set_Data(const std::shared_ptr<VDO_OC_Loto_Tool>& row) {
    data = row;
    txt_Loto_Tool.set_text(row->loto_tool_name);
    tgl_Loto_Tool.set_checked(row->selected);
    // A refilled cell must drop the handler that still holds the previous row, or ticks would
    // reach both rows.
    disconnect(&tgl_Loto_Tool, &Toggle::toggled, this, nullptr);
    connect(&tgl_Loto_Tool, &Toggle::toggled, this, [row](bool ticked) { row->selected = ticked; });
    img_Loto_Tool.set_bytes(QByteArray::fromBase64(row->binary));
}

void SLCH_OC_Loto_Tool::Btn_Epi_OnClick() {
    if (data)
        IH_Image_PopUp::Instance_Image_PopUp(data->loto_tool_img_uid, App_Config::DB_Instruction_Binary);
}
