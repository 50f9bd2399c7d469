#pragma once

#include "ui/lists/slch2.h"

/// The base of the cells that are one text to tap.
class Option_Cell : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "Ui/OptionCell.qml";

    CONTROL(Button, btn_Item)
    CONTROL(Label, txt_Item)

protected:
    void offer(const QString& text, std::function<void()> on_tap) {
        txt_Item.set_text(text);
        btn_Item.on_click(std::move(on_tap));
    }
};
