#pragma once

#include "modules/pending_jobs/views/vdo_conflict.h"
#include "ui/controls/button.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/scenes/handler.h"

#include <QPointer>

class IH_New_Attach;

/// A refused attachment, to be renamed, given another file and sent again, or, for a delete, tried again. It works on a
/// copy: nothing is stored until it is sent.
class IH_Edit_Attach_Conflict : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the conflicts")

public:
    static constexpr const char* path = "Prefabs/Conflict_Editors/pnl_Edit_Attach_Conflict_Manager";

    /// `on_sent` runs once the write has been sent again, or found gone.
    static void open(const VDO_Attach_Conflict& conflict, std::function<void()> on_sent);

    CONTROL(Label, txt_Conflict_Mode)
    CONTROL(Label, IF_Attachment_Refering, Control::hidden)
    CONTROL(Input, IF_docname)
    CONTROL(Label, txt_Attach_Name_Error, Control::hidden)
    CONTROL(Label, IF_conflict)
    CONTROL(Label, txt_Not_Downloaded, Control::hidden)
    CONTROL(Button, btn_Open)
    CONTROL(Button, btn_new_doc)
    CONTROL(Button, btn_Save)
    CONTROL(Button, btn_Delete_Retry, Control::hidden)
    CONTROL(Button, btn_Cancel)

    Q_INVOKABLE void Btn_Accept_OnClick();
    Q_INVOKABLE void Btn_Cancel_OnClick() { Destroy(); }
    Q_INVOKABLE void Btn_ReAdd_Attachment();
    Q_INVOKABLE void Btn_Open_OnClick();

private:
    void load();

    VDO_Attach_Conflict loaded_;
    std::optional<QByteArray> new_content_;
    std::function<void()> on_sent_;
    QPointer<IH_New_Attach> new_attachment_;
};
