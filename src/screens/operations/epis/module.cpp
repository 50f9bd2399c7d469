#include "screens/operations/epis/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "screens/operations/epis/sh_oc_loto_tool.h"
#include "screens/operations/epis/ssd_ppe_detector.h"
#include "ui/scenes/templates.h"

/// The check of the protective equipment and the lock-out tools before the steps, with its justification; and the
/// scene of the lock-out tools alone, which no button leads to.
void install_epis(Modules& modules) {
    modules.add(scene_entry<SH_OC_Epi>(App_Config::OC_Epis, "Operations/EpisScene.qml"));
    modules.add(
        template_entry<GH_PopUp_Justification>(GH_PopUp_Justification::path, "Operations/JustificationPopUp.qml"));
    modules.add(PPE_Detector_Maker{[] { return std::make_unique<Ssd_PPE_Detector>(); }});
    modules.add(scene_entry<SH_OC_Loto_Tool>(App_Config::OC_Loto_Tool, "Operations/LotoToolScene.qml"));
}
