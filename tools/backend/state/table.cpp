/*
 * Keeps rows in a map ordered by tick, with a hash that leads from each key's text to the tick of
 * its row. A write takes a new tick from the clock, stamps the row and places it last, so walking
 * the map gives the rows in the order of their last change. Lookups go through the hash first, and
 * both containers must change together. Restoring skips the stamping and places the saved rows
 * under the ticks they had.
 */
#include "backend/state/table.h"

#include "backend/state/refusal.h"
#include "backend/state/server_clock.h"

namespace {

const QString own_key = "_id";

} // namespace

Row public_part(Row row) {
    for (const QString& name : row.keys())
        if (name.startsWith('_'))
            row.remove(name);
    return row;
}

Row merged(Row row, const Row& members) {
    for (auto member = members.begin(); member != members.end(); ++member)
        row.insert(member.key(), member.value());
    return row;
}

// A number 7 and a text "7" give the same key. Null and missing values give an empty text, which
// put() refuses.
QString key_text(const QJsonValue& value) {
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

Table::Table(QString key, Mark mark, Server_Clock& clock)
    : key_(key.isEmpty() ? own_key : std::move(key)), mark_(mark), clock_(clock) {}

const Row& Table::put(Row row) {
    const qint64 tick = clock_.next_tick();
    if (key_ == own_key && !row.contains(own_key))
        row.insert(own_key, tick);
    if (key_text(row.value(key_)).isEmpty())
        throw bad_request("The row has no " + key_);
    stamp(row, tick);
    return place(tick, std::move(row));
}

const Row& Table::change(const QJsonValue& key, const Row& members) {
    Row row = at(key);
    // Drops the old time so that stamp() writes a new one, unless the members bring their own.
    if (mark_ == Mark::changedate)
        row.remove("changedate");
    return put(merged(std::move(row), members));
}

void Table::remove(const QJsonValue& key) {
    // For a key that is not stored, take() yields 0, and erasing that finds nothing as long as no
    // row has tick 0.
    rows_.erase(ticks_.take(key_text(key)));
    ++revision_;
}

void Table::clear() {
    rows_.clear();
    ticks_.clear();
    ++revision_;
}

const Row* Table::find(const QJsonValue& key) const {
    const auto tick = ticks_.constFind(key_text(key));
    return tick == ticks_.cend() ? nullptr : &rows_.at(*tick);
}

const Row& Table::at(const QJsonValue& key) const {
    const Row* row = find(key);
    if (!row)
        throw not_found("row with " + key_ + " " + key_text(key));
    return *row;
}

QList<Row> Table::where(const QString& member, const QJsonValue& value) const {
    QList<Row> found;
    for (const Row& row : rows())
        if (row[member] == value)
            found.append(row);
    return found;
}

QJsonArray Table::saved() const {
    QJsonArray saved;
    for (const auto& [tick, row] : rows_)
        saved.append(QJsonArray{tick, row});
    return saved;
}

void Table::restore(const QJsonArray& saved) {
    for (const QJsonValue entry : saved) {
        clock_.pass(entry[0].toInteger());
        place(entry[0].toInteger(), entry[1].toObject());
    }
}

const Row& Table::place(qint64 tick, Row row) {
    const QString key = key_text(row.value(key_));
    // The row's earlier tick must go first, or the map would hold the same key twice.
    remove(key);
    ticks_.insert(key, tick);
    return rows_.emplace_hint(rows_.end(), tick, std::move(row))->second;
}

void Table::stamp(Row& row, qint64 tick) const {
    if (mark_ == Mark::changed_at)
        row.insert("changed_at", QDateTime::fromMSecsSinceEpoch(tick, Qt::UTC).toString(to_the_millisecond));
    if (mark_ == Mark::rowstamp || mark_ == Mark::changedate)
        row.insert("rowstamp", QString::number(tick));
    if (mark_ == Mark::changedate && !row.contains("changedate"))
        row.insert("changedate", clock_.now().toString(to_the_second));
}
