#pragma once

#include "modules/operations/rows/report_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

class GH_OC_Menu;

/// A finished report: when and where it was done, how it ended, and whether the server has all of it. Only then may
/// it be taken off the device.
class SLCH_OC_Sent : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_OC_Sent(GH_OC_Menu* menu) : menu_(menu) {}

    CONTROL(Label, txt_Start_Date)
    CONTROL(Label, txt_Finish_Date)
    CONTROL(Label, txt_Description)
    CONTROL(Label, txt_Sent)
    CONTROL(Label, txt_Deplyment_Machine)
    CONTROL(Label, txt_Realizado)
    CONTROL(Label, txt_Warning, Control::hidden)
    CONTROL(Button, btn_Bin, Control::hidden)

    void Set_Data(const std::shared_ptr<DO_OC_Report_Header>& report);

    Q_INVOKABLE void Btn_Bin_OnClick();

private:
    GH_OC_Menu* menu_;
    std::shared_ptr<DO_OC_Report_Header> data_;
};
