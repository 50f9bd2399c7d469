#include "screens/assets/module.h"

#include "core/modules.h"
#include "screens/assets/filter/item_filter_manager.h"

void install_asset_screens(Modules& modules) {
    modules.add(Item_Filter_Manager::for_filter_panels());
}
