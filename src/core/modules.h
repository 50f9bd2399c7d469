#pragma once

#include "core/singleton.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

/// How a lower floor reaches the modules above it without knowing them.
///
/// The lower floor declares a plain struct for what it needs (a table, a downloader, a scene) and walks
/// `Modules::all<That>()`. Each module adds its entries in its `module.cpp`, before anything runs; after that the
/// registries do not change, and any thread may read them. A module that is not installed is simply absent.
class Modules : public Singleton<Modules> {
public:
    template <class Entry>
    void add(Entry entry) {
        auto& entries = registries_[typeid(Entry)];
        if (!entries)
            entries = std::make_shared<std::vector<Entry>>();
        static_cast<std::vector<Entry>*>(entries.get())->push_back(std::move(entry));
    }

    /// The entries of one kind, in the order in which they were added.
    template <class Entry>
    static const std::vector<Entry>& all() {
        static const std::vector<Entry> none;
        const void* entries = registry(typeid(Entry));
        return entries ? *static_cast<const std::vector<Entry>*>(entries) : none;
    }

    /// The first entry whose `member` is `value`, or null.
    template <class Entry, class Member, class Value>
    static const Entry* find(Member Entry::* member, const Value& value) {
        for (const Entry& entry : all<Entry>())
            if (entry.*member == value)
                return &entry;
        return nullptr;
    }

private:
    static const void* registry(std::type_index kind);

    std::unordered_map<std::type_index, std::shared_ptr<void>> registries_;
};
