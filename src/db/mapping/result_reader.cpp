/*
 * Steps a statement and turns its result rows into C++ values. A Row_Reader matches columns to
 * fields once for a run, then wraps the cells of each row in a Cell, whose overloads convert to
 * the type of the member being set. The Cell_Rules given to read_result travel down to each cell
 * and settle what an absent or unfitting value does.
 */
#include "db/mapping/result_reader.h"

#include "core/rows/field_access.h"
#include "core/text.h"
#include "db/sqlite/sqlite_error.h"
#include "db/sqlite/statement.h"

#include <sqlite3.h>

namespace {

/// One cell of the current result row.
class Cell {
public:
    // The value belongs to the statement and is good only until its next step, so a Cell must not
    // outlive the current row.
    Cell(sqlite3_stmt* statement, int column, Cell_Rules rules)
        : value_(sqlite3_column_value(statement, column)), bridge_(rules == Cell_Rules::bridge) {}

    // Under the connection's rules an empty date text, or the word NULL, counts as absent and
    // never reaches stored_date, which would refuse it.
    bool is_absent(Value_Kind kind) const {
        if (sqlite3_value_type(value_) == SQLITE_NULL)
            return true;
        return kind == Value_Kind::date_time && !bridge_ && (bytes().isEmpty() || bytes() == "NULL");
    }

    void operator()(QString& text) const { text = Data_Tools::From_Utf8(bytes()); }
    void operator()(QByteArray& text) const { text = bytes().toByteArray(); }
    // A stored 2 is true through the bridge and false through the connection.
    void operator()(bool& flag) const { flag = bridge_ ? whole() != 0 : whole() == 1; }
    // A bool is integral too, but the plain overload above wins for it. A number too wide for the
    // member keeps its low bits: 4294967297 read into 32 bits gives 1.
    void operator()(std::integral auto& number) const { number = static_cast<std::decay_t<decltype(number)>>(whole()); }
    void operator()(std::floating_point auto& number) const {
        number = static_cast<std::decay_t<decltype(number)>>(real());
    }
    void operator()(Date_Time& date) const { date = bridge_ ? any_date() : stored_date(); }

private:
    /// Never null, so that an empty text stays apart from an absent one.
    QByteArrayView bytes() const {
        // The text has to be fetched before the length, because fetching it may convert the value
        // and so change its number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value_));
        return {text ? text : "", sqlite3_value_bytes(value_)};
    }

    qint64 whole() const {
        // SQLite first tries to read a text as a number, so the text "12" passes while "12.5" and
        // "abc" are refused. The connection skips this test and takes the leading digits: "12abc"
        // gives 12 and "abc" gives 0.
        if (bridge_ && sqlite3_value_numeric_type(value_) != SQLITE_INTEGER)
            refuse("a whole number");
        return sqlite3_value_int64(value_);
    }

    double real() const {
        if (bridge_ && sqlite3_value_numeric_type(value_) == SQLITE_TEXT)
            refuse("a number");
        return sqlite3_value_double(value_);
    }

    Date_Time stored_date() const {
        const QString text = QString::fromUtf8(bytes());
        // The first form that fits wins, so 03/04/2024 is the third of April. Month first is
        // reached only when day first fails, as with 04/25/2024.
        for (const char* form :
             {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.fff", "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss"}) {
            if (const auto date = Date_Time::parse(text, form))
                return *date;
        }
        refuse("a date");
    }

    Date_Time any_date() const { return Date_Time::parse_any(QString::fromUtf8(bytes())).value_or(Date_Time::min()); }

    // Both texts go in with one arg call, so a "%2" inside the cell's own text is left as it
    // stands.
    [[noreturn]] void refuse(const char* expected) const {
        fail_sql(SQLITE_MISMATCH, QString("'%1' is not %2").arg(QString::fromUtf8(bytes()).left(40), expected));
    }

    sqlite3_value* value_;
    bool bridge_;
};

/// Turns the result rows of one run of a statement into values of one type.
class Row_Reader {
public:
    Row_Reader(sqlite3_stmt* statement, const Value_Type& type, Cell_Rules rules)
        : statement_(statement),
          type_(type),
          plain_(type.kind == Value_Kind::optional ? *type.element : type),
          rules_(rules) {
        if (plain_.kind == Value_Kind::record)
            match_columns(plain_.record());
    }

    // For lists of single values: the cells 1, NULL, 3 give two elements through the bridge, but
    // three through the connection.
    bool skips_row() const {
        return rules_ == Cell_Rules::bridge && plain_.kind != Value_Kind::record && cell(0).is_absent(plain_.kind);
    }

    void read(void* place) const {
        // When the two references name the same object, the record lies at `place` itself.
        // Otherwise it sits behind an optional, and append makes it there and gives its address.
        if (plain_.kind == Value_Kind::record)
            read_members(&plain_ == &type_ ? place : type_.append(place));
        else if (const Cell first = cell(0); !first.is_absent(plain_.kind))
            set_value(type_, place, first);
    }

private:
    struct Match {
        int column;
        const Row_Field* field;
    };

    // Columns without a field are passed over, and a field that is not stored is filled only
    // through the bridge. Two columns of one name both match and are applied from left to right.
    void match_columns(const Row_Description& row) {
        for (int column = 0; column < sqlite3_column_count(statement_); ++column) {
            const Row_Field* field = row.find(sqlite3_column_name(statement_, column));
            if (field && !field->computed() && (field->stored || rules_ == Cell_Rules::bridge))
                matches_.push_back({column, field});
        }
    }

    void read_members(void* row) const {
        for (const auto& [column, field] : matches_) {
            if (const Cell value = cell(column); !value.is_absent(plain_kind(*field)))
                set_value(*field, row, value);
            else if (rules_ == Cell_Rules::connection)
                clear_value(*field, row);
        }
    }

    Cell cell(int column) const { return {statement_, column, rules_}; }

    sqlite3_stmt* statement_;
    const Value_Type& type_;
    const Value_Type& plain_;
    Cell_Rules rules_;
    std::vector<Match> matches_;
};

} // namespace

bool read_result(Statement& statement, Result_Target target, Cell_Rules rules, int limit) {
    // Columns are matched after the first step: a cached statement learns only then that its table has changed.
    if (!statement.step())
        return false;
    // Anything but a list takes one row, whatever the limit. No second step is made, so true does
    // not promise another row.
    if (target.type.kind != Value_Kind::list) {
        Row_Reader(statement.native(), target.type, rules).read(target.place);
        return true;
    }
    const Row_Reader reader(statement.native(), *target.type.element, rules);
    do {
        if (!reader.skips_row())
            reader.read(target.type.append(target.place));
        // Skipped rows count too, and the limit must be at least 1. Returning before the next step
        // leaves the following row for the next call.
        if (--limit == 0)
            return true;
    } while (statement.step());
    return false;
}
