/*
 * Wraps a prepared statement from borrowing to return. Lists are first expanded in the SQL text,
 * the handle then lends a statement for that text, and the values are bound and kept here while it
 * is stepped. The destructor resets it and gives it back under the same text.
 */
#include "db/sqlite/statement.h"

#include "db/sqlite/database_handle.h"
#include "db/sqlite/sqlite_error.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>

namespace {

// The elements come without affinity, so that they compare as separately bound values would. A text gets back the
// NUL and U+0001 that the list had to write as "\u0001" "0" and "\u0001" "1" (see Sql_Value).
QString with_lists_expanded(QString sql, const Sql_Arguments& arguments) {
    if (std::ranges::none_of(arguments, &Sql_Value::is_list))
        return sql;
    // Matches a lone placeholder only: `IN (?, ?)` stays as it is, and `IN (?2)` keeps its number.
    static const QRegularExpression in_list(R"(\bIN\s*\(\s*(\?\d*)\s*\))", QRegularExpression::CaseInsensitiveOption);
    // The NUL must be restored first. U+0001 followed by "0" arrives as U+0001 "1" "0"; in the
    // other order it would shrink to U+0001 "0" and then be taken for a NUL.
    return sql.replace(in_list, "IN (SELECT CASE type WHEN 'text' THEN"
                                " replace(replace(value, char(1, 48), char(0)), char(1, 49), char(1))"
                                " ELSE value END FROM json_each(\\1))");
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(qint64 whole) const { return sqlite3_bind_int64(statement, index, whole); }
    int operator()(double real) const { return sqlite3_bind_double(statement, index, real); }
    int operator()(const Sql_Value::List& list) const { return (*this)(list.json); }
    int operator()(const QByteArray& text) const {
        const auto size = static_cast<sqlite3_uint64>(text.size());
        return sqlite3_bind_text64(statement, index, text.constData(), size, SQLITE_STATIC, SQLITE_UTF8);
    }
};

} // namespace

// The text is used as it stands, so a list bound later through bind() is not expanded. The vector
// gets its full size here and never grows, which keeps the bound texts in place.
Statement::Statement(Database_Handle& handle, const QString& sql)
    : handle_(handle),
      sql_(sql),
      native_(handle.lend(sql)),
      bound_(static_cast<size_t>(sqlite3_bind_parameter_count(native_))) {}

Statement::Statement(Database_Handle& handle, const QString& sql, const Sql_Arguments& arguments)
    : Statement(handle, with_lists_expanded(sql, arguments)) {
    // The delegated constructor has finished by now, so the destructor runs and returns the
    // statement even if this throws.
    if (arguments.size() != bound_.size())
        fail_sql(SQLITE_RANGE, QString("%1 arguments for %2 placeholders").arg(arguments.size()).arg(bound_.size()),
                 sql);
    for (int position = 0; const Sql_Value& argument : arguments)
        bind(position++, argument);
}

Statement::~Statement() {
    // Both come before the return to the cache: an unfinished read would hold its version of the
    // file, and the old bindings point to texts that die with this object.
    sqlite3_reset(native_);
    sqlite3_clear_bindings(native_);
    handle_.take_back(sql_, native_);
}

void Statement::bind(int position, Sql_Value value) {
    // Stored before it is bound, so that SQLite gets the address of the kept text and not of the
    // parameter's.
    const Sql_Value& kept = bound_.at(static_cast<size_t>(position)) = std::move(value);
    if (std::visit(Binder{native_, position + 1}, kept.content()) != SQLITE_OK)
        handle_.fail(sql_);
}

bool Statement::step() {
    const int result = sqlite3_step(native_);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        handle_.fail(sql_);
    return result == SQLITE_ROW;
}

int Statement::run() {
    // The difference of totals is 0 for a statement that changes nothing, where sqlite3_changes()
    // would still report an earlier one. It includes rows changed by triggers.
    const qint64 before = sqlite3_total_changes64(handle_.native());
    while (step()) {
    }
    sqlite3_reset(native_);
    return static_cast<int>(sqlite3_total_changes64(handle_.native()) - before);
}

bool Statement::only_reads() const {
    return sqlite3_stmt_readonly(native_) != 0;
}
