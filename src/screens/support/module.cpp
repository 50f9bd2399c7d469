#include "screens/support/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/support/service_now/gh_service_now.h"
#include "ui/scenes/templates.h"

void install_support_screens(Modules& modules) {
    modules.add(scene_entry<GH_Service_Now>(App_Config::Service_Now, "Support/ServiceNowScene.qml"));
}
