/*
 * Holds the server's tables by name and carries them, with a copy of how they stood when
 * populated, to and from one JSON file. A table has to be declared before it is used or loaded,
 * and asking for an unknown one throws a Refusal. The numbered series are rows of a table as well,
 * so they are saved and loaded with the rest.
 */
#include "backend/state/store.h"

#include "backend/state/refusal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

Store::Store() {
    declare("series", "name", Mark::none);
}

void Store::declare(const QString& table, const QString& key, Mark mark) {
    if (!tables_.try_emplace(table, key, mark, clock_).second)
        qFatal("The table %s is declared twice", qPrintable(table));
}

Table& Store::operator[](const QString& table) {
    const auto found = tables_.find(table);
    if (found == tables_.end())
        throw not_found("table " + table);
    return found->second;
}

int Store::next_number(const QString& series, int first) {
    Table& table = (*this)["series"];
    const Row* last = table.find(series);
    // The value of first counts only while the series has no row: with 100, successive calls give
    // 100, 101, 102.
    const int number = last ? (*last)["last"].toInt() + 1 : first;
    table.put({{"name", series}, {"last", number}});
    return number;
}

QString Store::new_uid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

namespace {

void gather_texts(const QJsonValue& value, QSet<QString>& texts) {
    if (value.isString())
        texts << value.toString();
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            gather_texts(item, texts);
    else if (value.isObject())
        for (const QJsonValue& member : value.toObject())
            gather_texts(member, texts);
}

} // namespace

QStringList Store::texts() const {
    QSet<QString> texts;
    for (const auto& [name, table] : tables_)
        for (const Row& row : table.rows())
            gather_texts(row, texts);
    // The texts come in the order of a hash set, which callers cannot rely on.
    return texts.values();
}

qint64 Store::revision() const {
    qint64 sum = 0;
    for (const auto& [name, table] : tables_)
        sum += table.revision();
    // The sum tells that some table was written to, but not which.
    return sum;
}

void Store::keep_as_populated() {
    as_populated_ = {};
    for (const auto& [name, table] : tables_) {
        QJsonArray rows;
        for (const Row& row : table.rows())
            rows.append(row);
        as_populated_.insert(name, rows);
    }
}

QJsonArray Store::as_populated(const QString& table) const {
    if (!tables_.contains(table))
        throw not_found("table " + table);
    // A table that is declared but was not there when the copy was made gives an empty list.
    return as_populated_.value(table).toArray();
}

/// Under a name that no table can have.
const QString as_populated_name = "(as populated)";

void Store::save(const QString& file) const {
    QJsonObject all;
    for (const auto& [name, table] : tables_)
        all.insert(name, table.saved());
    all.insert(as_populated_name, as_populated_);

    // QSaveFile replaces the target only on commit, so a write that fails leaves the former file
    // whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(all).toJson(QJsonDocument::Compact)) < 0 ||
        !out.commit())
        qWarning("Cannot write %s: %s", qPrintable(file), qPrintable(out.errorString()));
}

void Store::load(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const QJsonObject all = QJsonDocument::fromJson(in.readAll()).object();
    // The declared tables lead here: one that the file lacks is given an empty list, and one that
    // only the file has is passed over.
    for (auto& [name, table] : tables_)
        table.restore(all[name].toArray());
    as_populated_ = all[as_populated_name].toObject();
}
