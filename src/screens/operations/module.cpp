#include "screens/operations/module.h"

#include "core/modules.h"
#include "screens/operations/filters/gh_advanced_filters_critical_operations.h"
#include "screens/operations/filters/item_filter_manager_critical_operations.h"
#include "screens/operations/menu/module.h"
#include "ui/scenes/templates.h"

/// The critical-operation screens: the menu with its lists and filters, the information scene that creates a
/// report, the PPE and lock-out check, the steps, and the label's print job.
void install_operation_screens(Modules& modules) {
    install_operations_menu(modules);
    modules.add(template_entry<GH_Advanced_Filters_Critical_Operations>(GH_Advanced_Filters_Critical_Operations::path,
                                                                        Filter_Panel::qml));
    modules.add(template_entry<GH_Filter_Pop_Up_Critical_Operations>(GH_Filter_Pop_Up_Critical_Operations::path,
                                                                     "Operations/StatusOptions.qml"));
}
