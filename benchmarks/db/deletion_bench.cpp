/*
 * Compares storing and deleting photos through DAO_Binary with the same work done by plain SQLite
 * calls that do not overwrite deleted content. Both variants are passed as a pair of functions to
 * time_of_photos, which runs them on the same table and checks that it ends up empty. That leaves
 * the next run, of either variant, without rows from the last one. The ratio has the application's
 * time on top.
 */
#include "core/app_config.h"
#include "support/db/test_database.h"
#include "support/figures.h"
#include "sync/binaries/dao_binary.h"

#include <sqlite3.h>

namespace {

constexpr int photos = 20;
const QString& file = App_Config::DB_Checklist_Binary;

/// The same rows by SQLite's C interface, with the same durability, and with SQLite leaving what it deletes in the
/// free pages.
class Leaving_Deleted {
public:
    explicit Leaving_Deleted(const QString& path) {
        // Without the flag to create, this opens only a file that exists, so the fixture's
        // database has to be there first.
        sqlite3_open_v2(qPrintable(path), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        EXPECT_EQ(sqlite3_exec(db_,
                               "PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 8388608; "
                               "PRAGMA temp_store = MEMORY; PRAGMA secure_delete = OFF",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~Leaving_Deleted() { sqlite3_close(db_); }

    // With no BEGIN, the step commits by itself, which gives each photo its own transaction. Key
    // and content are bound without a copy and have to outlive the step; the statement is
    // finalized before the key goes out of scope.
    void store(const QString& uid, const QByteArray& base64) {
        const QByteArray key = uid.toUtf8();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO DO_Binary (Binary_uid, Binary, Pending) VALUES (?, ?, 1)", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, base64.data(), int(base64.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }

    void remove(const QString& uid) {
        const QByteArray key = uid.toUtf8();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "DELETE FROM DO_Binary WHERE Binary_uid = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        // SQLITE_DONE also comes back when no row matches, so a wrong uid shows only in the check
        // for an empty table after the run.
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

struct Deletion : Database_Test {
    Deletion() : Database_Test({install}) {}

    static void install(Modules& modules) { modules.add(table<DO_Binary>(file, Reset::always, {"Pending"})); }

    /// Each photo stored in a transaction of its own, as the camera hands it over, and deleted after it, as once sent.
    static double time_of_photos(const std::function<void(const QString&)>& store,
                                 const std::function<void(const QString&)>& remove) {
        // All twenty photos are in the table before the first is deleted, and the time covers both
        // loops.
        const double time = milliseconds_of([&] {
            for (int photo = 0; photo < photos; ++photo)
                store("photo-" + QString::number(photo));
            for (int photo = 0; photo < photos; ++photo)
                remove("photo-" + QString::number(photo));
        });
        EXPECT_FALSE(database(file).Table<DO_Binary>().Any());
        return time;
    }
};

TEST_F(Deletion, photos_stored_and_deleted) {
    const QByteArray base64 = noise_in_base64(1200 * 1024, 5);
    DO_Binary photo;
    // The content is set once and shared by all runs; only the uid changes from photo to photo, so
    // encoding it costs no measured time.
    photo.Binary = base64;
    photo.Pending = true;
    Leaving_Deleted by_hand(database(file).DatabasePath());
    report("db.photo_delete_ratio",
           median_ratio(
               7,
               [&] {
                   return time_of_photos(
                       [&](const QString& uid) {
                           photo.Binary_uid = uid;
                           DAO_Binary::Insert_Binary(photo, file);
                       },
                       [](const QString& uid) { DAO_Binary::Delete_Binary_By_Binary_Uid(uid, file); });
               },
               [&] {
                   return time_of_photos([&](const QString& uid) { by_hand.store(uid, base64); },
                                         [&](const QString& uid) { by_hand.remove(uid); });
               }));
}

} // namespace
