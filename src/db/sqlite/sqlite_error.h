#pragma once

#include <QString>

#include <stdexcept>

/// What every database operation throws when it fails, so that a failed write cannot pass for a stored one.
class SQLite_Error : public std::runtime_error {
public:
    SQLite_Error(int result, const QString& message);

    /// SQLite's primary result code, such as SQLITE_FULL or SQLITE_BUSY.
    int Result() const { return result_; }
    QString Message() const { return QString::fromUtf8(what()); }

private:
    int result_;
};

/// Logs a failure, whether or not somebody will catch it, and throws it.
/// `sql` is the statement to blame; bound values are never shown.
[[noreturn]] void fail_sql(int result, const QString& message, const QString& sql = {});
