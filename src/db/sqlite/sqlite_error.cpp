/*
 * Turns a failure into a log entry that names the SQL and an exception that carries only the
 * message and the result code.
 */
#include "db/sqlite/sqlite_error.h"

#include "core/log.h"

SQLite_Error::SQLite_Error(int result, const QString& message)
    : std::runtime_error(message.toStdString()), result_(result) {}

void fail_sql(int result, const QString& message, const QString& sql) {
    report_error(sql.isEmpty() ? message : message + " in: " + sql);
    throw SQLite_Error(result, message);
}
