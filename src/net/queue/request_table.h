#pragma once

#include "net/queue/web_request.h"

#include <QHash>

#include <map>
#include <set>

/// The queued requests in the order of their arrival. A day offline queues thousands, so they are also indexed by
/// identifier, by object key and by what they wait for.
class Request_Table {
public:
    /// The request's `ID` must not be in the table yet.
    void add(const Request_Ptr& request);
    /// Gives the request that was removed, or null.
    Request_Ptr remove(const QString& id);
    void clear() { *this = {}; }

    Request_Ptr find(const QString& id) const;
    bool holds(const Request_Ptr& request) const { return find(request->ID) == request; }
    int size() const { return int(entries_.size()); }

    Requests all() const;
    Requests writing(const QString& oid) const;
    /// `id` itself need not be in the table.
    Requests waiting_for(const QString& id) const;

private:
    using Position = quint64;
    using Index = QHash<QString, std::set<Position>>;

    /// Remembers the keys under which the request was indexed, since its own fields change while it is queued.
    struct Entry {
        Request_Ptr request;
        QString oid;
        QStringList blockers;
    };

    Requests look_up(const Index& index, const QString& key) const;

    std::map<Position, Entry> entries_;
    QHash<QString, Position> by_id_;
    Index by_oid_;
    Index by_blocker_;
    Position next_position_ = 0;
};
