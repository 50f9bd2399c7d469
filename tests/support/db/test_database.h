#pragma once

#include "core/modules.h"
#include "core/shared.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

/// A fixture with real, empty database files in the test's own folder. An SQL error fails the test unless a
/// `Captured_Errors` expects it.
///
///     struct Assets : Database_Test {
///         Assets() : Database_Test({install_assets}) {}
///     };
class Database_Test : public testing::Test {
protected:
    using Install = void (*)(Modules&);

    /// Installs the database layer and the given modules, and creates their tables.
    explicit Database_Test(std::vector<Install> modules = {});

    /// Ends the run and starts another on the same files.
    void restart();

    Test_Device device;

private:
    void start();

    std::vector<Install> modules_;
};

/// The first column of a query's rows, as texts.
inline std::vector<QString> cells(const QString& db, const QString& query, const auto&... args) {
    return database(db).Query<QString>(query, args...);
}
