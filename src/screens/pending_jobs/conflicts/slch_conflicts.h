#pragma once

#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

struct VDO_Attach_Conflict;
struct VDO_Conflict;
struct VDO_Write_Pending;

/// A refused write of a job: what it changes, and why Maximo refused it. It is corrected in the job editor.
class SLCH_Write_Pending : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_ticketid)
    CONTROL(Label, txt_mode)
    CONTROL(Label, txt_status)
    CONTROL(Label, txt_description)
    CONTROL(Label, txt_location)
    CONTROL(Label, txt_target_start)
    CONTROL(Label, txt_otactual)
    CONTROL(Label, txt_otorigen)
    CONTROL(Label, txt_conflict)
    CONTROL(Button, btn_Edit)
    CONTROL(Button, btn_trash)

    void Set_Data(const std::shared_ptr<VDO_Write_Pending>& row);

    Q_INVOKABLE void Btn_Edit_OnClick();
    Q_INVOKABLE void Btn_Trash_OnClick();

private:
    std::shared_ptr<VDO_Write_Pending> row_;
};

/// A refused write of an attachment. Tapping it opens it for correction.
class SLCH_Attach_Conflict : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Button, btn_Open)
    CONTROL(Label, txt_doc_name)
    CONTROL(Label, txt_doctype)
    CONTROL(Label, txt_mode)
    CONTROL(Label, txt_conflict)
    CONTROL(Button, btn_Row_Trash)

    void Set_Data(const std::shared_ptr<VDO_Attach_Conflict>& row);

    Q_INVOKABLE void Btn_Open_OnClick();
    Q_INVOKABLE void Btn_Row_Trash_OnClick();

private:
    std::shared_ptr<VDO_Attach_Conflict> row_;
};

/// What the write does, in the user's words.
QString mode_of(const VDO_Conflict& conflict);
