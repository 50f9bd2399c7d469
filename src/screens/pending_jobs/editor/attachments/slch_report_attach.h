#pragma once

#include "modules/pending_jobs/rows/attachment_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/lists/slch2.h"

struct VDO_Report_Attach;

/// An attachment of a job: one downloaded, to be downloaded, or a write that Maximo has still to take or has refused.
class SLCH_Report_Attach : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_doc_name)
    CONTROL(Label, txt_create)
    CONTROL(Label, txt_doctype, Control::hidden)
    CONTROL(Button, btn_Download, Control::hidden)
    CONTROL(Button, btn_Open, Control::hidden)
    CONTROL(Button, btn_Row_Trash, Control::hidden)
    CONTROL(Panel, pnl_Not_Saved, Control::hidden)
    CONTROL(Label, txt_Write_State)
    CONTROL(Panel, pnl_Conflict, Control::hidden)
    CONTROL(Button, btn_Conflict)

    void Set_Data(const std::shared_ptr<VDO_Report_Attach>& row);

    Q_INVOKABLE void Btn_Download_OnClick();
    Q_INVOKABLE void Btn_Open_OnClick();
    Q_INVOKABLE void Btn_Row_Trash_OnClick();
    Q_INVOKABLE void Btn_Go_To_Conflictos();

private:
    void show_write(const VDO_Report_Attach& row);
    void show_stored(const VDO_Report_Attach& row);

    std::shared_ptr<VDO_Report_Attach> row_;
    /// What "open" hands over: the row's own content, or the one downloaded for it.
    std::optional<DO_Attach_Document_Content> content_;
};
