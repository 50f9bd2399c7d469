#include "support/db/full_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

namespace {

std::atomic<int> writes_left = 0;
std::atomic<int> refused = 0;
std::atomic<Full_Disk::Unit> unit = Full_Disk::Unit::page;

/// Where the last transaction counted ends, in each log of changes that it was written to, by the file open on it.
/// After its commit's frame, a transaction still writes that frame's page and may write the headers of its earlier
/// frames again, all before that end; the next transaction writes past it, or starts the log anew from its header.
std::mutex transactions_lock;
std::map<int, off_t> committed_end;

/// A write to a database's log of changes, which each transaction appends to. The log is copied
/// into the database whenever no reader holds it back, so the writes of the copies are not counted, but are refused
/// alike once there is no room.
bool is_logged(int file) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file);
    char target[4096];
    const ssize_t length = readlink(path, target, sizeof target);
    return length > 4 && std::string_view(target, std::size_t(length)).ends_with("-wal");
}

constexpr size_t log_header = 32;
constexpr size_t frame_header = 24;

/// As the log's own header names it.
off_t page_size(int file) {
    unsigned char size[4] = {};
    if (pread(file, size, sizeof size, 8) != sizeof size)
        return 4096;
    return off_t(size[0]) << 24 | off_t(size[1]) << 16 | off_t(size[2]) << 8 | off_t(size[3]);
}

/// The header of a frame of the log, which names the size of the database after it when the frame ends a transaction.
bool is_commit_header(const void* data, size_t size) {
    if (size != frame_header)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

bool transaction_has_room(int file, const void* data, size_t size, off_t offset) {
    const std::scoped_lock locked(transactions_lock);
    if (offset == 0 && size == log_header)
        committed_end.erase(file);
    const auto end = committed_end.find(file);
    if (end != committed_end.end() && offset < end->second)
        return true; // the rest of a transaction already counted
    if (writes_left.load() <= 0)
        return false;
    if (is_commit_header(data, size)) {
        --writes_left;
        committed_end[file] = offset + off_t(size) + page_size(file);
    }
    return true;
}

bool has_room(int file, const void* data, size_t size, off_t offset) {
    const bool room = !is_logged(file)                       ? writes_left.load() > 0
                      : unit.load() == Full_Disk::Unit::page ? writes_left.fetch_sub(1) > 0
                                                             : transaction_has_room(file, data, size, offset);
    if (room)
        return true;
    ++refused;
    errno = ENOSPC;
    return false;
}

ssize_t limited_write(int file, const void* data, size_t size) {
    return has_room(file, data, size, lseek(file, 0, SEEK_CUR)) ? write(file, data, size) : -1;
}

ssize_t limited_pwrite(int file, const void* data, size_t size, off_t offset) {
    return has_room(file, data, size, offset) ? pwrite(file, data, size, offset) : -1;
}

void replace_call(const char* name, auto* replacement) {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

} // namespace

// Which of the three calls SQLite uses depends on how it was built.
Full_Disk::Full_Disk(int writes_with_room, Unit counted) : room_(writes_with_room) {
    writes_left = writes_with_room;
    refused = 0;
    unit = counted;
    const std::scoped_lock locked(transactions_lock);
    committed_end.clear();
    replace_call("write", limited_write);
    replace_call("pwrite", limited_pwrite);
    replace_call("pwrite64", limited_pwrite);
}

Full_Disk::~Full_Disk() {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    vfs->xSetSystemCall(vfs, nullptr, nullptr);
}

int Full_Disk::writes_made() const {
    return room_ - std::max(writes_left.load(), 0);
}

int Full_Disk::writes_refused() {
    return refused.load();
}
