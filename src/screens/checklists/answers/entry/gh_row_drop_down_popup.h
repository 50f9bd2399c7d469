#pragma once

#include "modules/checklists/rows/list_rows.h"
#include "ui/controls.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

/// The values that a question offers, to choose one.
class GH_Row_Drop_Down_PopUp : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Row_Dd1_PopUp";

    /// Takes the value chosen. Wrap it in `owned` unless what it captures lasts as long as the scene.
    using OnSelectItem = std::function<void(const QString&)>;

    static void Open_Dd(const DO_CLD_Answer_Row& row, OnSelectItem on_select);

    CONTROL(Label, txt_Question_Description)
    CONTROL(SLH2, slh)

    void Select_Item(const QString& value);

private:
    OnSelectItem on_select_;
};
