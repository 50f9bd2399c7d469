/*
 * Puts the database on storage that fails: a full disk, a locked file, a file of another kind, a
 * damaged page and a process killed halfway. Full_Disk limits the writes or transactions let
 * through while it exists, so its scope decides which statements fail. The rule under test is that
 * a transaction is kept whole or not at all and that the failure reaches the caller as an
 * exception, whose message failure_of returns. Restarting or shutting down closes the files, so
 * that later checks see what was really stored.
 */
#include "sample_rows.h"

#include "core/services.h"
#include "db/sqlite/database_handle.h"
#include "db/sqlite/statement.h"
#include "platform/files.h"
#include "support/db/full_disk.h"

#include <sys/wait.h>

#include <csignal>
#include <limits>

namespace {

using Bad_Storage = Parts_Test;

// Long names make a few rows fill several pages, so that a transaction needs many writes.
std::vector<Part> bulky_parts(int count) {
    auto parts = numbered_parts(count);
    for (Part& part : parts)
        part.name = QString(2000, 'x');
    return parts;
}

TEST_F(Bad_Storage, a_disk_that_fills_at_any_write_leaves_the_old_table_whole) {
    db().Insert(Part("old"));
    const auto parts = bulky_parts(10);

    int room = 0;
    // Every round allows one write more than the last, so the disk fails at each write of the
    // replacement in turn, until the whole of it fits.
    for (;; ++room) {
        const Full_Disk disk(room);
        const QString failure = failure_of([&] { DB_Access::Override_Table(parts, Shared::READ_DB_NAME); });
        if (failure == "no failure")
            break;
        ASSERT_EQ(failure, "database or disk is full");
        ASSERT_THAT(uids(), ElementsAre("old"));
    }
    // Rounds 0 to 10 at least must have failed; otherwise the loop would have ended early and
    // proved little.
    EXPECT_GT(room, 10);
    restart();
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(db().Scalar<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(Bad_Storage, a_disk_that_counts_transactions_lets_each_through_whole_however_many_pages_it_takes) {
    const struct {
        const char* shape;
        int rows;
        int size;
    } shapes[] = {
        {"one small row", 1, 4}, {"rows over many pages", 40, 2000}, {"more than the cache holds", 3000, 2000}};
    // Runs on across all shapes, so no two inserted rows share a key and the only failure left is
    // the disk's.
    int uid = 0;
    const auto parts = [&](int rows, int size) {
        std::vector<Part> made;
        for (int n = 0; n < rows; ++n)
            made.emplace_back("p" + QString::number(uid++), QString(size, 'x'));
        return made;
    };
    for (const auto& [shape, rows, size] : shapes) {
        SCOPED_TRACE(shape);
        {
            // Has room for everything and serves only to count the writes.
            const Full_Disk disk(std::numeric_limits<int>::max());
            db().InsertAll(parts(rows, size));
            // With whole-number division the bounds are 0, 19 and 1464 for the three shapes,
            // taking pages of 4096 bytes.
            EXPECT_GT(disk.writes_made(), rows * size / 4096); // a write of the log for each page, and more
        }
        for (const int room : {0, 1, 2}) {
            const int before = count();
            // Now the limit and writes_made() count transactions. With room 2 and 40 rows, two
            // batches pass, the third fails, and the table has grown by exactly 80.
            const Full_Disk disk(room, Full_Disk::Unit::transaction);
            for (int transaction = 0; transaction < room; ++transaction)
                EXPECT_EQ(failure_of([&] { db().InsertAll(parts(rows, size)); }), "no failure") << room;
            EXPECT_EQ(failure_of([&] { db().InsertAll(parts(rows, size)); }), "database or disk is full") << room;
            EXPECT_EQ(disk.writes_made(), room);
            EXPECT_EQ(count(), before + room * rows);
        }
    }
    EXPECT_EQ(db().Scalar<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(Bad_Storage, a_swallowed_error_cannot_let_the_rest_of_a_lost_transaction_commit) {
    const auto save = [] {
        db().Insert(Part("header"));
        {
            const Full_Disk disk;
            // A batch larger than the cache must write to the disk before the commit, so the error
            // strikes inside the open transaction and SQLite rolls all of it back, the header
            // included. EXPECT_THROW then swallows the exception, as careless calling code might.
            EXPECT_THROW(db().InsertAll(bulky_parts(3000)), SQLite_Error); // more than the cache holds
        }
        // The disk has room again and no transaction is open any more, so without a check this row
        // would be stored alone, without its header.
        db().Insert(Part("signature"));
    };
    EXPECT_EQ(failure_of([&] { db().RunInTransaction(save); }), "The transaction was rolled back by an earlier error");
    EXPECT_THAT(uids(), IsEmpty());
    EXPECT_EQ(db().Insert(Part("with room again")), 1);
}

TEST_F(Bad_Storage, a_locked_file_refuses_writes_and_can_still_be_read) {
    db().Insert(Part("a"));
    {
        Database_Handle intruder(db().DatabasePath(), Database_Handle::Access::read_write);
        // Another connection takes the write lock and holds it until the block closes its handle.
        // Reads go on because the log mode lets them work beside a writer.
        Statement(intruder, "BEGIN EXCLUSIVE").run();
        EXPECT_EQ(failure_of([] { db().InsertAll(numbered_parts(2)); }), "database is locked");
        EXPECT_THAT(uids(), ElementsAre("a"));
    }
    EXPECT_EQ(db().InsertAll(numbered_parts(2)), 2);
}

TEST_F(Bad_Storage, a_file_that_is_no_database_is_left_alone_and_tried_again) {
    const QString path = DB_Access::Get_DB_Path("write.db");
    const QByteArray rubbish(8192, '?');
    ASSERT_TRUE(write_atomically(path, rubbish));

    EXPECT_EQ(failure_of([] { database("write.db"); }),
              "Could not open database file: " + path + " (file is not a database)");
    // A failed open must not overwrite or delete a file that may be somebody's data.
    EXPECT_EQ(read_file(path), rubbish);

    QFile::remove(path);
    // The earlier failure is not remembered: once the file is gone, the same name opens as a new,
    // empty database.
    EXPECT_FALSE(database("write.db").Has_Table("Part"));
}

TEST_F(Bad_Storage, a_damaged_page_fails_the_read_instead_of_shortening_it) {
    db().InsertAll(bulky_parts(100));
    // Asked for before the shutdown, because a later db() would open the file again.
    const QString path = db().DatabasePath();
    // Closing brings the log's pages into the main file, so the damage below hits the rows
    // themselves.
    Services::shut_down();
    QByteArray content = read_file(path).value();
    // The first half keeps the header and the schema, so the file still opens and the error comes
    // only when the read reaches a ruined page. The rows before it must not be returned as if they
    // were all.
    std::fill(content.begin() + content.size() / 2, content.end(), '?');
    ASSERT_TRUE(write_atomically(path, content));

    EXPECT_EQ(failure_of([] { DAO::Get_All<Part>(Shared::READ_DB_NAME); }), "database disk image is malformed");
}

TEST_F(Bad_Storage, a_killed_process_keeps_what_it_committed_and_nothing_more) {
    Services::shut_down(); // an open file must not cross a fork
    const pid_t child = fork();
    if (child == 0) {
        // The child opens a connection of its own here, after the fork.
        db().Insert(Part("committed"));
        db().RunInTransaction([] {
            db().InsertAll(bulky_parts(3000));
            // Kills the process before RunInTransaction can commit. The batch exceeds the cache,
            // so part of it is already on the disk and must be ignored at the next open.
            raise(SIGKILL);
        });
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child died at the intended place and not through some other exit.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    restart();
    EXPECT_THAT(uids(), ElementsAre("committed"));
    EXPECT_EQ(db().Scalar<QString>("PRAGMA integrity_check"), "ok");
}

} // namespace
