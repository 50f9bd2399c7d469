#include "support/db/test_database.h"

#include "core/services.h"
#include "db/module.h"

Database_Test::Database_Test(std::vector<Install> modules) : modules_(std::move(modules)) {
    start();
}

void Database_Test::restart() {
    Services::shut_down();
    settle();
    start();
}

void Database_Test::start() {
    install_db(Modules::Instance());
    for (const Install install : modules_)
        install(Modules::Instance());
    Data_Tools::Create_Tables_If_Not_Exists();
}
