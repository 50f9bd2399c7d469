/*
 * Registers the shell's two scenes, its release notes and the counts that the menu and the header
 * show. The registry is given functions, not numbers, so a count is taken anew each time
 * Waiting_Work adds up the entries. Badges are summed for one menu entry at a time, pending
 * downloads over all modules.
 */
#include "screens/shell/module.h"

#include "core/modules.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "screens/shell/home/ih_bv_home.h"
#include "screens/shell/home/info_version.h"
#include "screens/shell/settings/gh_configuracion.h"
#include "screens/shell/shell_entries.h"
#include "ui/scenes/templates.h"

namespace {

// Selects the unread rows and takes their number; the cast gives the int that Menu_Badge's
// function returns.
int unread_communications() {
    return int(DAO_KEL_Notification::Select_Notificaciones_No_Leidas().size());
}

void add_counts(Modules& modules) {
    modules.add(Menu_Badge{Menu_Entry::documents, DAO_KEL_repository::count_not_downloaded});
    modules.add(Menu_Badge{Menu_Entry::checklists, DAO_CLD_Answer_Header::count_not_pending});
    modules.add(Menu_Badge{Menu_Entry::notifications, unread_communications});
    // Both lines count under `conflicts`, and Waiting_Work::badge_count adds them: 2 from the
    // first and 1 from the second give 3.
    modules.add(Menu_Badge{Menu_Entry::conflicts, DAO_Pending::Get_Write_Data_In_Conflict});
    modules.add(Menu_Badge{Menu_Entry::conflicts, DAO_Attach::Get_Write_Data_In_Conflict});

    // The downloads are a sum of their own, so the documents are registered here a second time; a
    // Menu_Badge does not reach Check_Pending_Downloads.
    modules.add(Pending_Downloads{DAO_KEL_repository::count_not_downloaded});
    modules.add(Pending_Downloads{DAO_KEL_Notification::count_not_downloaded});
    modules.add(Pending_Downloads{DAO_CLD_Answer_Row_Photo::count_not_downloaded});
    modules.add(Pending_Downloads{DAO_CLD_Answer_Row_Image::count_not_downloaded});
    modules.add(Pending_Downloads{DAO_OC::Count_Pending_Downloads});
}

} // namespace

void install_shell_screens(Modules& modules) {
    modules.add(scene_entry<IH_BV_Home>(App_Config::BV_Home, "Shell/HomeScene.qml"));
    modules.add(scene_entry<GH_Configuracion>(App_Config::Configuracion, "Shell/SettingsScene.qml"));
    // Info_Version::Show opens the pop-up by this same constant, so the two cannot drift apart.
    modules.add(template_entry<Info_Version>(Info_Version::path, "Shell/ReleaseNotes.qml"));
    add_counts(modules);
}
