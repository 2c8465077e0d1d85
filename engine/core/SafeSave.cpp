/*
 * Saves a file by building the new contents under a temporary name and renaming that over the
 * target, so the path names either the whole old file or the whole new one. A write keeps a fixed
 * order: temporary file, backup of the old file, rename, directory flush. Until the rename the
 * path still names the old file, so an earlier failure leaves it in place. The helpers pass
 * failure up as false or as an empty name.
 */
#include "engine/core/SafeSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"

namespace qm {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kCreateAttempts = 8;

struct Location {
    std::string dir;   // "." for a bare name
    std::string name;
};

// "saves/a" gives "saves" and "a". "/a" gives "/" and "a", since cutting at slash 0 would leave an
// empty directory.
Location split(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Returns false so a caller can log and fail in one statement. `err` is passed in because a close
// or unlink made before the call may change errno.
bool fail(const std::string& what, const std::string& path, int err) {
    Log::error("save: could not " + what + " '" + path + "': " + std::strerror(err));
    return false;
}

// A fresh name beside the target: "<name>.<pid>-<count>.qm-tmp".
std::string temp_name(const Location& at) {
    // The process id keeps processes apart, and the atomic count keeps threads and repeated
    // attempts apart.
    static std::atomic<unsigned> counter{0};
    return at.dir + "/" + at.name + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
           std::string(SafeSave::kTempSuffix);
}

// One write may take only part of the data: if 6 of 10 bytes go, the next call starts at byte 6
// and asks for 4.
bool write_all(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A write that returns 0 sets no errno, so one is supplied for the caller's message.
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `data` to a new temporary file beside `at` and flushes it; the file's name on success.
std::string write_temp(const Location& at, std::string_view data) {
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
        tmp = temp_name(at);
        // O_EXCL refuses a name that exists, so no other file is overwritten; only that refusal is
        // worth another attempt with a fresh name.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        fail("create a temporary file for", at.dir + "/" + at.name, errno);
        return {};
    }
    if (!write_all(fd, data)) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        fail("write", tmp, err);
        return {};
    }
    // The contents must reach the disk before the caller renames the file, or a power cut could
    // leave the final name on incomplete data.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        fail("flush", tmp, err);
        return {};
    }
    // Some file systems report a write error only at close, so a failure here also discards the
    // file.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail("close", tmp, err);
        return {};
    }
    return tmp;
}

bool sync_dir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail("open the directory", dir, errno);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot flush a directory at all; the rename is all they offer.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) return fail("flush the directory", dir, err);
    return true;
}

// lstat does not follow symbolic links, so a link is not a regular file: it gets no backup, and
// the sweep leaves it alone.
bool is_regular_file(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes the current file the backup. A second name for the same data (a hard link) needs no
// copy; file systems without links get a copy written the same safe way.
bool keep_backup(const std::string& path) {
    const std::string backup = SafeSave::backup_path(path);
    const Location at = split(backup);
    // link fails when its target exists, so the new link is made under a temporary name and then
    // renamed over the older backup.
    const std::string tmp = temp_name(at);
    if (::link(path.c_str(), tmp.c_str()) == 0) {
        if (::rename(tmp.c_str(), backup.c_str()) == 0) return true;
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail("keep the backup", backup, err);
    }
    std::string old;
    if (FileAccess::read_user_file(path, SafeSave::kMaxCopiedBackupBytes, old) != FileAccess::UserRead::Ok) return false;
    const std::string copy = write_temp(at, old);
    if (copy.empty()) return false;
    if (::rename(copy.c_str(), backup.c_str()) != 0) {
        const int err = errno;
        ::unlink(copy.c_str());
        return fail("keep the backup", backup, err);
    }
    return true;
}

}  // namespace

bool SafeSave::write(const std::string& path, std::string_view data) {
    if (path.empty() || path.back() == '/') {
        Log::error("save: '" + path + "' is not a file name");
        return false;
    }
    const Location at = split(path);
    if (!FileAccess::dir_exists(at.dir) && !FileAccess::make_dir(at.dir)) return false;
    const std::string tmp = write_temp(at, data);
    if (tmp.empty()) return false;
    // Losing the backup is worth a warning, not the new save.
    if (is_regular_file(path) && !keep_backup(path)) Log::warning("save: '" + path + "' is saved without a backup");
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail("replace", path, err);
    }
    return sync_dir(at.dir);
}

bool SafeSave::remove(const std::string& path) {
    // Both deletions run before the results are combined, so a failure on the file does not skip
    // its backup.
    const bool file_gone = FileAccess::remove(path);
    const bool backup_gone = FileAccess::remove(backup_path(path));
    return file_gone && backup_gone;
}

// Goes by the suffix alone, so it must not run while a save into `dir` is still writing its
// temporary file.
int SafeSave::sweep_stale_temp_files(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;  // no directory yet: nothing was ever written there
    int removed = 0;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view name = entry->d_name;
        if (!name.ends_with(kTempSuffix)) continue;
        const std::string full = dir + "/" + std::string(name);
        if (!is_regular_file(full)) continue;
        if (::unlink(full.c_str()) == 0) {
            ++removed;
        } else {
            fail("delete the unfinished file", full, errno);
        }
    }
    ::closedir(d);
    if (removed > 0) Log::print("save: removed " + std::to_string(removed) + " unfinished temporary file(s) in '" + dir + "'");
    return removed;
}

}  // namespace qm
