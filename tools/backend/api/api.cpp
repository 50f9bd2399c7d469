/*
 * Checks the shape of request bodies and keeps the endpoints by path. Tables and paths are
 * declared first; a request then looks up its route, and an unknown path is refused.
 */
#include "backend/api/api.h"

Record Call::body() const {
    return Record(json);
}

QList<Record> Call::records() const {
    if (!json.isArray())
        throw bad_request("A JSON list was expected");
    QList<Record> records;
    // Each element must be an object, so a single wrong one refuses the whole list.
    for (const QJsonValue element : json.toArray())
        records.append(Record(element));
    return records;
}

QJsonObject items(const QJsonArray& list) {
    return {{"items", list}};
}

QJsonArray served(const QList<Row>& rows) {
    QJsonArray list;
    for (const Row& row : rows)
        list.append(public_part(row));
    return list;
}

void Api::table(const QString& name, const QString& key, Mark mark) {
    store_.declare(name, key, mark);
}

void Api::post(const QString& path, Endpoint endpoint, Access access) {
    if (routes_.contains(path))
        qFatal("The path %s is served twice", qPrintable(path));
    routes_.insert(path, {std::move(endpoint), access});
}

// The reference points into the hash, so do not hold it across a later post.
const Api::Route& Api::route(const QString& path) const {
    const auto found = routes_.constFind(path);
    if (found == routes_.cend())
        throw not_found("endpoint " + path);
    return *found;
}
