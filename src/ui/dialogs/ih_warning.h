#pragma once

#include "ui/scenes/handler.h"

#include <functional>

/// A warning to confirm, which may ask for a memo. It is a part of a screen, shown by `WarningPanel`.
class IH_Warning : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Warning_OnClickAccept_Delegate = std::function<void(const QString& memo)>;

    /// Shows the word of `key`. With a memo, accepting needs it filled in.
    void Set_Panel(const QString& key, bool Has_Memo, Warning_OnClickAccept_Delegate on_accept);
    void Reset_Panel();

    bool Is_Memo_Empty() const { return IF_Memo.text().isEmpty(); }
    void Show_Memo_Error();
    void Change_Panel_ActiveState(bool state) { pnl_Warning_Inside.set_visible(state); }

    CONTROL(Panel, pnl_Warning_Inside, Control::hidden)
    CONTROL(Label, txt_Informacion_Warning)
    CONTROL(Label, txt_Memo_Error, Control::hidden)
    CONTROL(Input, IF_Memo, Control::hidden)
    CONTROL(Button, btn_Aceptar)
    CONTROL(Button, btn_Cancelar)
};
