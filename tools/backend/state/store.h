#pragma once

#include "backend/state/server_clock.h"
#include "backend/state/table.h"

#include <QJsonArray>
#include <QJsonObject>

/// Everything that the server remembers: its tables, by name.
class Store {
public:
    Store();
    Store(const Store&) = delete;

    void declare(const QString& table, const QString& key, Mark mark = Mark::changed_at);
    Table& operator[](const QString& table);

    Server_Clock& clock() { return clock_; }

    /// The next number of a named series, whose first is `first`.
    int next_number(const QString& series, int first = 1);
    /// A new identifier, in upper case.
    static QString new_uid();

    /// Every distinct text that a row of any table holds, however deep.
    QStringList texts() const;

    /// Grows with every write to any table.
    qint64 revision() const;

    /// Keeps every table as it stands, as the fleet was populated, before any client or test changes it.
    void keep_as_populated();
    /// The rows of a table as `keep_as_populated` kept them, in the order of change.
    QJsonArray as_populated(const QString& table) const;

    void save(const QString& file) const;
    /// A missing file leaves the tables empty.
    void load(const QString& file);

private:
    Server_Clock clock_;
    std::map<QString, Table> tables_;
    QJsonObject as_populated_;
};
