#include "sync/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/table_entry.h"
#include "sync/binaries/do_binary.h"

void install_sync(Modules& modules) {
    // The index spares a search for unsent files from reading through every content.
    for (const QString& file : {App_Config::DB_Document_Binary, App_Config::DB_Instruction_Binary,
                                App_Config::DB_Notification_Binary, App_Config::DB_Checklist_Binary})
        modules.add(table<DO_Binary>(file, Reset::always, {"Pending"}));
}
