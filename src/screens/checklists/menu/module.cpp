/*
 * Registers the scene of the checklist menu and the template of its filter, which uses the general
 * QML of Filter_Panel.
 */
#include "screens/checklists/menu/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/checklists/menu/sh_checklist_menu.h"
#include "ui/scenes/templates.h"

void install_checklist_menu(Modules& modules) {
    modules.add(scene_entry<SH_CheckList_Menu>(App_Config::CLD_Menu, "Checklists/ChecklistMenuScene.qml"));
    modules.add(template_entry<GH_Advanced_Filters_Checklist>(GH_Advanced_Filters_Checklist::path, Filter_Panel::qml));
}
