#include "support/db/full_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> writes_left = 0;
std::atomic<int> refused = 0;

bool has_room() {
    if (writes_left.fetch_sub(1) > 0)
        return true;
    ++refused;
    errno = ENOSPC;
    return false;
}

ssize_t limited_write(int file, const void* data, size_t size) {
    return has_room() ? write(file, data, size) : -1;
}

ssize_t limited_pwrite(int file, const void* data, size_t size, off_t offset) {
    return has_room() ? pwrite(file, data, size, offset) : -1;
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
