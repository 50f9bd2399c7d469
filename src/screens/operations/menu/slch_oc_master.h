#pragma once

#include "modules/operations/rows/template_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/lists/slch2.h"

class GH_OC_Menu;

/// A template from which a report is begun, with its document, its change notes and its steps.
class SLCH_OC_Master : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_OC_Master(GH_OC_Menu*) {}

    CONTROL(Button, btn_Master)
    CONTROL(Label, txt_Maneuver)
    CONTROL(Label, txt_Version)
    CONTROL(Label, txt_Document)
    /// While its pictures are not all on the device.
    CONTROL(Panel, img_Cloud, Control::hidden)
    CONTROL(Button, btn_Document)
    CONTROL(Button, btn_Information)
    CONTROL(Button, btn_Steps)

    void Set_Data(const std::shared_ptr<DO_OC_Template_Header>& header);
    /// Of the template shown.
    QString template_header_uid() const { return data_ ? data_->template_header_uid : QString(); }

    Q_INVOKABLE void Btn_Master_OnClick();
    Q_INVOKABLE void Btn_Document_OnClick();
    Q_INVOKABLE void Btn_Information_OnClick();
    Q_INVOKABLE void Btn_Steps_OnClick();

private:
    std::shared_ptr<DO_OC_Template_Header> data_;
};
