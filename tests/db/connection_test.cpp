/*
 * Checks a database connection from the members of a row to the files on disk: conversion of
 * values, choice of table, writes by key, lists as arguments, the query builder, transactions and
 * file permissions. Most tests write through db(), the connection to read.db, and look at the
 * result by another way, such as plain SQL or uids(). Part is the usual row; the three types below
 * add shapes that it lacks. One test uses a second thread to show how a long transaction and other
 * work on the same connection get along.
 */
#include "sample_rows.h"

#include "platform/files.h"

#include <QDir>
#include <sys/stat.h>

#include <latch>
#include <thread>

namespace {

enum class Grade { low, high };

// One member for each kind of value. absent and empty are apart because a null text and an empty
// one must not become the same, and selected is not stored at all.
struct Reading : DO {
    ROW_BEGIN(Reading, DO);
    FIELD(int, id, .key = true);
    FIELD(QString, absent);
    FIELD(QString, empty);
    FIELD(QByteArray, content);
    FIELD(qint64, big);
    FIELD(double, real);
    FIELD(Grade, grade);
    FIELD(std::optional<int>, maybe);
    FIELD(std::optional<Date_Time>, taken);
    FIELD(bool, selected, .stored = false);
    ROW_END();
};

// Adds a computed column to Part, so rows of both classes can travel in one list and still need
// different tables.
struct Labelled_Part : Part {
    ROW_BEGIN(Labelled_Part, Part);
    COMPUTED(QString, label);
    ROW_END();
};
QString Labelled_Part::label() const {
    return uid + '!';
}

// Has no key, which the statements that look rows up by key must refuse.
struct Note : DO {
    ROW_BEGIN(Note, DO);
    FIELD(QString, text);
    ROW_END();
};

using Connection = Parts_Test;

TEST_F(Connection, every_kind_of_member_survives_a_restart) {
    Reading written;
    written.id = 4;
    written.empty = "";
    written.content = "QUJD";
    written.big = 5'000'000'000;
    written.real = 2.5;
    written.grade = Grade::high;
    // Clocks in much of Europe skip 02:30 on this day, so a detour through local time would shift
    // it. The 900 milliseconds are there to be dropped.
    written.taken = Date_Time(2024, 3, 31, 2, 30, 5, 900);
    written.selected = true;
    // Also creates the table, which a plain Insert does not do.
    DB_Access::Update_Local_Data(written, Shared::READ_DB_NAME);
    restart();

    const Reading read = db().Find<Reading>(4).value();
    EXPECT_TRUE(read.absent.isNull());
    // A stored empty text must come back empty but not null.
    EXPECT_TRUE(read.empty.isEmpty() && !read.empty.isNull());
    EXPECT_EQ(std::tie(read.content, read.big, read.real, read.grade, read.maybe),
              std::tie(written.content, written.big, written.real, written.grade, written.maybe));
    EXPECT_EQ(read.taken, Date_Time(2024, 3, 31, 2, 30, 5));
    EXPECT_FALSE(read.selected);
    // Bytes are stored as text and not as a blob, so SQL can compare them with texts.
    EXPECT_EQ(db().Scalar<QString>("SELECT typeof(content) FROM Reading"), "text");
}

TEST_F(Connection, the_run_time_class_picks_the_table_and_its_own_columns_come_first) {
    db().CreateTable<Labelled_Part>();
    auto labelled = std::make_shared<Labelled_Part>();
    labelled->uid = "b";
    // The list holds pointers to the base class, so the table has to be chosen row by row: a and c
    // go to Part, b to Labelled_Part.
    db().InsertOrReplaceAll(Row_List{std::make_shared<Part>("a"), labelled, std::make_shared<Part>("c")});

    EXPECT_THAT(uids(), ElementsAre("a", "c"));
    EXPECT_EQ(db().Scalar<QString>("SELECT label FROM Labelled_Part"), "b!");
    EXPECT_THAT(db().Column_Names("Labelled_Part"), ElementsAre("label", "uid", "name", "stock", "pending"));
}

TEST_F(Connection, cells_fill_the_members_of_exactly_their_name) {
    // Names are matched by case, so Stock fills nothing and the member keeps its default of 7; the
    // column other is ignored.
    EXPECT_EQ(db().First<Part>("SELECT 1 AS Stock, 2 AS other")->stock, 7);
    // A NULL in a matching column does overwrite the default, with 0.
    EXPECT_EQ(db().First<Part>("SELECT NULL AS stock")->stock, 0);
    EXPECT_EQ(db().First_Shared<Part>("SELECT 12 AS name")->name, "12");
    // Only 1 reads as true; 2 does not.
    EXPECT_THAT(db().Query<std::optional<bool>>("VALUES (1), (2), (NULL)"), ElementsAre(true, false, std::nullopt));
    const QString marked = QChar(0xFEFF) + QString("note"); // its UTF-8 starts like a byte order mark
    EXPECT_EQ(db().Scalar<QString>("SELECT ?", marked), marked);
}

TEST_F(Connection, dates_are_read_in_four_forms_day_first) {
    const auto read = [&](const char* text) { return db().First<Reading>("SELECT ? AS taken", text)->taken; };
    // This text could be read either way, and the day-first form wins: 2 March, not 3 February.
    EXPECT_EQ(read("02/03/2021 04:05:06"), Date_Time(2021, 3, 2, 4, 5, 6));
    // There is no month 25, so the month-first form is used.
    EXPECT_EQ(read("03/25/2021 04:05:06"), Date_Time(2021, 3, 25, 4, 5, 6));
    EXPECT_EQ(read("2017-01-01 00:00:00.250"), Date_Time(2017, 1, 1, 0, 0, 0, 250));
    EXPECT_EQ(read(""), std::nullopt);
    EXPECT_EQ(read("NULL"), std::nullopt);
    // Other text fails loudly instead of passing for a missing date.
    EXPECT_EQ(failure_of([&] { read("yesterday"); }), "'yesterday' is not a date");
}

TEST_F(Connection, writes_by_key_count_the_rows_that_they_change) {
    EXPECT_EQ(db().Insert(Part("a", "Bolt")), 1);
    EXPECT_EQ(db().InsertOrIgnore(Part("a", "Nut")), 0);
    EXPECT_EQ(db().Update(Part("z")), 0);
    // One row is changed and one is new, and both count, which gives 2.
    EXPECT_EQ(db().UpdateOrInsertAll(std::vector{Part("a", "Washer"), Part("b", "Nut")}), 2);
    // The row that gives way is not counted, so a replacement is 1.
    EXPECT_EQ(db().InsertOrReplace(Part("b", "Pin")), 1);
    EXPECT_THAT(db().Query<QString>("SELECT name FROM Part ORDER BY uid"), ElementsAre("Washer", "Pin"));
    EXPECT_EQ(db().Delete(Part("a")), 1);
    EXPECT_EQ(db().Find_Shared<Part>("a"), nullptr);
    // A statement may change rows and return them at once; it must run to its end for the delete
    // to hold.
    EXPECT_THAT(db().Query<QString>("DELETE FROM Part RETURNING uid"), ElementsAre("b"));
    EXPECT_EQ(count(), 0);
}

TEST_F(Connection, mistakes_in_a_statement_are_refused) {
    db().CreateTable<Note>();
    EXPECT_EQ(failure_of([] { db().Update(Note()); }), "Cannot update Note: it has no PK");
    EXPECT_EQ(failure_of([] { db().Delete(Note()); }), "Cannot delete Note: it has no PK");
    EXPECT_EQ(failure_of([] { DB_Access::Select_All<Note>("read.db"); }), "PrimaryKey Attribute missing in Note class");
    EXPECT_EQ(failure_of([] { db().Insert(Reading()); }), "no such table: Reading");
    // SQLite can take an unknown name in double quotes for a plain text, which would hide the
    // misspelling; here it has to be an error.
    EXPECT_EQ(failure_of([] { db().Exists(R"(SELECT "nmae" FROM Part)"); }), "no such column: nmae");
    EXPECT_EQ(failure_of([] { db().Execute("UPDATE Part SET name = ? WHERE uid = ?", 1); }),
              "1 arguments for 2 placeholders");
    // SQLite compiles one statement at a time, so the second would otherwise be passed over in
    // silence.
    EXPECT_EQ(failure_of([] { db().Execute("DELETE FROM Part; DELETE FROM Note"); }),
              "Exactly one statement is expected");
}

TEST_F(Connection, a_list_matches_as_separately_bound_values_would) {
    const QString awkward = "it's \"a\"\\\n ñ";
    db().InsertAll(std::vector{Part(awkward, "", 1), Part("12", "", 2), Part("c", "", 3)});
    const auto parts = db().Table<Part>();

    // One placeholder takes the entire list, and quotes, backslash and newline in a value must not
    // disturb it.
    EXPECT_EQ(parts.Where("uid IN (?)", QStringList{awkward, "c", "x"}).Count(), 2);
    // The number 12 has to match the text "12", because the column's type decides the comparison;
    // the next line tries the reverse, texts against a number column.
    EXPECT_EQ(parts.Where("uid in(?)", std::vector{12}).Count(), 1);
    EXPECT_EQ(parts.Where("stock IN (?)", QSet<QString>{"1", "3"}).Where("stock > ?", 1).Count(), 1);
    // A NULL in the list would make NOT IN unknown for every row and the count 0. The null text
    // must not have that effect, so the two other rows are found.
    EXPECT_EQ(parts.Where("uid NOT IN (?)", QStringList{"c", QString()}).Count(), 2);
    // An empty list is valid and matches nothing.
    EXPECT_FALSE(parts.Where("uid IN (?)", QStringList()).Any());
}

TEST_F(Connection, a_list_keeps_the_control_characters_of_its_texts) {
    // If the text were cut at its zero character it would equal "antes", which is stored as well.
    const QString nul = QString("antes") + QChar(0) + "después";
    // Three texts that begin with character 1 and differ only after it, so any special use of that
    // character inside the list would mix them up.
    const QStringList marked{QString(QChar(1)) + "0", QString(QChar(1)) + "1", QString(QChar(1)) + QChar(1)};
    db().InsertAll(std::vector{Part(nul), Part("antes"), Part(marked[0]), Part(marked[1]), Part(marked[2])});
    const auto parts = db().Table<Part>();

    EXPECT_THAT(db().Query<QString>("SELECT uid FROM Part WHERE uid IN (?)", QStringList{nul}), ElementsAre(nul));
    EXPECT_THAT(db().Query<QString>("SELECT uid FROM Part WHERE uid IN (?) ORDER BY rowid", marked),
                testing::ElementsAreArray(marked));
    // Five rows less the two named ones leave 3 to delete.
    EXPECT_EQ(parts.Where("uid NOT IN (?)", QStringList{nul, "antes"}).Delete(), 3);
    EXPECT_THAT(uids(), ElementsAre("antes", nul));
}

TEST_F(Connection, the_query_builder_filters_orders_and_changes) {
    db().InsertAll(std::vector{Part("a", "Z 5%", 1), Part("b", "A 50", 1), Part("c", "M", 2)});
    const auto parts = db().Table<Part>();

    // By name, b with "A 50" would come first; in the table's order it is a.
    EXPECT_EQ(parts.Where("name > ?", "").FirstOrDefault()->uid, "a") << "the table's order, not the index's";
    // The first ordering leads and the second settles ties: c with stock 2, then b before a by
    // name.
    EXPECT_EQ(parts.OrderByDescending("stock").OrderBy("name").To_Shared()[1]->uid, "b");
    // The percent sign is escaped, so "Z 5%" matches and "A 50" does not.
    EXPECT_EQ(parts.Where(R"(name LIKE ? ESCAPE '\')", like_containing("5%")).Count(), 1);
    // Conditions add up: a or c, narrowed to stock 1, leaves a alone. The next line then deletes
    // the two rows that are not pending.
    EXPECT_EQ(parts.Where("uid = ? OR uid = ?", "a", "c").Where("stock = ?", 1).Set("pending = ?", true), 1);
    EXPECT_EQ(parts.Where("NOT pending").Delete(), 2);
    EXPECT_THAT(uids(), ElementsAre("a"));
}

TEST_F(Connection, an_inner_transaction_fails_alone_and_an_outer_one_undoes_all) {
    // b goes in before a clashes with the row already there, so the inner transaction has
    // something to undo.
    const std::vector clashing{Part("b"), Part("a")};
    db().RunInTransaction([&] {
        db().Insert(Part("a"));
        // failure_of swallows the exception, so the outer transaction goes on and commits its own
        // row.
        failure_of([&] { db().InsertAll(clashing); });
        EXPECT_THAT(uids(), ElementsAre("a"));
    });
    const auto give_up = [] {
        db().InsertAll(numbered_parts(2));
        throw std::runtime_error("changed my mind");
    };
    EXPECT_THROW(db().RunInTransaction(give_up), std::runtime_error);
    EXPECT_THAT(uids(), ElementsAre("a"));
}

TEST_F(Connection, a_failing_batch_leaves_no_row_and_a_write_made_meanwhile_is_kept) {
    const Captured_Errors errors;
    auto clashing_at_the_end = numbered_parts(20'000);
    // Reversed so that the keys already written come last, and the clash arrives after nearly
    // 20,000 good rows.
    std::ranges::reverse(clashing_at_the_end);
    // The two latches fix the order: the worker has written ten rows before the main thread reads,
    // and it finishes its batch only after that read.
    std::latch half_written(1), main_is_writing(1);
    std::jthread worker([&] {
        const auto batch = [&] {
            db().InsertAll(numbered_parts(10));
            half_written.count_down();
            main_is_writing.wait();
            db().InsertAll(clashing_at_the_end);
        };
        EXPECT_THROW(db().RunInTransaction(batch), SQLite_Error);
    });
    half_written.wait();
    EXPECT_EQ(count(), 0) << "a read neither waits for the batch nor sees it";
    main_is_writing.count_down();
    // Called while the worker's transaction is open. The row must not become part of it, or the
    // rollback would take it along.
    db().Insert(Part("answer"));
    // Joined by hand, since the rollback has to be over before the table is examined.
    worker.join();

    EXPECT_THAT(uids(), ElementsAre("answer"));
}

TEST_F(Connection, files_go_to_the_first_removable_folder_that_exists_and_only_their_owner_reads_them) {
    const auto mode = [](const QString& path) {
        // Keeps the permission bits only. A missing file gives 0, which matches no expected mode.
        struct stat status{};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
    };
    const QDir card(device.folders().data + "/card");
    ASSERT_TRUE(card.mkpath("."));
    ASSERT_EQ(::chmod(QFile::encodeName(card.path()).constData(), 0755), 0);
    // What an earlier version left there for anyone to read.
    for (const char* file : {"write.db", "write.db-wal"}) {
        ASSERT_TRUE(write_atomically(card.filePath(file), {}));
        ASSERT_EQ(::chmod(QFile::encodeName(card.filePath(file)).constData(), 0644), 0);
    }
    // The first folder does not exist, so the second must be chosen. The restart makes the
    // database look for its folder again.
    device.folders().removable = {device.folders().data + "/ejected", card.path()};
    restart();

    EXPECT_EQ(db().DatabasePath(), card.filePath("read.db"));
    EXPECT_EQ(&db(), &DB_Access::Instance("read.db").connection);
    db().Insert(Part("a"));
    // Opens the empty file left above, so its loose 0644 has to be tightened and not just avoided
    // for new files.
    database("write.db").CreateTable<Part>();
    database("write.db").Insert(Part("b"));
    // The folder was 0755 before. The log and shared-memory files beside each database hold rows
    // as well, so the list below includes them.
    EXPECT_EQ(mode(card.path()), 0700);
    for (const char* file : {"read.db", "read.db-wal", "read.db-shm", "write.db", "write.db-wal", "write.db-shm"})
        EXPECT_EQ(mode(card.filePath(file)), 0600) << file;
}

} // namespace
