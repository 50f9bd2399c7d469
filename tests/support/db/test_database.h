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

/// The Base64 text of `bytes` of a camera's noise, from `seed`, as a photo is stored: no piece of it is found anywhere
/// by chance.
QByteArray noise_in_base64(qsizetype bytes, quint32 seed);

/// Which files under `folder` still hold some of `content`, as the next user could read them there: a line for each,
/// with how many of 28 pieces of 32 bytes, taken across the content, it holds. A piece is smaller than a page, so a
/// page of the file, a free page or a page in its log that keeps the content keeps whole pieces of it.
QStringList pieces_left(const QByteArray& content, const QString& folder);

/// The first column of a query's rows, as texts.
inline std::vector<QString> cells(const QString& db, const QString& query, const auto&... args) {
    return database(db).Query<QString>(query, args...);
}
