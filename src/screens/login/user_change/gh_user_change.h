#pragma once

#include "net/unsent/do_send_pending.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/slh2.h"

/// A module that still has work of the previous user to send.
class SLCH_User_Change_Module : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_alerta)
    CONTROL(Label, txt_description)

    void Set_Data(const std::shared_ptr<DO_Send_Pending>& row) { SLCH2::Set_Data(*row); }
};

/// The panel that shows a change of user sending the previous user's work, and asks what to do when it gets stuck.
class GH_User_Change : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr char path[] = "00_Prefabs/pnl_User_Change_Send_Pending";

    GH_User_Change();

    static void Init_User_Change();

    CONTROL(Label, txt_Explanation)
    CONTROL(Progress, bar_Progress)
    CONTROL(SLH2, lst_Notification)

private:
    void Update_Progress_Done();
    void Init_PopUp();
    void Finish_Progress_Done();

    Dialog question_;
};
