#pragma once

#include "screens/notifications/list/gh_notifications.h"
#include "screens/shell/header/gh_ruta.h"

/// The scene of the communications. It reads them, and its panel shows them.
class IH_Notifications : public Handler, public In_Scene<IH_Notifications> {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(GH_Notifications, panel)
    CONTROL(Button, btn_Back)

    void Init_Scroll_List();

    Q_INVOKABLE void btn_Return_OnClick();

private:
    void Start() override;
};
