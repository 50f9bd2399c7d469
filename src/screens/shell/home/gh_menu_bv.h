#pragma once

#include "ui/scenes/handler.h"

/// One entry of the menu, with the count of what waits behind it.
class Menu_Tile : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the menu")

public:
    CONTROL(Label, badge, Control::hidden)
    /// Why the entry cannot be opened yet, under its title.
    CONTROL(Label, txt_State, Control::hidden)

    void show_count(int count);
    /// Nothing when the entry is ready.
    void show_state(const QString& state);
};

/// The menu from which the modules open, on the home screen and beside the settings. An entry is red while something
/// waits behind it, and disabled when its module is not installed.
class GH_Menu_BV : public Handler, public In_Scene<GH_Menu_BV> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a scene's handler")
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT FINAL)

public:
    GH_Menu_BV();

    CONTROL(Menu_Tile, btn_CheckList)
    CONTROL(Menu_Tile, btn_OC)
    CONTROL(Menu_Tile, btn_Information)
    CONTROL(Menu_Tile, btn_SAT)
    CONTROL(Menu_Tile, btn_Notification)
    CONTROL(Menu_Tile, btn_Conflict_Manager)
    CONTROL(Menu_Tile, btn_Download_Sending)
    CONTROL(Menu_Tile, btn_Configuration)

    /// Counts again for every entry, and for the header's cloud.
    void Paint_Download_Pending_Button();

    /// The checklists need Maximo's master data, and open only once that is recent.
    void Active_Checklist_Button();

    Q_INVOKABLE void Btn_Home_OnClick();

private:
    void Start() override;
    void paint_soon();
    QVariantList tiles() const;

    bool paint_due_ = false;
};
