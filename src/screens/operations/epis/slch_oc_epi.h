#pragma once

#include "modules/operations/rows/view_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/lists/slch2.h"

#include <functional>

/// An item of protective equipment, or a lock-out tool, to tick; once a photo has been checked, whether the detector
/// found it there.
class SLCH_OC_Epi : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Operations/EpiCell.qml";

    /// Whether a photo will be checked for the equipment, which the cells of what it can show then say.
    explicit SLCH_OC_Epi(std::function<bool()> photo_check) : photo_check_(std::move(photo_check)) {}

    CONTROL(Picture, img_Epi)
    CONTROL(Label, txt_Epi)
    CONTROL(Toggle, tgl_Epi)
    CONTROL(Button, btn_Epi)
    CONTROL(Picture, img_Epi_Validation, Control::hidden)
    CONTROL(Label, txt_Epi_Validation, Control::hidden)

    void Set_Data(const std::shared_ptr<VDO_OC_Epi>& row);

    Q_INVOKABLE void Btn_Epi_OnClick();

    /// What the detector said of it: shown, and kept in the row.
    void ChangeDetectedStatus(bool found);

private:
    void show_detection();

    std::function<bool()> photo_check_;
    std::shared_ptr<VDO_OC_Epi> data;
};
