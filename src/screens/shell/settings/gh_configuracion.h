/*
 * Declares the handler behind the settings scene, which joins the header, menu, refresh and wind
 * farm parts with its own labels and form. Presses arrive from QML through the invokable methods,
 * and the private ones fill the controls. The wind farms are read when their tab is pressed, not
 * at the start.
 */
#pragma once

#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/home/gh_menu_bv.h"
#include "screens/shell/settings/gh_locations.h"
#include "screens/shell/settings/gh_sincr_qod.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/tab_toggle.h"

/// The settings scene: who is signed in, how often the Maximo data is refreshed, the sites on the device, and where to
/// get help.
class GH_Configuracion : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")

public:
    CONTROL(GH_Ruta, header)
    CONTROL(GH_Menu_BV, menu)
    CONTROL(Tab_Toggle, btn_General_Settings)
    CONTROL(Tab_Toggle, btn_Locations)

    CONTROL(Label, if_User_Name)
    CONTROL(Label, if_Role)
    CONTROL(Label, if_UPN)
    CONTROL(Label, if_User_QOD)
    CONTROL(Label, if_Language)
    CONTROL(Label, if_Last_Synchronization)
    CONTROL(Label, if_Num_Version)

    CONTROL(GH_Sincr_QOD, refresh)
    CONTROL(Toggle, tgl_Automatic_Update)
    CONTROL(Toggle, tgl_Manual_Update)
    CONTROL(Input, if_Automatic_Update_Minutes)
    CONTROL(Form_Focus, first_wrong)
    CONTROL(Button, btn_Create_Incidence)

    CONTROL(GH_Locations, locations)

    Q_INVOKABLE void Btn_Locations_OnClick() { locations.Get_Deployments_Count(); }
    // Minutes below 1 mark the field and leave the stored configuration untouched.
    Q_INVOKABLE void Save_User_Config_OnClick();
    Q_INVOKABLE void Btn_Logs_OnClcick();
    Q_INVOKABLE void Btn_Info_Version_OnClick();
    Q_INVOKABLE void Btn_Create_Incidence_OnClick();
    // Asks a second time when unsent work would be lost.
    Q_INVOKABLE void Btn_Cargar_Perfil();
    // Only warns when elements are pending and no download is running; otherwise it asks.
    Q_INVOKABLE void Btn_Load_Configuration();
    Q_INVOKABLE void Btn_Volver_OnClick();

private:
    void Start() override;
    void show_user();
    // Runs at the start and again whenever the refresh part's text changes.
    void show_last_synchronisation();
    void show_mode(bool automatic);
};
