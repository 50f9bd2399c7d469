#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

/// The list of the checklist menu with its total, and the ways on to the pending jobs.
class GH_Checklist_Menu : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of SH_CheckList_Menu")

public:
    GH_Checklist_Menu();

    CONTROL(SLH2, pnl_Scroll)
    CONTROL(Label, txt_Total)
    CONTROL(Button, btn_PendingJob)
    CONTROL(Button, btn_Conflictos)

    void Update_CLD_Answer_Header(const Answer_Headers& lst, bool filtered);
    /// Shows the same checklists as they stand now.
    void Refresh_Checklist_Lst();
    void remove(const QString& header_uid);

    Q_INVOKABLE void Btn_PendingJob_OnClick();
    Q_INVOKABLE void Btn_Go_To_Conflictos();

private:
    void Update_Total_Header_Text();
};
