/*
 * Registers the start and login scenes and the three panels that the login opens over them.
 */
#include "screens/login/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/login/sign_in/gh_login.h"
#include "screens/login/sign_in/ih_login_pre.h"
#include "screens/login/sites/ih_location_selection.h"
#include "screens/login/start/sh_start.h"
#include "screens/login/user_change/gh_user_change.h"
#include "ui/scenes/templates.h"

void install_login_screens(Modules& modules) {
    // Scenes are registered under their scene name, panels under the path their own class uses to
    // create them. Each pairs a C++ type with its QML file.
    modules.add(scene_entry<SH_Start>(SH_Start::scene, "Login/StartScene.qml"));
    modules.add(scene_entry<GH_Login>(App_Config::Login, "Login/LoginScene.qml"));
    modules.add(template_entry<IH_Login_PRE>(IH_Login_PRE::path, "Login/DeveloperPanel.qml"));
    modules.add(template_entry<GH_User_Change>(GH_User_Change::path, "Login/UserChangePanel.qml"));
    modules.add(template_entry<IH_Location_Selection>(IH_Location_Selection::path, "Login/LocationSelection.qml"));
}
