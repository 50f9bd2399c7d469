#include "screens/shell/module.h"

#include "core/modules.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "screens/shell/shell_entries.h"

void install_shell_screens(Modules& modules) {
    modules.add(Pending_Downloads{DAO_KEL_repository::count_not_downloaded});
}
