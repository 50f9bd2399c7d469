#pragma once

#include "ui/controls/ih_longpress.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/lists/slch2.h"

struct VDO_Pending;

/// A job in the list. A downloaded job offers the status changes that the user's role allows; a write that waits for
/// Maximo says so instead, and one that Maximo refused leads to the conflicts. A long press shows its details.
class SLCH_Pending : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    SLCH_Pending();

    CONTROL(IH_LongPress, btn_Open)
    CONTROL(Label, txt_job_id)
    CONTROL(Label, txt_description)
    CONTROL(Label, txt_priority)
    CONTROL(Label, txt_hours)
    CONTROL(Label, txt_system_subsystem)
    CONTROL(Label, txt_machine)
    CONTROL(Label, txt_target_start)
    CONTROL(Label, txt_status)
    CONTROL(Button, btn_Realize)
    CONTROL(Button, btn_Dont_Realize)
    CONTROL(Button, btn_Cancel)
    CONTROL(Panel, pnl_Not_Saved, Control::hidden)
    CONTROL(Label, txt_Write_State)
    CONTROL(Panel, pnl_Conflict, Control::hidden)
    CONTROL(Button, btn_Conflict)

    void Set_Data(const std::shared_ptr<VDO_Pending>& row);

    Q_INVOKABLE void Btn_Open_OnClick();
    Q_INVOKABLE void Btn_Realize_OnClick() { swap("RESOLVED"); }
    Q_INVOKABLE void Btn_Dont_Realize_OnClick() { swap("PENDING"); }
    Q_INVOKABLE void Btn_Cancel_OnClick() { swap("CANCEL"); }
    Q_INVOKABLE void Btn_Go_To_Conflictos();

private:
    void Press_Callback(const QString& parameter);
    void swap(const QString& status);

    std::shared_ptr<VDO_Pending> vdo_;
    bool long_pressed_ = false; ///< the finger that showed the details does not also open the job when it lifts
};
