#pragma once

#include "modules/support/rows/service_now.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/lists/slh2.h"

#include <QPointer>

class IH_New_Attach;

/// The incident for the IT service desk. Nothing is stored before Send is confirmed; then the incident, its
/// attachments and a changed phone are the sender's, and the technician is back home at once, online or not.
class GH_Service_Now : public Handler, public In_Scene<GH_Service_Now> {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(Input, User)
    CONTROL(Input, Short_Description)
    CONTROL(Input, Description)
    CONTROL(Input, Telephone)
    CONTROL(Dropdown, Urgency)
    CONTROL(Label, txt_Error_SN, Control::hidden)
    CONTROL(Form_Focus, first_wrong)
    CONTROL(SLH2, attachments)
    CONTROL(Button, btn_Send)
    CONTROL(Button, btn_Back)
    CONTROL(Button, btn_Attachment)

    /// The codes of the urgency's options, in the order shown: low first.
    static inline const QStringList urgency_codes{"3", "2", "1"};

    Q_INVOKABLE void btn_Send_OnClick();
    Q_INVOKABLE void btn_Back_OnClick();
    Q_INVOKABLE void btn_Attachment_OnClick();

    void open_attachment(const DO_Service_Now_Attachment& attachment);
    void delete_attachment(const QString& attachment_id);

private:
    void Start() override;
    void accept_send();
    void add_attachment(const QString& name, const QByteArray& base64);

    /// The phone that the form started with.
    QString telephone_;
    std::vector<std::shared_ptr<DO_Service_Now_Attachment>> attachments_;
    QPointer<IH_New_Attach> dialog_;
};
