/*
 * Declares the menu row that holds one checklist header and its controls. The list fills it
 * through Set_Data(), and QML reports taps through the invokable methods, which act on the stored
 * header.
 */
#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/progress.h"
#include "ui/lists/slch2.h"

class GH_Checklist_Menu;

/// A checklist in the menu: it is opened, downloaded, closed or suspended from here.
class SLCH_CLD_Answer_Header : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    // The menu is not owned and has to outlive the row.
    explicit SLCH_CLD_Answer_Header(GH_Checklist_Menu* menu) : menu_(menu) {}

    CONTROL(Label, txt_Id)
    CONTROL(Label, txt_CheckList_Date)
    CONTROL(Label, txt_CheckList_Name)
    CONTROL(Label, txt_CheckList_Version)
    CONTROL(Label, txt_CheckList_Machine)
    CONTROL(Label, txt_CheckList_Park)
    CONTROL(Label, txt_Checklist_Percentage)
    CONTROL(Progress, sld_Percentage)
    CONTROL(Panel, pnl_Downloading)
    CONTROL(Button, btn_Close_CheckList)
    CONTROL(Button, btn_Delete_CheckList)
    CONTROL(Button, btn_Synchronization)

    void Set_Data(const std::shared_ptr<DO_CLD_Answer_Header>& header);

    // QML calls these four by name, so a rename has to be made in the cell's QML as well.
    Q_INVOKABLE void Btn_Cell_OnClick();
    Q_INVOKABLE void btn_CLD_Elements_Synchronization_OnClick();
    Q_INVOKABLE void btn_CloseCheckList_OnClick();
    Q_INVOKABLE void btn_DeleteCheckList_OnClick();

private:
    void show_progress();

    GH_Checklist_Menu* menu_;
    // Null until the first Set_Data().
    std::shared_ptr<DO_CLD_Answer_Header> data_;
    // Whether answer rows are stored for this checklist. It decides whether a tap opens it and
    // whether its percentage counts.
    bool has_rows_ = false;
};
