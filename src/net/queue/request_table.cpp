/*
 * Stores the queued requests in a map keyed by a growing position, and keeps three indexes that
 * lead from an identifier, an object key or a blocker to those positions. Adding fills the map and
 * the indexes together, and removing empties them together, so a position found in an index can be
 * read with `at` and needs no check. As positions grow with each addition, walking the map or a
 * set of them gives the order of arrival.
 */
#include "net/queue/request_table.h"

void Request_Table::add(const Request_Ptr& request) {
    const Position position = next_position_++;
    entries_.emplace(position, Entry{request, request->OID, request->Blocking_requests});
    by_id_.insert(request->ID, position);
    by_oid_[request->OID].insert(position);
    for (const QString& blocker : std::as_const(request->Blocking_requests))
        by_blocker_[blocker].insert(position);
}

Request_Ptr Request_Table::remove(const QString& id) {
    if (!by_id_.contains(id))
        return nullptr;
    const Position position = by_id_.take(id);
    const Entry entry = std::move(entries_.extract(position).mapped());

    // A blocker that is listed twice does no harm: the second call creates an empty set through
    // `index[key]`, erases nothing and removes the set again.
    const auto forget = [position](Index& index, const QString& key) {
        index[key].erase(position);
        if (index[key].empty())
            index.remove(key);
    };
    forget(by_oid_, entry.oid);
    for (const QString& blocker : entry.blockers)
        forget(by_blocker_, blocker);
    return entry.request;
}

Request_Ptr Request_Table::find(const QString& id) const {
    const auto found = by_id_.constFind(id);
    return found == by_id_.cend() ? nullptr : entries_.at(*found).request;
}

Requests Request_Table::all() const {
    Requests requests;
    requests.reserve(entries_.size());
    for (const auto& [position, entry] : entries_)
        requests.push_back(entry.request);
    return requests;
}

Requests Request_Table::writing(const QString& oid) const {
    return look_up(by_oid_, oid);
}

Requests Request_Table::waiting_for(const QString& id) const {
    Requests requests = look_up(by_blocker_, id);
    // The index keeps the blockers known when the request was added, while `Unlock` shortens the
    // request's own list. A request that waited for A and B is still indexed under A once A is
    // answered, and is dropped here.
    std::erase_if(requests, [&](const Request_Ptr& request) { return !request->Blocking_requests.contains(id); });
    return requests;
}

Requests Request_Table::look_up(const Index& index, const QString& key) const {
    Requests requests;
    if (const auto found = index.constFind(key); found != index.cend()) {
        for (const Position position : *found)
            requests.push_back(entries_.at(position).request);
    }
    return requests;
}
