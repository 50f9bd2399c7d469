#include "screens/sync/module.h"

#include "core/modules.h"
#include "screens/sync/first_download/first_download_screens.h"

void install_sync_screens(Modules& modules) {
    add_first_download_screens(modules);
}
