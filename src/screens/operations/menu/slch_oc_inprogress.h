#pragma once

#include "modules/operations/rows/view_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

class GH_OC_Menu;

/// A report in progress, or a finished one whose work order was refused: taken up again where it stands, or given
/// up.
class SLCH_OC_InProgress : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_OC_InProgress(GH_OC_Menu* menu) : menu_(menu) {}

    CONTROL(Button, btn_InProgress)
    CONTROL(Label, txt_Maneuver)
    CONTROL(Label, txt_Date)
    CONTROL(Label, txt_Deployment)
    CONTROL(Label, txt_Steps_Completed)
    CONTROL(Label, txt_Status)
    CONTROL(Label, txt_Machine)
    CONTROL(Button, btn_Bin)

    void Set_Data(const std::shared_ptr<VDO_OC_Report_Header>& report);
    /// Of the report shown.
    QString report_header_uid() const { return data_ ? data_->report_header_uid : QString(); }

    Q_INVOKABLE void Btn_InProgress_OnClick();
    Q_INVOKABLE void Btn_Bin_OnClick();

private:
    GH_OC_Menu* menu_;
    std::shared_ptr<VDO_OC_Report_Header> data_;
};
