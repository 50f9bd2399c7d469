/*
 * Registers the table of stored files once for each of the four databases that hold one, and ties
 * the sync services to the events of a session. Login and resynchronisation start the download,
 * while a reset, a reconfiguration or the return to the login stops work.
 */
#include "sync/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/table_entry.h"
#include "net/login/login_steps.h"
#include "net/login/session.h"
#include "sync/binaries/data_sync_binary.h"
#include "sync/binaries/do_binary.h"
#include "sync/download/sync_manager.h"
#include "sync/first_download/sh_animation_download.h"
#include "sync/resend_loop.h"

void install_sync(Modules& modules) {
    // The index spares a search for unsent files from reading through every content.
    for (const QString& file : {App_Config::DB_Document_Binary, App_Config::DB_Instruction_Binary,
                                App_Config::DB_Notification_Binary, App_Config::DB_Checklist_Binary})
        modules.add(table<DO_Binary>(file, Reset::always, {"Pending"}));

    // The page writing has to end before the tables are emptied, or a late page would put rows
    // back.
    modules.add(Before_Reset{Sync_Manager::abandon_downloads});
    modules.add(Before_Reset{Data_Sync_Binary::Destroy_});
    modules.add(On_Return_To_Login{Sync_Manager::abandon_downloads});
    modules.add(On_Return_To_Login{Data_Sync_Binary::Destroy_});
    modules.add(On_Return_To_Login{Resend_Loop::Destroy_});

    // A login keeps what the device holds and updates it; a resynchronisation forgets it all
    // first.
    modules.add(Login_Continuation{After_Login::downloads, SH_Animation_Download::start});
    modules.add(On_Resynchronisation{SH_Animation_Download::start_afresh});
    modules.add(On_Reconfiguration{SH_Animation_Download::abandon});
    // Drops only the handlers and the waiting retries. The page writing is ended by
    // abandon_downloads, registered above.
    modules.add(On_Return_To_Login{SH_Animation_Download::abandon});
}
