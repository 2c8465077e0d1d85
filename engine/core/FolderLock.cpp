#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/FileAccess.h"

namespace qm {

namespace {
constexpr mode_t kLockFileMode = 0644;
}

FolderLock::FolderLock(const std::string& dir) {
    const std::string path = dir + "/" + kFileName;
    // An existing lock file is only opened, never written; a folder or file is made only by the
    // program that will hold the lock.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        if (!FileAccess::dir_exists(dir) && !FileAccess::make_dir(dir)) {
            refusal_ = "the folder '" + dir + "' cannot be made";
            return;
        }
        fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kLockFileMode);
    }
    if (fd < 0) {
        refusal_ = "the lock file '" + path + "' cannot be opened: " + std::strerror(errno);
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        taken_ = err == EWOULDBLOCK;
        refusal_ = taken_ ? "another program is already using the folder '" + dir + "'"
                          : "the folder '" + dir + "' cannot be locked: " + std::strerror(err);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    // Closing the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qm
