/*
 * Registers what the communications need with the application: two tables in DB_KEL, the
 * downloader that fills them and the source of their PDFs.
 */
#include "modules/notifications/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/table_entry.h"
#include "modules/notifications/download/data_sync_ntf.h"
#include "modules/notifications/download/notification_files.h"
#include "modules/notifications/rows/do_kel_notification.h"
#include "modules/notifications/rows/do_kel_notification_document.h"
#include "sync/download/sync_manager.h"

void install_notifications(Modules& modules) {
    modules.add(table<DO_KEL_notification>(App_Config::DB_KEL, Reset::always, {"Changed_at"}));
    modules.add(
        table<DO_KEL_notification_Document>(App_Config::DB_KEL, Reset::always, {"Communication_uid", "Changed_at"}));
    // The module code has to be the one that the constructor of Data_Sync_NTF gives to its base.
    modules.add(downloader<Data_Sync_NTF>(BV_Module::NTF));
    modules.add(notification_files());
}
