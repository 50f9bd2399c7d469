#pragma once

#include "core/rows/do.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

struct Part : DO {
    ROW_BEGIN(Part, DO);
    FIELD(QString, uid, .key = true);
    FIELD(QString, name);
    PRESET_FIELD(int, stock, 7);
    FIELD(bool, pending);
    ROW_END();

    Part() = default;
    Part(QString uid, QString name = {}, int stock = 0) : uid(uid), name(name), stock(stock) {}
};

/// The parts "p0", "p1"..., each with its number as its stock.
inline std::vector<Part> numbered_parts(int count) {
    std::vector<Part> parts;
    for (int n = 0; n < count; ++n)
        parts.emplace_back("p" + QString::number(n), "Bolt", n);
    return parts;
}

/// A table of parts in "read.db".
struct Parts_Test : Database_Test {
    Parts_Test() : Database_Test({install}) {}

    static void install(Modules& modules) { modules.add(table<Part>(Shared::READ_DB_NAME, Reset::always, {"name"})); }
    static SQ_SQLiteConnection& db() { return database(Shared::READ_DB_NAME); }
    static std::vector<QString> uids() { return db().Query<QString>("SELECT uid FROM Part ORDER BY uid"); }
    static int count() { return db().Table<Part>().Count(); }
};

/// The message of the SQLite_Error that `action` throws, which must also have been logged.
inline QString failure_of(const std::function<void()>& action) {
    const Captured_Errors errors;
    try {
        action();
    } catch (const SQLite_Error& error) {
        EXPECT_TRUE(errors.contains(error.Message()));
        return error.Message();
    }
    return "no failure";
}
