#pragma once

#include "support/backend/test_backend.h"
#include "support/db/test_database.h"
#include "sync/download/sync_manager.h"

/// A fixture for a module's download: a registered device on which Lucía is signed in and the server's page sizes are
/// stored.
///
///     struct Alarm_Download : Download_Test {
///         Alarm_Download() : Download_Test({install_assets, install_documents}) {}
///     };
class Download_Test : public Database_Test {
protected:
    /// The floors up to `sync` are installed before the given modules.
    explicit Download_Test(std::vector<Install> modules, const Backend_Options& options = {});

    /// Starts the module as a login would. To download it a second time, `restart` first.
    void start_download(BV_Module module, bool first_time);
    [[nodiscard]] static bool completes(BV_Module module);
    [[nodiscard]] bool download(BV_Module module, bool first_time);

    int page_size(const QString& path);

    Test_Backend backend;
};
