#include "screens/operations/module.h"

#include "core/modules.h"
#include "screens/operations/epis/module.h"

/// The critical-operation screens: the menu with its lists and filters, the information scene that creates a
/// report, the PPE and lock-out check, the steps, and the label's print job.
void install_operation_screens(Modules& modules) {
    install_epis(modules);
}
