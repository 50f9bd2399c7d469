#pragma once

#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/home/gh_menu_bv.h"

/// The home scene, at the bottom of the scene stack.
class IH_BV_Home : public Handler, public In_Scene<IH_BV_Home> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    CONTROL(GH_Ruta, header)
    CONTROL(GH_Menu_BV, menu)
    CONTROL(Label, txt_Version)

private:
    void Start() override;
};
