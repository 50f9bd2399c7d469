/*
 * Gathers the entries of every layer in one registry: first the database, network, synchronisation
 * and feature modules, then the user interface and its screens. It is the one place here that
 * knows them all.
 */
#include "app/install.h"

#include "core/modules.h"
#include "db/module.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/notifications/module.h"
#include "modules/operations/module.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/support/module.h"
#include "net/module.h"
#include "screens/assets/module.h"
#include "screens/checklists/module.h"
#include "screens/documents/module.h"
#include "screens/login/module.h"
#include "screens/notifications/module.h"
#include "screens/operations/module.h"
#include "screens/pending_jobs/module.h"
#include "screens/shell/module.h"
#include "screens/support/module.h"
#include "screens/sync/module.h"
#include "sync/module.h"
#include "ui/module.h"
#include "ui/scenes/navigation.h"

// Entries that the caller added before this call come ahead of these, and so take the place of
// those with the same name.
void install_modules(Modules& modules) {
    install_db(modules);
    install_net(modules);
    install_sync(modules);
    install_assets(modules);
    install_documents(modules);
    install_notifications(modules);
    install_pending_jobs(modules);
    install_checklists(modules);
    install_operations(modules);
    install_support(modules);
    install_ui(modules);
    // Joins two layers: the pending jobs get their origin from a function of the navigation, which
    // is passed in as an entry.
    modules.add(Job_Origin_Source{Navigation::Get_PJ_Type_By_Scene_Tracker});
    install_shell_screens(modules);
    install_sync_screens(modules);
    install_asset_screens(modules);
    install_document_screens(modules);
    install_notification_screens(modules);
    install_checklists_screens(modules);
    install_pending_job_screens(modules);
    install_login_screens(modules);
    install_support_screens(modules);
    install_operation_screens(modules);
}
