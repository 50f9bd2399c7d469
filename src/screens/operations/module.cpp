#include "screens/operations/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/operations/print/printer.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "screens/operations/steps/sh_oc_steps.h"
#include "screens/operations/steps/step_entries.h"
#include "ui/scenes/templates.h"

/// The critical-operation screens: the menu with its lists and filters, the information scene that creates a
/// report, the PPE and lock-out check, the steps, and the label's print job.
void install_operation_screens(Modules& modules) {
    modules.add(scene_entry<SH_OC_Steps>(App_Config::OC_Pasos, "Operations/StepsScene.qml"));
    modules.add(template_entry<Pop_Up_Handler_Photo>(Pop_Up_Handler_Photo::path, "Operations/StepCommentDialog.qml"));
    modules.add(Label_Print_Job{[](int copies, int step_number) { Printer::Instance().Print(copies, step_number); }});
}
