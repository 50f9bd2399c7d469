#include "support/db/full_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

std::atomic<int> writes_left = 0;
std::atomic<int> refused = 0;

/// A write to a database's log of changes, which each transaction appends to alike in every run. The log is copied
/// into the database whenever no reader holds it back, so the writes of the copies are not counted, but are refused
/// alike once there is no room.
bool is_logged(int file) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file);
    char target[4096];
    const ssize_t length = readlink(path, target, sizeof target);
    return length > 4 && std::string_view(target, std::size_t(length)).ends_with("-wal");
}

bool has_room(int file) {
    if (!is_logged(file) ? writes_left.load() > 0 : writes_left.fetch_sub(1) > 0)
        return true;
    ++refused;
    errno = ENOSPC;
    return false;
}

ssize_t limited_write(int file, const void* data, size_t size) {
    return has_room(file) ? write(file, data, size) : -1;
}

ssize_t limited_pwrite(int file, const void* data, size_t size, off_t offset) {
    return has_room(file) ? pwrite(file, data, size, offset) : -1;
}

void replace_call(const char* name, auto* replacement) {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

} // namespace

// Which of the three calls SQLite uses depends on how it was built.
Full_Disk::Full_Disk(int writes_with_room) : room_(writes_with_room) {
    writes_left = writes_with_room;
    refused = 0;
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
