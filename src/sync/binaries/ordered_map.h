#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

/// Values by uid, in the order in which their uids first came.
template <class Value>
class Ordered_Map {
public:
    /// Leaves a known uid as it is.
    void emplace(const QString& uid, Value value) {
        if (places_.contains(uid))
            return;
        places_.insert(uid, entries_.size());
        entries_.emplace_back(uid, std::move(value));
    }

    /// A known uid keeps its place.
    void put(const QString& uid, Value value) {
        if (Value* known = find(uid))
            *known = std::move(value);
        else
            emplace(uid, std::move(value));
    }

    /// Null for an unknown uid.
    Value* find(const QString& uid) {
        const auto place = places_.constFind(uid);
        return place == places_.cend() ? nullptr : &entries_[*place].second;
    }

    int size() const { return static_cast<int>(entries_.size()); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<QString, Value>> entries_;
    QHash<QString, size_t> places_;
};
