#include "screens/operations/menu/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "modules/operations/queries/dao_oc.h"
#include "screens/operations/menu/sh_oc_menu.h"
#include "screens/shell/shell_entries.h"
#include "ui/scenes/templates.h"

void install_operations_menu(Modules& modules) {
    modules.add(scene_entry<SH_OC_Menu>(App_Config::OC_Menu, "Operations/OperationsMenuScene.qml"));
    // The menu's own alert also counts the finished reports to be mended.
    modules.add(Menu_Badge{Menu_Entry::operations, DAO_OC::Count_Under_Way});
    modules.add(Operation_In_Progress{DAO_OC::Any_In_Progress});
}
