/*
 * Registers the scenes and pop-up templates of the operations screens with Modules, pairing each
 * key with the QML that draws it. The menu and the epis folder add their own entries through
 * install functions called from here, so a new screen of theirs belongs there and not in this
 * list.
 */
#include "screens/operations/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "modules/operations/open_report.h"
#include "screens/operations/epis/module.h"
#include "screens/operations/filters/gh_advanced_filters_critical_operations.h"
#include "screens/operations/filters/item_filter_manager_critical_operations.h"
#include "screens/operations/information/gh_oc_ot_edit.h"
#include "screens/operations/information/gh_oc_ot_list_search.h"
#include "screens/operations/information/gh_oc_selector_mates.h"
#include "screens/operations/information/sh_oc_information.h"
#include "screens/operations/menu/module.h"
#include "screens/operations/print/printer.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "screens/operations/steps/sh_oc_steps.h"
#include "ui/scenes/templates.h"

/// The critical-operation screens: the menu with its lists and filters, the information scene that creates a
/// report, the PPE and lock-out check, the steps, and the label's print job.
void install_operation_screens(Modules& modules) {
    install_operations_menu(modules);
    // The key comes from the class's own constant, so it is written in one place; only the QML
    // path is given here.
    modules.add(template_entry<GH_Advanced_Filters_Critical_Operations>(GH_Advanced_Filters_Critical_Operations::path,
                                                                        Filter_Panel::qml));
    modules.add(template_entry<GH_Filter_Pop_Up_Critical_Operations>(GH_Filter_Pop_Up_Critical_Operations::path,
                                                                     "Operations/StatusOptions.qml"));
    // OC_Menu_Actions::start goes to this same App_Config key, so the two must stay equal.
    modules.add(scene_entry<SH_OC_Information>(App_Config::OC_Information, "Operations/InformationScene.qml"));
    modules.add(
        template_entry<GH_OC_Selector_Mates>(GH_OC_Selector_Mates::_Prefab_Mates, "Operations/MatesPicker.qml"));
    modules.add(template_entry<GH_OC_OT_List_Search>(GH_OC_OT_List_Search::_Prefab_OT_List_Search,
                                                     "Operations/WorkOrderSearch.qml"));
    modules.add(template_entry<GH_OC_OT_Edit>(GH_OC_OT_Edit::path, "Operations/WorkOrderEdit.qml"));
    install_epis(modules);
    // One of the two scenes a resumed report can go on to; the other is App_Config::OC_Epis.
    modules.add(scene_entry<SH_OC_Steps>(App_Config::OC_Pasos, "Operations/StepsScene.qml"));
    modules.add(template_entry<Pop_Up_Handler_Photo>(Pop_Up_Handler_Photo::path, "Operations/StepCommentDialog.qml"));
}
