#pragma once

#include "screens/operations/information/information_rules.h"
#include "ui/controls/button.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/scenes/handler.h"

class Item_Filter_Manager;

/// The fields of the creation form: when and by whom, the role, the colleagues, the work order, and the error line.
class GH_OC_Information : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the creation scene")

public:
    CONTROL(Input, if_OC_Accomplishment_Date)
    CONTROL(Input, if_OC_User)
    CONTROL(Input, if_OC_Rol)
    CONTROL(Input, if_OC_Work_Order)
    CONTROL(Button, if_OC_Operator)
    CONTROL(Button, if_OC_Supervisor)
    CONTROL(Label, txt_OC_Error, Control::hidden)

    /// Now, the user and the role; no work order for a full-service user.
    void Default_Values();
    /// Frames in red what the form lacks, and in white what it has. Gives the first that it frames in red, in the
    /// order of the form, if any.
    Control* Set_OC_Fields_Colors(const OC_Information_Rules::Missing& missing, Item_Filter_Manager& structure);
    void Activate_Error(bool shown);

    /// The accomplishment as last shown.
    const QString& dateTime_Now() const { return dateTime_Now_; }

private:
    QString dateTime_Now_;
};
