/*
 * Fetches the selected files of each module in a loop that callbacks keep going:
 * `Send_Pending_Files` picks a file, `request` asks for it, `store` writes it through
 * `Page_Writer`, and `conclude` records the outcome and calls `Send_Pending_Files` again.
 * `fetching_` holds a module from `request` until `conclude`, so a request that never reached
 * `conclude` would leave its chain standing still. When nothing is left to pick, `end_chain`
 * settles the groups and tells the observers.
 */
#include "sync/binaries/data_sync_binary.h"

#include "core/owned.h"
#include "db/sqlite/sqlite_error.h"
#include "net/transfer/dao_request.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/dao_binary.h"
#include "sync/download/page_writer.h"

using enum DO_repository::Repository_Status;
using namespace Cache_Binary;

namespace {

// Files selected singly come before those of selected groups. One in ERROR is passed over, so that
// a failure cannot hold up the files behind it.
std::optional<QString> next_file(Module module) {
    for (const Download_Item& item : Get_Lst_Repositorys_Selecteds_By_Module(module))
        if (item->Repository_status != ERROR)
            return item->Repository_uid;
    const QStringList uids = Get_Lst_Repositorys_By_Group_Selecteds_By_Module(module);
    return uids.isEmpty() ? std::nullopt : std::optional(uids.first());
}

/// A database error, which is logged where it arises, must not stop a chain.
bool succeeds(const std::function<void()>& database_work) {
    try {
        database_work();
        return true;
    } catch (const SQLite_Error&) {
        return false;
    }
}

// Changes only the object in memory; the callers then pass the group to `Update_Local_Data`, which
// stores it and tells the observers.
void mark_complete(DO_Repository_Group& group) {
    group.Repository_group_selected = false;
    group.Repository_group_status = DOWNLOADED;
}

} // namespace

void Data_Sync_Binary::Register(Observer_Ptr observer) {
    // An observer that was destroyed leaves a null pointer in the list. Clearing those here keeps
    // the list from growing with each new registration.
    std::erase(observers_, Observer_Ptr());
    observers_.push_back(std::move(observer));
}

void Data_Sync_Binary::UnRegister(Observer_Ptr observer) {
    std::erase(observers_, observer);
}

void Data_Sync_Binary::Update_Local_Data(const Download_Item& item) {
    // The registry is brought up to date first, so an observer that looks there during the notice
    // finds the new state.
    Add_Repository(item);
    tell([&](IData_Observer& observer) { observer.Data_Update(item); });
}

void Data_Sync_Binary::Update_Local_Data(const Download_Group& group) {
    Add_Repository_Group(group);
    tell([&](IData_Observer& observer) { observer.Data_Update(group); });
}

void Data_Sync_Binary::download_selected(Module module) {
    for (const Download_Item& item : Get_Lst_Repositorys_Selecteds_By_Module(module))
        item->Repository_status = IN_PROGRESS;
    for (const Download_Group& group : Get_Lst_Repository_Groups_Selecteds_By_Module(module)) {
        group->Repository_group_status = IN_PROGRESS;
        Update_Repository_Group_Repository_Status(group->Repository_group_uid, IN_PROGRESS, module);
    }
    // This has to be set before the call below, which otherwise returns at once.
    Continue_Download = true;
    Send_Pending_Files(module);
}

void Data_Sync_Binary::Send_Pending_Files(Module module) {
    // Calling this while a file is in flight is harmless: `conclude` calls it again once that file
    // is done.
    if (!Continue_Download || is_fetching(module))
        return;
    const Binary_Source* source = Binary_Source::of(module);
    if (const auto uid = next_file(module); uid && source)
        request(*source, *uid);
    else
        end_chain(module);
}

void Data_Sync_Binary::remove(Module module, const Download_Items& items) {
    QStringList uids;
    for (const Download_Item& item : items)
        uids << item->Repository_uid;
    // The files are deleted before the items change. If the deletion throws, the items keep their
    // status and no signal is sent.
    Binary_Source::of(module)->remove(uids);
    for (const Download_Item& item : items) {
        item->Repository_status = NOT_DOWNLOADED;
        item->Repository_Remove_selected = false;
    }
    emit files_changed(module, uids, NOT_DOWNLOADED);
}

void Data_Sync_Binary::request(const Binary_Source& source, const QString& uid) {
    fetching_.insert(source.module);
    const auto fail = [this, &source, uid](const auto&...) { conclude(source, uid, ERROR); };

    std::optional<Binary_Request> file;
    // A database error and a source that has no request for the file both count as a failed file.
    // The failure is posted, not called, because `conclude` leads straight back to `request`: a
    // hundred such files in a row would otherwise nest a hundred calls deep.
    if (!succeeds([&] { file = source.request(uid); }) || !file)
        return post(this, fail);

    const auto deliver = [this, &source, uid, fail](std::vector<DO_Binary>& answer) {
        // An answer without content is a failure too, so an empty file is not stored as
        // downloaded.
        if (answer.empty() || answer.front().Binary.isEmpty())
            return fail();
        // On the next turn the answer's text has been freed, which makes room for SQLite's copies of the content.
        post(this, [this, &source, uid, binary = std::move(answer.front())] { store(source, uid, binary); });
    };
    Process_Request<DO_Binary>({.path = file->path,
                                .JSON = file->body,
                                .Response_DOs = owned(this, deliver),
                                .Accion_ERROR = owned(this, fail)});
}

/// The content goes first, so that no row claims one that is not there.
void Data_Sync_Binary::store(const Binary_Source& source, const QString& uid, DO_Binary binary) {
    // The row takes the uid that was asked for, whatever the answer carries, because the registry
    // and the source know the file by that one.
    binary.Binary_uid = uid;
    const auto on_written = [this, &source, uid](const QString& error) {
        // The test is for null, not empty: an exception whose text is empty still arrives as a
        // non-null string and must count as a failure.
        if (error.isNull() && succeeds([&] { source.file_stored(uid); }))
            announce(source, uid);
        else
            conclude(source, uid, ERROR);
    };
    Page_Writer::Instance().add([binary, db = source.database] { DAO_Binary::Insert_Binary(binary, db); },
                                owned(this, on_written));
}

void Data_Sync_Binary::announce(const Binary_Source& source, const QString& uid) {
    // The outcome is recorded and the chain moved on before the confirmation, whose database error
    // therefore changes nothing. After a module's last file, observers hear `End_Download` before
    // `files_changed` is emitted.
    conclude(source, uid, DOWNLOADED);
    if (source.confirm)
        succeeds([&] { source.confirm(uid); });
    emit files_changed(source.module, {uid}, DOWNLOADED);
}

/// The file is looked up anew: the registry may have been cleared, or filled again, since it was asked for.
void Data_Sync_Binary::conclude(const Binary_Source& source, const QString& uid, Status outcome) {
    const Module module = source.module;
    if (const Download_Item item = find_item(uid, module)) {
        item->Repository_status = outcome;
        item->Repository_selected = false;
        Update_Local_Data(item);
    }

    Update_Repository_Group(uid, outcome, module);
    // One file may belong to several groups, and each of them is updated. A database error in
    // `group_completed` leaves the group marked as complete.
    for (const Download_Group& group : Get_Lst_Repository_Groups_By_Repository_Uid(uid, module)) {
        if (Is_Repository_Group_Completed(*group, module)) {
            mark_complete(*group);
            succeeds([&] { source.group_completed(*group, uid); });
        }
        Update_Local_Data(group);
    }

    // The module must be released first, or `Send_Pending_Files` would take this file for one
    // still in flight and the chain would stop.
    fetching_.erase(module);
    Send_Pending_Files(module);
}

void Data_Sync_Binary::end_chain(Module module) {
    // What is still in progress had a failure, had nothing to fetch, or was deselected on the way.
    for (const Download_Group& group : Get_Lst_Repository_Group_By_Module(module)) {
        if (group->Repository_group_status != IN_PROGRESS)
            continue;
        // `status` refers into the group's own map, so the assignment changes the group. If one
        // file of three is still in progress, it becomes NOT_DOWNLOADED, and the group ends in
        // ERROR unless the registry counts it as completed.
        for (auto& [uid, status] : group->Dic_repositorys_status)
            if (status == IN_PROGRESS)
                status = NOT_DOWNLOADED;
        if (Is_Repository_Group_Completed(*group, module))
            mark_complete(*group);
        else
            group->Repository_group_status = ERROR;
        Update_Local_Data(group);
    }
    tell([module](IData_Observer& observer) { observer.End_Download(module); });
}

void Data_Sync_Binary::tell(const std::function<void(IData_Observer&)>& notice) {
    // The loop runs over a copy because an observer may register or unregister during the notice.
    // The null check also covers one that is destroyed by an earlier notice.
    for (const Observer_Ptr& observer : std::vector(observers_))
        if (observer)
            notice(*observer.get());
}
