#pragma once

#include "ui/scenes/handler.h"

/// Lets a tester go on as the launcher's user or as any other. A production build never opens it.
class IH_Login_PRE : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr char path[] = "Prefabs/pop_Up_Login_PRE";

    static void Load_Login_PRE(const QString& upn);

    CONTROL(Input, Inpt_Actual_User)
    CONTROL(Button, Btn_Continue_Same_User)
    CONTROL(Input, Inpt_Other_User)
    CONTROL(Button, Btn_Continue_Other_User)
    CONTROL(Label, txt_Previous_Saved_User, Control::hidden)
    CONTROL(Button, Btn_Use_Previous_User, Control::hidden)

private:
    void Init(const QString& upn);
    void offer_previous_user(const QString& upn);
};
