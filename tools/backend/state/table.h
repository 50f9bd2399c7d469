#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <ranges>

class Server_Clock;

/// A stored row. Members whose name begins with "_" are the server's own and are never served.
using Row = QJsonObject;

Row public_part(Row row);
Row merged(Row row, const Row& members);

/// A text as it is, a number in decimal.
QString key_text(const QJsonValue& value);

/// What a table writes into a row each time that it is stored.
enum class Mark {
    none,
    changed_at, ///< a time with milliseconds, which no other row shares
    rowstamp,   ///< Maximo's growing number
    changedate, ///< "rowstamp", and a "changedate" to the second unless the write gives one
};

/// Rows by key, kept in the order of their last change.
class Table {
public:
    /// With an empty key the table numbers its rows itself, in "_id".
    Table(QString key, Mark mark, Server_Clock& clock);

    /// Adds the row, or replaces the one with its key.
    const Row& put(Row row);
    /// Overwrites some members of a row, which must exist.
    const Row& change(const QJsonValue& key, const Row& members);
    void remove(const QJsonValue& key);
    void clear();

    const Row* find(const QJsonValue& key) const;
    /// Refuses the request when there is no such row.
    const Row& at(const QJsonValue& key) const;
    QList<Row> where(const QString& member, const QJsonValue& value) const;
    auto rows() const { return std::views::values(rows_); }
    int size() const { return int(rows_.size()); }

    /// Grows with every write.
    qint64 revision() const { return revision_; }

    QJsonArray saved() const;
    void restore(const QJsonArray& saved);

private:
    const Row& place(qint64 tick, Row row);
    void stamp(Row& row, qint64 tick) const;

    QString key_;
    Mark mark_;
    Server_Clock& clock_;
    std::map<qint64, Row> rows_;
    QHash<QString, qint64> ticks_;
    qint64 revision_ = 0;
};
