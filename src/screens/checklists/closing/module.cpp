/*
 * Adds one template entry for each closing pop-up to the registry: the answer statistics, the
 * signature and the jumps. An entry pairs the handler's own path constant with the QML file of its
 * layout.
 */
#include "screens/checklists/closing/module.h"

#include "core/modules.h"
#include "screens/checklists/closing/checklist_jumps.h"
#include "screens/checklists/closing/gh_popup_answer_header_statistics.h"
#include "screens/checklists/closing/gh_signature.h"
#include "ui/scenes/templates.h"

void install_checklist_closing(Modules& modules) {
    using Statistics = GH_PopUp_Answer_Header_Statistics;
    modules.add(template_entry<Statistics>(Statistics::path, "Checklists/StatisticsPopUp.qml"));
    modules.add(template_entry<GH_Signature>(GH_Signature::path, "Checklists/SignaturePopUp.qml"));
    modules.add(template_entry<Checklist_Jumps>(Checklist_Jumps::path, "Checklists/JumpsPopUp.qml"));
}
