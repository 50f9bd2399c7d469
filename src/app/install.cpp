#include "app/install.h"

#include "ui/module.h"

void install_modules(Modules& modules) {
    install_ui(modules);
}
