#pragma once

#include "ui/controls/button.h"
#include "ui/scenes/handler.h"

/// The other screens that can be visited from an open checklist. One that is not installed is disabled.
class Checklist_Jumps : public Handler {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Menu_Container";

    CONTROL(Button, btn_New_Pending_Job)
    CONTROL(Button, btn_Pending_Jobs)
    CONTROL(Button, btn_Operaciones_Criticas)
    CONTROL(Button, btn_Conflict_Manager)

    Q_INVOKABLE void Btn_NewPendignJob_OnClick();
    Q_INVOKABLE void Btn_Go_To_Pending_Jobs();
    Q_INVOKABLE void Btn_Go_To_Operaciones_Criticas();
    Q_INVOKABLE void Btn_Go_To_Conflict_Manager();

private:
    void Start() override;
};
