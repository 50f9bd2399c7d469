/*
 * Keeps the downloadable files in one registry, with a shelf for each module that holds single
 * files and groups apart. Filling starts from an empty registry and puts what each Binary_Source
 * lists on its shelf. The remaining functions look up, filter, count or change what lies there.
 * Clearing drops the whole registry, and the next access starts a new one.
 */
#include "sync/binaries/cache_binary.h"

#include "core/modules.h"

#include <map>

namespace Cache_Binary {
namespace {

using enum Status;

// Both maps are keyed by uid. The counts add the two together, so it makes no difference which of
// them a module fills.
struct Shelf {
    Ordered_Map<Download_Item> items;
    Ordered_Map<Download_Group> groups;
};

struct Registry : Singleton<Registry> {
    std::map<Module, Shelf> shelves;
};

Shelf& shelf(Module module) {
    // Indexing creates an empty shelf for a module not seen before, so asking about one without
    // files gives empty lists and zeros instead of an error.
    return Registry::Instance().shelves[module];
}

// Keeps the order of the map. The shared pointers are copied into the result, so what the caller
// holds lives on even if the registry is cleared meanwhile.
template <class Value, class Test>
std::vector<Value> those(const Ordered_Map<Value>& all, Test test) {
    std::vector<Value> found;
    for (const auto& [uid, value] : all)
        if (test(*value))
            found.push_back(value);
    return found;
}

// Replaces only NONE, so a state that the module has read from its tables, such as DOWNLOADED, is
// kept.
void give_state(Status& status) {
    if (status == NONE)
        status = NOT_DOWNLOADED;
}

void add_items(const Binary_Source& source) {
    for (const Download_Item& item : source.items()) {
        give_state(item->Repository_status);
        // An item is shelved under the module it carries itself, whereas a group is given that of
        // its source.
        Add_Repository(item);
    }
}

void add_groups(const Binary_Source& source) {
    for (const Download_Group& group : source.groups()) {
        // Must come before the group is added, as Add_Repository_Group picks the shelf by this
        // field.
        group->Repository_group_module = source.module;
        give_state(group->Repository_group_status);
        // The files of a group have states of their own, apart from that of the group, and both
        // need a starting value.
        for (auto& [uid, status] : group->Dic_repositorys_status)
            give_state(status);
        Add_Repository_Group(group);
    }
}

} // namespace

void fill() {
    // Without this, files that the tables no longer list would stay from the previous filling.
    Clear_Cache_Binary();
    for (const Binary_Source& source : Modules::all<Binary_Source>()) {
        // Calling an empty std::function throws, so each of the two is tested first.
        if (source.items)
            add_items(source);
        if (source.groups)
            add_groups(source);
    }
}

void Clear_Cache_Binary() {
    Registry::Destroy_();
}

void Add_Repository(const Download_Item& item) {
    shelf(item->Repository_module).items.put(item->Repository_uid, item);
}

void Add_Repository_Group(const Download_Group& group) {
    shelf(group->Repository_group_module).groups.put(group->Repository_group_uid, group);
}

// Changes the file's entry in the groups only. The state of a group as a whole, and a single item
// with that uid, stay as they are.
void Update_Repository_Group(const QString& file_uid, Status status, Module module) {
    for (const auto& [uid, group] : shelf(module).groups)
        if (Status* file = group->Dic_repositorys_status.find(file_uid))
            *file = status;
}

void Update_Repository_Group_Repository_Status(const QString& group_uid, Status status, Module module) {
    const Download_Group* group = shelf(module).groups.find(group_uid);
    if (!group)
        return;
    // Set to IN_PROGRESS, a group with files DOWNLOADED, ERROR and NOT_DOWNLOADED ends as
    // DOWNLOADED, IN_PROGRESS and IN_PROGRESS. Finished files keep their state, so they are not
    // counted as missing again.
    for (auto& [uid, file] : (*group)->Dic_repositorys_status)
        if (file != DOWNLOADED)
            file = status;
}

Download_Item find_item(const QString& uid, Module module) {
    const Download_Item* item = shelf(module).items.find(uid);
    return item ? *item : nullptr;
}

Download_Items Get_Lst_Repositorys_By_Module(Module module) {
    return those(shelf(module).items, [](const DO_repository&) { return true; });
}

Download_Items Get_Lst_Repositorys_Selecteds_By_Module(Module module) {
    // Here mem_fn wraps a data member, so the test simply reads the flag of each item.
    return those(shelf(module).items, std::mem_fn(&DO_repository::Repository_selected));
}

Download_Groups Get_Lst_Repository_Group_By_Module(Module module) {
    return those(shelf(module).groups, [](const DO_Repository_Group&) { return true; });
}

Download_Groups Get_Lst_Repository_Groups_Selecteds_By_Module(Module module) {
    return those(shelf(module).groups, std::mem_fn(&DO_Repository_Group::Repository_group_selected));
}

// The pointer that find returns serves as the test: it is null when the group does not hold the
// file.
Download_Groups Get_Lst_Repository_Groups_By_Repository_Uid(const QString& file_uid, Module module) {
    return those(shelf(module).groups,
                 [&](DO_Repository_Group& group) { return group.Dic_repositorys_status.find(file_uid); });
}

// Files already IN_PROGRESS are included. A file that belongs to two selected groups is listed
// once for each.
QStringList Get_Lst_Repositorys_By_Group_Selecteds_By_Module(Module module) {
    QStringList uids;
    for (const Download_Group& group : Get_Lst_Repository_Groups_Selecteds_By_Module(module))
        for (const auto& [uid, status] : group->Dic_repositorys_status)
            if (status != DOWNLOADED && status != ERROR)
                uids << uid;
    return uids;
}

// A module with 2 single files and groups of 3 and 4 files counts 2 + 3 + 4 = 9.
int Get_Counter_Repositorys_By_Module(Module module) {
    int count = shelf(module).items.size();
    for (const auto& [uid, group] : shelf(module).groups)
        count += group->Dic_repositorys_status.size();
    return count;
}

// Goes over the same items and groups as Get_Counter_Repositorys_By_Module, so the two can be set
// against each other as a share. Each comparison adds 1 or 0.
int Get_Lst_Repositorys_By_Module_And_Status(Module module, Status status) {
    int count = 0;
    for (const auto& [uid, item] : shelf(module).items)
        count += item->Repository_status == status;
    for (const auto& [uid, group] : shelf(module).groups)
        count += group->count(status);
    return count;
}

// With two items selected, one of them already downloaded, and a selected group that has 2 of its
// 3 files missing, the result is 2 + 2 = 4.
int Get_Counter_Lst_Repositorys_Selecteds_By_Module(Module module) {
    int count = static_cast<int>(std::ssize(Get_Lst_Repositorys_Selecteds_By_Module(module)));
    for (const Download_Group& group : Get_Lst_Repository_Groups_Selecteds_By_Module(module))
        count += group->count_not_downloaded();
    return count;
}

// Only the uid of the argument is used. The states come from the registered group, so an outdated
// copy does not affect the answer.
bool Is_Repository_Group_Completed(const DO_Repository_Group& group, Module module) {
    const Download_Group* registered = shelf(module).groups.find(group.Repository_group_uid);
    return registered && (*registered)->count_not_downloaded() == 0;
}

// Covers all modules, and is false for an empty registry. For groups it reads the state of the
// group itself, so a file marked IN_PROGRESS inside a group does not count unless the group is
// marked too.
bool Is_Any_Repository_In_Progress() {
    const auto item_runs = [](const auto& entry) { return entry.second->Repository_status == IN_PROGRESS; };
    const auto group_runs = [](const auto& entry) { return entry.second->Repository_group_status == IN_PROGRESS; };
    return std::ranges::any_of(Registry::Instance().shelves, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.items, item_runs) ||
               std::ranges::any_of(entry.second.groups, group_runs);
    });
}

} // namespace Cache_Binary
