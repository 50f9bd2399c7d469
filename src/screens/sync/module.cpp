/*
 * Registers what the sync screens offer the rest of the program: the screens of the first
 * download, the template of the download manager, an action that opens the manager on its menu,
 * and the check for unsent work.
 */
#include "screens/sync/module.h"

#include "core/modules.h"
#include "screens/shell/shell_entries.h"
#include "screens/sync/first_download/first_download_screens.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "sync/unsent/unsent_counts.h"
#include "ui/scenes/templates.h"

void install_sync_screens(Modules& modules) {
    add_first_download_screens(modules);
    modules.add(template_entry<GH_PopUp_Descarga>(GH_PopUp_Descarga::item_Prefab, "Sync/DownloadManager.qml"));
    modules.add(Cloud_Action{[] { GH_PopUp_Descarga::Open_PopUp_Descarga(); }});
    modules.add(Unsent_Check{count_waiting_work, IH_Pending_Exist::Exist_Pendings_Elements});
}
