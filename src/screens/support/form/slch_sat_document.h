#pragma once

#include "modules/support/rows/do_sat.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

class IH_SAT_Campos;

/// A document of the request: viewed when its content is on the device, else downloaded; or taken off.
class SLCH_SAT_Document : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_SAT_Document(IH_SAT_Campos* form) : form_(form) {}

    CONTROL(Label, txt_doc_name)
    CONTROL(Button, btn_View_Attach)
    CONTROL(Button, btn_Download_Attach)
    CONTROL(Button, btn_Row_Trash)

    void Set_Data(const std::shared_ptr<DO_SAT_Document>& document);

    Q_INVOKABLE void btn_View_Attach_OnClick();
    Q_INVOKABLE void btn_Download_Attach_OnClick();
    Q_INVOKABLE void btn_Row_Trash_OnClick();

private:
    IH_SAT_Campos* form_;
    std::shared_ptr<DO_SAT_Document> document_;
};
