#pragma once

#include "backend/api/record.h"
#include "backend/state/refusal.h"
#include "backend/state/store.h"

#include <functional>

/// One request, as its endpoint sees it.
struct Call {
    Store& store;
    QJsonValue json;

    /// The body, which must be an object.
    Record body() const;
    /// The body, which must be a list of objects.
    QList<Record> records() const;
};

/// Gives the answer, an object or a list, or throws a `Refusal`. Endpoints run one at a time.
using Endpoint = std::function<QJsonValue(const Call&)>;

/// The envelope {"items": [...]}.
QJsonObject items(const QJsonArray& list);

/// Rows as they are served.
QJsonArray served(const QList<Row>& rows);

enum class Access { registered_device, anyone };

/// The endpoints by path, and the tables behind them.
class Api {
public:
    struct Route {
        Endpoint endpoint;
        Access access;
    };

    explicit Api(Store& store) : store_(store) {}

    void table(const QString& name, const QString& key, Mark mark = Mark::changed_at);
    void post(const QString& path, Endpoint endpoint, Access access = Access::registered_device);

    const Route& route(const QString& path) const;

private:
    Store& store_;
    QHash<QString, Route> routes_;
};
