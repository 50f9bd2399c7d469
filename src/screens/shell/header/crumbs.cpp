/*
 * Builds the breadcrumb of a scene as a list of crumbs, starting from the home crumb. Small
 * helpers make the recurring crumbs, and the public functions string them together, either by the
 * scene's name or by the tab or request that is open. A crumb with a target can be tapped, and a
 * red one marks where the user is. Nothing is stored here: each call reads the shared state and
 * the current language's words afresh, so a trail has to be built again when these change.
 */
#include "screens/shell/header/crumbs.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "ui/scenes/navigation.h"

namespace Crumbs {
namespace {

using namespace App_Config;

Crumb home() {
    return {" QRN ", BV_Home};
}

// The checklists' module bears its product's name in every language; the critical operations are named in each
// language as on their menu's own trail.
const QString checklist_module = "CHECKLIST DIGITAL";

Crumb checklists() {
    return {checklist_module, CLD_Menu};
}

QString operations_module() {
    return word("txt_btn_OC");
}

Crumb operations() {
    return {operations_module(), OC_Menu};
}

/// The trail to a pending job pads its crumbs with blanks.
QString padded(const QString& text) {
    return ' ' + text + ' ';
}

// Copies the text alone; the target stays empty, which is what makes tappable() false.
Crumb inert(const Crumb& crumb) {
    return {crumb.text};
}

Crumb here(const QString& key) {
    return {.text = word(key), .red = true};
}

// Empty while no checklist is open, so the crumb then has no text.
QString open_checklist_name() {
    return Shared::CLD_Answer_Header ? Shared::CLD_Answer_Header->Checklist_type_name : QString();
}

/// The list of jobs and the conflicts hang from the module from which they were reached.
Trail through_job_origin(const Crumb& last) {
    // The scene tracker decides the middle crumb. When it gives neither module, the last crumb
    // follows home directly.
    switch (Navigation::Get_PJ_Type_By_Scene_Tracker()) {
    case Shared::PJ_Types::CLD: return {home(), checklists(), last};
    case Shared::PJ_Types::OC: return {home(), operations(), last};
    default: return {home(), last};
    }
}

Trail to_job_editor() {
    const Crumb editor{.text = padded(word("txt_Pending_Job")), .red = true};
    if (Shared::Where_Pending_Job_Came_From == OC_Pasos)
        return {home(), {padded(operations_module()), OC_Menu}, editor};
    // From here on only the checklist scene is left as origin; any other gives the short trail of
    // home and editor.
    if (Shared::Where_Pending_Job_Came_From != CLD_Campos)
        return {home(), editor};
    // The parent is the open checklist when From_APP_To_Pending_Jobs is set, and the list of jobs
    // otherwise. With the flag set the trail reads home, checklists, the checklist's name, editor.
    const Crumb parent = Shared::From_APP_To_Pending_Jobs ? Crumb{open_checklist_name(), CLD_Campos}
                                                          : Crumb{padded(word("txt_btn_OTS")), Pending_Jobs_List};
    return {home(), {padded(checklist_module), CLD_Menu}, parent, editor};
}

} // namespace

Trail of_scene(const QString& scene) {
    if (scene == BV_Home)
        return {home()};
    if (scene == Configuracion)
        return {home(), here("txt_Configuracion")};
    if (scene == Service_Now)
        return {home(), {word("txt_Configuration"), Configuracion}, here("txt_header_service_now")};
    if (scene == Notificaciones)
        return {home(), here("txt_Notifications")};
    if (scene == KEL_Material_Feature)
        return {home(), {word("txt_Materials"), KEL_Documentos}, here("txt_Material_Feature")};
    if (scene == SAT_Campos)
        return {home(), {"SAT", SAT_Menu}, here("txt_Nuevo_SAT")};

    if (scene == CLD_Menu)
        return {home(), {.text = checklist_module, .red = true}};
    // A checklist is only left through its closing flow.
    if (scene == CLD_Campos)
        return {inert(home()), inert(checklists()), {.text = open_checklist_name(), .red = true}};

    if (scene == Pending_Jobs_List)
        return through_job_origin(here("txt_btn_OTS"));
    if (scene == Pending_Conflict_List)
        return through_job_origin(here("txt_Conflict_Manager"));
    if (scene == Pending_Job_OT)
        return to_job_editor();

    if (scene == OC_Information)
        return {home(), operations(), here("txt_OC_Information")};
    // The steps between the module and the red crumb have text but no target, so they are shown
    // and cannot be tapped.
    if (scene == OC_Epis)
        return {home(), operations(), {word("txt_OC_Information")}, here("txt_OC_Epis")};
    if (scene == OC_Loto_Tool)
        return {home(), operations(), {word("txt_OC_Information")}, here("txt_OC_Loto_Tools")};
    if (scene == OC_Pasos)
        return {home(),
                operations(),
                {word("txt_OC_Information")},
                {word("txt_OC_Epis")},
                {word("txt_OC_Steps"), OC_Pasos, true}};
    // IH_Path then shows no crumbs until one of its Change_ methods supplies a trail.
    return {};
}

// The SAT crumb has no target here, whereas the trail of a request links it to SAT_Menu.
Trail of_support_tab() {
    const bool open = Shared::sat_Type == Shared::SAT_Type::open;
    return {home(), {"SAT"}, here(open ? "txt_Title_Filter_SAT_InProgress" : "txt_Title_Filter_SAT_Sent")};
}

Trail of_support_request(const QString& subject) {
    const bool open = Shared::sat_Type == Shared::SAT_Type::open;
    return {home(),
            {"SAT", SAT_Menu},
            {word(open ? "txt_Title_Filter_SAT_InProgress" : "txt_Title_Filter_SAT_Sent")},
            {.text = subject, .red = true}};
}

Trail of_operations_tab(Critical_Operations_Type type) {
    // Indexed by the enum's value, so the order must match it and a new tab needs an entry: value
    // 1 picks "txt_InProgress".
    constexpr const char* tabs[] = {"txt_Master", "txt_InProgress", "txt_Sent"};
    return {home(), inert(operations()), here(tabs[int(type)])};
}

Trail of_documents_tab(Documentation_Type type) {
    // The same rule holds here: the keys stand in the order of Documentation_Type's values.
    constexpr const char* tabs[] = {"txt_Documents", "txt_Alarms", "txt_Spareparts"};
    return {inert(home()), here(tabs[int(type)])};
}

} // namespace Crumbs
