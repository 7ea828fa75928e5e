/*
 * Lists the process's open descriptors from /proc/self/fd and sets close-on-exec on those that an
 * earlier snapshot lacks.
 */
#include "platform/system/Descriptors.h"

#include <dirent.h>
#include <fcntl.h>

#include <cstdlib>

namespace kw {

std::set<int> openDescriptors() {
    std::set<int> descriptors;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return descriptors;
    while (const dirent* entry = readdir(folder)) {
        // The entries "." and ".." would read as descriptor 0, hence the test of the first
        // character.
        const int descriptor = std::atoi(entry->d_name);
        // The folder's own descriptor is gone once it is read.
        if (entry->d_name[0] != '.' && descriptor != dirfd(folder)) descriptors.insert(descriptor);
    }
    closedir(folder);
    return descriptors;
}

void closeOnExecSince(const std::set<int>& before) {
    for (const int descriptor : openDescriptors()) {
        if (before.contains(descriptor)) continue;
        const int flags = fcntl(descriptor, F_GETFD);
        // The flags are negative when the descriptor was closed after the listing; it is then
        // skipped.
        if (flags >= 0 && (flags & FD_CLOEXEC) == 0) fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace kw
