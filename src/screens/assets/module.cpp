/*
 * Registers what the asset screens add to the program: the structure filter for filter panels, a
 * reset step, and the two pop-up templates that pickers open by path.
 */
#include "screens/assets/module.h"

#include "core/modules.h"
#include "core/shared.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/assets/pickers/picker_window.h"
#include "ui/scenes/templates.h"

void install_asset_screens(Modules& modules) {
    modules.add(Item_Filter_Manager::for_filter_panels());
    // Both are emptied together, so a reset leaves no turbine behind without its wind farm.
    modules.add(Shared::Reset_Step{[] {
        Shared::Actual_Deployment_Filter_From_Steps.reset();
        Shared::Actual_Machine_Filter_From_Steps.reset();
    }});
    modules.add(template_entry<Picker_Window>(Picker_Window::tree_path, "Assets/TreePicker.qml"));
    modules.add(template_entry<Picker_Window>(Picker_Window::job_plans_path, "Assets/JobPlanPicker.qml"));
}
