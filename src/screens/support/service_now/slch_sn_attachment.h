#pragma once

#include "modules/support/rows/service_now.h"
#include "ui/lists/slch2.h"

/// A file chosen for the incident, which can be looked at or taken off.
class SLCH_SN_Attachment : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_doc_name)
    CONTROL(Button, btn_View_Attach)
    CONTROL(Button, btn_Row_Trash)

    void Set_Data(const std::shared_ptr<DO_Service_Now_Attachment>& attachment);

    Q_INVOKABLE void btn_View_Attach_OnClick();
    Q_INVOKABLE void btn_Row_Trash_OnClick();

private:
    std::shared_ptr<DO_Service_Now_Attachment> attachment_;
};
