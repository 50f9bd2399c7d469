/*
 * Compares the connection class with plain SQLite calls on the same file, for inserting and for
 * reading a wide table, and checks how a sorted, paged read grows with the table. make_assets
 * builds the rows, and the time_ helpers run one variant under the clock and then check its
 * result, so a variant that loses rows fails the test. The ratios come from median_ratio, with the
 * connection's time first and the handwritten one second.
 */
#include "support/db/test_database.h"
#include "support/figures.h"

#include <sqlite3.h>

namespace {

// Thirty columns: twenty texts, eight integers, a double and a bool. By_Hand binds and reads them
// by position, so a change here has to be made in the two arrays below, in its placeholders and in
// its loops too.
struct Asset : DO {
    ROW_BEGIN(Asset, DO);
    FIELD(QString, uid, .key = true);
    FIELD(QString, site);
    FIELD(QString, location);
    FIELD(QString, parent);
    FIELD(QString, description);
    FIELD(QString, long_description);
    FIELD(QString, status);
    FIELD(QString, owner);
    FIELD(QString, created_by);
    FIELD(QString, changed_by);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, serial);
    FIELD(QString, model);
    FIELD(QString, maker);
    FIELD(QString, comment);
    FIELD(QString, code);
    FIELD(QString, unit);
    FIELD(QString, origin);
    FIELD(QString, remark);
    FIELD(int, id);
    FIELD(int, machine_id);
    FIELD(int, system_id);
    FIELD(int, position);
    FIELD(int, priority);
    FIELD(int, version);
    FIELD(int, stock);
    FIELD(int, enabled);
    FIELD(double, weight);
    FIELD(bool, pending);
    ROW_END();
};

// The columns in the table's order, for the loops that do without the row description.
constexpr QString Asset::* texts[] = {&Asset::uid,        &Asset::site,        &Asset::location,
                                      &Asset::parent,     &Asset::description, &Asset::long_description,
                                      &Asset::status,     &Asset::owner,       &Asset::created_by,
                                      &Asset::changed_by, &Asset::created_at,  &Asset::changed_at,
                                      &Asset::serial,     &Asset::model,       &Asset::maker,
                                      &Asset::comment,    &Asset::code,        &Asset::unit,
                                      &Asset::origin,     &Asset::remark};
// These follow the twenty texts, so they are parameters 21 to 28 when bound and columns 20 to 27
// when read.
constexpr int Asset::* numbers[] = {&Asset::id,       &Asset::machine_id, &Asset::system_id, &Asset::position,
                                    &Asset::priority, &Asset::version,    &Asset::stock,     &Asset::enabled};

// Every row gets a distinct uid, its number padded to 36 digits, and the number itself in each
// integer column. The counter goes up in the last assignment of the loop, after everything else
// has used it.
std::vector<Asset> make_assets(int count) {
    std::vector<Asset> assets(count);
    for (int n = 0; Asset & asset : assets) {
        // The factor scatters the texts, so that sorting by description has work to do: of 5,000
        // rows, row 1 gets 2919 and row 2 gets 838. The factor shares no divisor with the counts
        // used here, so no two rows get the same value in a column.
        for (int column = 0; const auto text : texts)
            asset.*text = QString("Góndola %1-%2").arg(n * 7919LL % count).arg(column++);
        for (const auto number : numbers)
            asset.*number = n;
        asset.uid = QString::number(n).rightJustified(36, '0');
        // A null string, not an empty one: time_insert counts the rows whose remark is NULL.
        asset.remark = QString();
        asset.weight = n * 0.5;
        asset.pending = n++ % 2;
    }
    return assets;
}

/// SQLite's C interface used directly, on the same file and with the same durability as the connection.
class By_Hand {
public:
    explicit By_Hand(const QString& path) {
        sqlite3_open_v2(qPrintable(path), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        run("PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 8388608; PRAGMA temp_store = MEMORY");
    }
    // sqlite3_close refuses to close while a statement is open, which is why insert and read
    // finalize theirs.
    ~By_Hand() { sqlite3_close(db_); }

    // One transaction and one prepared statement serve all rows; a commit for each row would
    // mostly measure the waits for the disk.
    void insert(const std::vector<Asset>& assets) {
        run("BEGIN IMMEDIATE");
        sqlite3_stmt* statement =
            prepare("INSERT OR REPLACE INTO Asset VALUES (?" + QByteArray(",?").repeated(29) + ')');
        // SQLITE_STATIC makes SQLite keep the pointer without a copy, so each text needs a buffer
        // of its own that lives until the row is stepped.
        QByteArray utf8[std::size(texts)];
        for (const Asset& asset : assets) {
            int column = 0;
            for (const auto text : texts) {
                // The slot counts from 0 and the parameter from 1: the first text goes into slot
                // 0, and column is already 1 when it is bound.
                const QByteArray& bytes = utf8[column++] = (asset.*text).toUtf8();
                // A null array still returns a pointer to an empty string, which would be stored
                // as '' instead of NULL.
                sqlite3_bind_text(statement, column, bytes.isNull() ? nullptr : bytes.data(), bytes.size(),
                                  SQLITE_STATIC);
            }
            for (const auto number : numbers)
                sqlite3_bind_int(statement, ++column, asset.*number);
            sqlite3_bind_double(statement, ++column, asset.weight);
            sqlite3_bind_int(statement, ++column, asset.pending);
            sqlite3_step(statement);
            // A stepped statement has to be reset before it takes new values; its compiled form is
            // kept.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        run("COMMIT");
    }

    std::vector<Asset> read() {
        std::vector<Asset> assets;
        sqlite3_stmt* statement = prepare("SELECT * FROM Asset");
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Asset& asset = assets.emplace_back();
            // Result columns count from 0, unlike the parameters in insert.
            int column = 0;
            for (const auto text : texts) {
                // The pointer is null for NULL, and the field then stays a null string. The length
                // is asked for after the text, so it is the length in UTF-8.
                if (const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column)))
                    asset.*text = QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
                ++column;
            }
            for (const auto number : numbers)
                asset.*number = sqlite3_column_int(statement, column++);
            asset.weight = sqlite3_column_double(statement, column++);
            asset.pending = sqlite3_column_int(statement, column) == 1;
        }
        sqlite3_finalize(statement);
        return assets;
    }

private:
    void run(const char* sql) { EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    sqlite3_stmt* prepare(const QByteArray& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.data(), -1, &statement, nullptr), SQLITE_OK);
        return statement;
    }

    sqlite3* db_ = nullptr;
};

constexpr int many = 200'000;

struct Connection : Database_Test {
    double time_insert(const std::function<void()>& insert) {
        // Outside the clock, so each run fills an empty table and none pays for replacing the rows
        // of the run before.
        db.Recreate_Table(description_of<Asset>());
        const double time = milliseconds_of(insert);
        EXPECT_EQ(db.Table<Asset>().Where("remark IS NULL AND origin IS NOT NULL").Count(), many);
        return time;
    }

    static double time_read(const std::function<std::vector<Asset>()>& read) {
        std::vector<Asset> assets;
        const double time = milliseconds_of([&] { assets = read(); });
        // Stock holds the row's number, so the last row must be 199,999; this checks the order as
        // well as the number of rows.
        EXPECT_EQ(assets.at(many - 1).stock, many - 1);
        return time;
    }

    /// Sorted by a column without an index.
    static double time_paged_read(const QString& file, size_t expected) {
        size_t rows = 0;
        const auto take = [&](std::vector<Asset> page, int) { rows += page.size(); };
        // The clock stops only after settle, and the rows are counted from the pages handed to
        // take by then.
        const double time = milliseconds_of([&] {
            database(file).Segmented_Query<Asset>("SELECT * FROM Asset", "description", take, 20, 0);
            settle();
        });
        EXPECT_EQ(rows, expected);
        return time;
    }

    SQ_SQLiteConnection& db = database(Shared::READ_DB_NAME);
};

TEST_F(Connection, insert) {
    const auto assets = make_assets(many);
    By_Hand by_hand(db.DatabasePath());
    report("db.insert_ratio", median_ratio(
                                  7, [&] { return time_insert([&] { db.InsertOrReplaceAll(assets); }); },
                                  [&] { return time_insert([&] { by_hand.insert(assets); }); }));
}

TEST_F(Connection, read) {
    // Stored once before the runs, so both readers get the same rows from the same file.
    DB_Access::Override_Table(make_assets(many), Shared::READ_DB_NAME);
    By_Hand by_hand(db.DatabasePath());
    report("db.read_ratio", median_ratio(
                                7, [&] { return time_read([&] { return db.Query<Asset>("SELECT * FROM Asset"); }); },
                                [&] { return time_read([&] { return by_hand.read(); }); }));
}

TEST_F(Connection, paged_read) {
    DB_Access::Override_Table(make_assets(50'000), "large.db");
    DB_Access::Override_Table(make_assets(5'000), "small.db");
    // Ten times the rows: 10 means time in proportion to the table, and more means that paging
    // costs extra as it grows.
    report("db.paged_growth", median_ratio(
                                  7, [] { return time_paged_read("large.db", 50'000); },
                                  [] { return time_paged_read("small.db", 5'000); }));
}

} // namespace
