#pragma once

#include "ui/controls/panel.h"
#include "ui/scenes/handler.h"

/// A plain tick box: its tick shows while it is checked.
class IH_Toggle_Epi : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    CONTROL(Panel, img_Check)

    bool check() const { return check_; }

    Q_INVOKABLE void tgl_Epi();

private:
    void Start() override { img_Check.hide(); }

    bool check_ = false;
};
