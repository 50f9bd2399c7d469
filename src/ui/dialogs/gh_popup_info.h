#pragma once

#include "ui/scenes/handler.h"

/// A title and a description to read. One is open at a time.
class GH_PopUp_Info : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "Prefabs/popUp_Info";

    static void Open_PopUp_Info(const QString& title, const QString& description);

    CONTROL(Label, txt_Title_Info)
    CONTROL(Label, txt_Desc_Info)

    Q_INVOKABLE void Btn_Close_PopUp_OnClick() { Destroy(); }
};
