/*
 * Declares the list cell that shares its tool's row with the list, so a tick made in the cell is
 * kept in the row itself.
 */
#pragma once

#include "modules/operations/rows/view_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/lists/slch2.h"

/// A lock-out tool to tick, with its picture.
class SLCH_OC_Loto_Tool : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Operations/LotoToolCell.qml";

    CONTROL(Picture, img_Loto_Tool)
    CONTROL(Label, txt_Loto_Tool)
    CONTROL(Toggle, tgl_Loto_Tool)
    CONTROL(Button, btn_Loto_Tool)

    void Set_Data(const std::shared_ptr<VDO_OC_Loto_Tool>& row);

    Q_INVOKABLE void Btn_Epi_OnClick();

private:
    // Null until the first Set_Data, which is why the click checks it.
    std::shared_ptr<VDO_OC_Loto_Tool> data;
};
