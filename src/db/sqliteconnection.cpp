/*
 * Stores and reads rows of described classes in one database file. Writes take turns at the single
 * writer handle, while reads borrow a handle from the pool unless this thread has a transaction
 * open or the statement writes. Table_Mapping supplies the SQL for a class, and bind_columns fills
 * its placeholders from the row. Operations of several steps run in a transaction, and one started
 * inside another becomes a savepoint, so they can be combined.
 */
#include "db/sqliteconnection.h"

#include "db/mapping/table_mapping.h"
#include "db/sqlite/reader_pool.h"
#include "db/sqlite/statement.h"
#include "db/sqlite/writer.h"
#include "db/table_entry.h"

#include <QFileInfo>

namespace {

using On_Conflict = Table_Mapping::On_Conflict;

/// Binds the columns of `row` from `position` on, and returns the position after them.
int bind_columns(Statement& statement, const Row_View& row, int position = 0) {
    for (const Row_Field& field : row.description.fields) {
        // A field that is not stored takes no position. With the second of three fields not
        // stored, the others go to 0 and 1 and the result is 2, so the SQL must list the stored
        // fields in this same order.
        if (field.stored)
            statement.bind(position++, column_value(field, row.object));
    }
    return position;
}

int write_row(Writer& writer, const QString& sql, const Row_View& row) {
    // Declared before the statement, so the lock is released only after the statement is back in
    // the handle's cache.
    const auto turn = writer.take_turn();
    Statement statement(writer.handle(), sql);
    bind_columns(statement, row);
    return statement.run();
}

int insert(Writer& writer, const Row_View& row, On_Conflict on_conflict) {
    return write_row(writer, Table_Mapping::of(row.description).insert_sql(on_conflict), row);
}

int insert_all(Writer& writer, const Rows_View& rows, On_Conflict on_conflict) {
    int written = 0;
    // All rows are written or none: an exception from any of them rolls back the rest.
    writer.in_transaction([&] {
        for (auto row = rows.begin(); row != rows.end();) {
            const Row_Description& kind = row->description;
            Statement statement(writer.handle(), Table_Mapping::of(kind).insert_sql(on_conflict));
            // Neighbouring rows of one class, told by the address of its description, share a
            // statement. Rows of classes A, A, B, A go through three rounds of the outer loop.
            for (; row != rows.end() && &row->description == &kind; ++row) {
                bind_columns(statement, *row);
                written += statement.run();
            }
        }
    });
    return written;
}

} // namespace

SQLiteConnection::SQLiteConnection(const QString& databasePath, Deleted_Content deleted)
    : path_(databasePath),
      writer_(std::make_unique<Writer>(path_, deleted)),
      readers_(std::make_shared<Reader_Pool>(path_)) {}

// Defined where Writer is a complete type, as the unique_ptr needs in order to delete it.
SQLiteConnection::~SQLiteConnection() = default;

void SQLiteConnection::read(const QString& query, const Sql_Arguments& arguments, Result_Target target) {
    // Only the writer knows what this thread's open transaction has written.
    if (!writer_->in_own_transaction()) {
        const auto reader = readers_->borrow();
        Statement statement(*reader, query, arguments);
        // A writing statement, such as INSERT with RETURNING, has only been prepared here, not
        // run. It goes back with its reader before the writer takes over below.
        if (statement.only_reads()) {
            read_result(statement, target);
            return;
        }
    }
    writer_->in_transaction([&] {
        Statement statement(writer_->handle(), query, arguments);
        read_result(statement, target);
    });
}

int SQLiteConnection::execute(const QString& query, const Sql_Arguments& arguments) {
    // The lock also keeps other threads' changes out of the count that run() takes from the
    // handle's running total.
    const auto turn = writer_->take_turn();
    return Statement(writer_->handle(), query, arguments).run();
}

int SQLiteConnection::Insert(Row_View row) {
    return insert(*writer_, row, On_Conflict::fail);
}
int SQLiteConnection::InsertOrReplace(Row_View row) {
    return insert(*writer_, row, On_Conflict::replace);
}
int SQLiteConnection::InsertOrIgnore(Row_View row) {
    return insert(*writer_, row, On_Conflict::ignore);
}

int SQLiteConnection::Update(Row_View row) {
    // The statement takes the same values in the same order as an insert, each stored field once.
    return write_row(*writer_, Table_Mapping::of(row.description).update_sql(), row);
}

int SQLiteConnection::Delete(Row_View row) {
    const QString sql = Table_Mapping::of(row.description).delete_sql();
    // Only the key is bound, so the class must have one, and the other fields may differ from what
    // is stored.
    return Execute(sql, column_value(*row.description.key(), row.object));
}

int SQLiteConnection::InsertAll(const Rows_View& rows) {
    return insert_all(*writer_, rows, On_Conflict::fail);
}

int SQLiteConnection::InsertOrReplaceAll(const Rows_View& rows) {
    return insert_all(*writer_, rows, On_Conflict::replace);
}

int SQLiteConnection::InsertOrIgnoreAll(const Rows_View& rows) {
    return insert_all(*writer_, rows, On_Conflict::ignore);
}

int SQLiteConnection::UpdateOrInsertAll(const Rows_View& rows) {
    int written = 0;
    RunInTransaction([&] {
        // SQLite counts a matched row as updated even if no value differs. One row found, one
        // inserted and one ignored give 1 + 1 + 0 = 2.
        for (const Row_View& row : rows)
            written += Update(row) > 0 ? 1 : InsertOrIgnore(row);
    });
    return written;
}

// Takes the lock row by row, so other threads can write in between. Unless the caller has a
// transaction open, the rows before a failing one stay written.
int SQLiteConnection::InsertOrReplaceAllUnlocked(const Rows_View& rows) {
    int written = 0;
    for (const Row_View& row : rows)
        written += InsertOrReplace(row);
    return written;
}

int SQLiteConnection::InsertOrReplaceAllQuery(std::span<const Row_View> rows) {
    if (rows.empty())
        return 0;
    const Row_Description& kind = rows.front().description;
    const auto turn = writer_->take_turn();
    // One statement holds every row, so rows times columns must stay within SQLite's limit on
    // placeholders. Three rows of four stored fields use positions 0 to 3, 4 to 7 and 8 to 11.
    Statement statement(writer_->handle(), Table_Mapping::of(kind).replace_block_sql(std::ssize(rows)));
    for (int position = 0; const Row_View& row : rows) {
        // Thrown before the statement runs, so nothing has been written.
        if (&row.description != &kind)
            throw std::invalid_argument("The rows of one statement must be of one class");
        position = bind_columns(statement, row, position);
    }
    return statement.run();
}

void SQLiteConnection::RunInTransaction(const std::function<void()>& action) {
    writer_->in_transaction(action);
}

void SQLiteConnection::Empty_Log() {
    writer_->empty_log();
}

void SQLiteConnection::CreateTable(const Row_Description& row) {
    const Table_Mapping& mapping = Table_Mapping::of(row);
    // The order matters: missing columns can be looked up only once the table exists, and an index
    // may name a column that has just been added.
    RunInTransaction([&] {
        Execute(mapping.create_sql());
        for (const Row_Field* column : Missing_Columns(row))
            Execute(mapping.add_column_sql(*column));
        // Indexes are looked up by file name without the folder, so files of the same name in
        // different folders get the same ones.
        for (const QString& columns : registered_indexes(row, QFileInfo(path_).fileName()))
            Execute(mapping.index_sql(columns));
    });
}

void SQLiteConnection::DropTable(const QString& table) {
    // A table name cannot be a bound value, so it is quoted into the text.
    Execute("drop table if exists " + quoted_name(table));
}

void SQLiteConnection::Recreate_Table(const Row_Description& row) {
    // If creating the table fails, the drop is undone as well and the old rows remain.
    RunInTransaction([&] {
        DropTable(table_name(row));
        CreateTable(row);
    });
}

QStringList SQLiteConnection::Column_Names(const QString& table) {
    return Scalar<QStringList>("SELECT name FROM pragma_table_info(?)", table);
}

std::vector<const Row_Field*> SQLiteConnection::Missing_Columns(const Row_Description& row) {
    const QStringList present = Column_Names(table_name(row));
    std::vector<const Row_Field*> missing = Table_Mapping::of(row).columns();
    // SQLite ignores the case of column names, so adding "Name" beside "name" would fail as a
    // duplicate.
    std::erase_if(missing, [&](auto* column) { return present.contains(column_name(*column), Qt::CaseInsensitive); });
    return missing;
}

int SQLiteConnection::Get_Column_Count(const Row_Description& row) {
    // Counts the columns of the class, which may differ from those in the file until CreateTable
    // has run.
    return static_cast<int>(Table_Mapping::of(row).columns().size());
}
