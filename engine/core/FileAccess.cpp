/*
 * Wraps POSIX file calls and std::filesystem, turning operating system errors into plain return
 * values. Both readers share read_to_end: read takes whatever the path opens and sets no practical
 * size bound, while read_user_file checks type and size by path, then checks the type again on the
 * opened descriptor and the size as bytes arrive. Writing is handed to SafeSave, and
 * ensure_user_dir builds on make_dir, which builds on dir_exists. Nothing is kept between calls.
 */
#include "engine/core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SafeSave.h"

namespace qm {

namespace {
constexpr size_t kReadChunk = 1 << 16;

// The error number is passed in rather than read from errno here, since building the message may
// change errno.
void report(const std::string& what, const std::string& path, int err) {
    Log::error("file: could not " + what + " '" + path + "': " + std::strerror(err));
}

// What a path that is not a regular file is, for the line that refuses it.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// A size in the largest whole unit it reaches, rounded down: "100 GiB", "64 MiB".
std::string size_text(uint64_t bytes) {
    constexpr const char* kUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    size_t unit = 0;
    uint64_t value = bytes;
    // The second condition stops at the last unit, so 2048 TiB stays "2048 TiB". Below that,
    // remainders are dropped: 1572864 bytes becomes 1536, then 1, giving "1 MiB".
    while (value >= 1024 && unit + 1 < std::size(kUnits)) {
        value /= 1024;
        ++unit;
    }
    return std::to_string(value) + " " + kUnits[unit];
}

void refuse_user_file(const std::string& path, const std::string& why) {
    Log::error("file: '" + path + "' " + why + "; it is not read");
}

// Reads an open file to its end into `out`, stopping once it holds more than `limit` bytes;
// false when a read failed (reported).
bool read_to_end(int fd, const std::string& path, size_t limit, std::string& out) {
    char buffer[kReadChunk];
    while (out.size() <= limit) {
        // Asks for up to one byte past the limit, so a file that just fits can be told from a
        // longer one. With a limit of 10 and 10 bytes held, one more byte is requested: getting it
        // makes 11 and ends the loop, getting none means the file was exactly 10.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - out.size() + 1));
        if (n < 0) {
            // A signal interrupted the call before any data was transferred, so the same read is
            // simply repeated.
            if (errno == EINTR) continue;
            report("read", path, errno);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool FileAccess::exists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return ::stat(path.c_str(), &st) == 0;
}

bool FileAccess::file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileAccess::dir_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}


std::optional<std::string> FileAccess::read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) report("open", path, errno);
        return std::nullopt;
    }
    std::string data;
    struct stat st {};
    // The size is only a hint to avoid regrowing the string; the loop below decides how much is
    // read, even when the reported size is 0.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    // One below the maximum because read_to_end adds 1 to the room left: at the maximum, an empty
    // string would make that wrap to 0 and look like the end of the file.
    const bool read = read_to_end(fd, path, std::numeric_limits<size_t>::max() - 1, data);
    ::close(fd);
    if (!read) return std::nullopt;
    return data;
}

FileAccess::UserRead FileAccess::read_user_file(const std::string& path, size_t max_bytes, std::string& data) {
    // Looked at before it is opened: opening a named pipe waits for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return UserRead::NotFound;
        report("look at", path, errno);
        return UserRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        refuse_user_file(path, std::string("is ") + kind_of(st.st_mode) + ", not a regular file");
        return UserRead::NotRegular;
    }
    const auto too_large = [&](uint64_t size) {
        refuse_user_file(path, "holds " + std::to_string(size) + " bytes (" + size_text(size) + "), more than the " +
                                   size_text(max_bytes) + " such a file may hold");
        return UserRead::TooLarge;
    };
    if (static_cast<uint64_t>(st.st_size) > max_bytes) return too_large(static_cast<uint64_t>(st.st_size));
    // Not blocking even if the path was swapped for a pipe since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The file may have been deleted since the stat above, which still counts as missing.
        if (errno == ENOENT) return UserRead::NotFound;
        report("open", path, errno);
        return UserRead::Failed;
    }
    struct stat opened {};
    // fstat describes the file actually opened, whatever the path points to by now.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        refuse_user_file(path, std::string("is ") + kind_of(opened.st_mode) + ", not a regular file");
        return UserRead::NotRegular;
    }
    std::string bytes;
    // The file may have grown since the first size check, so the reservation is capped at the
    // bound.
    bytes.reserve(std::min(static_cast<size_t>(opened.st_size), max_bytes));
    const bool read = read_to_end(fd, path, max_bytes, bytes);
    ::close(fd);
    if (!read) return UserRead::Failed;
    if (bytes.size() > max_bytes) {
        refuse_user_file(path, "grew past the " + size_text(max_bytes) + " such a file may hold while it was read");
        return UserRead::TooLarge;
    }
    // The caller's string is replaced only on success; every other outcome leaves it as it was.
    data = std::move(bytes);
    return UserRead::Ok;
}

bool FileAccess::write(const std::string& path, std::string_view data) { return SafeSave::write(path, data); }

bool FileAccess::remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    report("delete", path, errno);
    return false;
}

bool FileAccess::make_dir(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // The result is judged by dir_exists rather than by this call, which also returns false when
    // the directory already exists.
    std::filesystem::create_directories(path, ec);
    if (dir_exists(path)) return true;
    Log::error("file: could not make the directory '" + path + "': " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

std::string FileAccess::ensure_user_dir() {
    const std::string dir = Paths::user_dir();
    return make_dir(dir) ? dir : std::string();
}

std::vector<std::string> FileAccess::list_dir(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(path, ec);
    if (ec) {
        Log::error("file: could not list '" + path + "': " + ec.message());
        return names;
    }
    // A failed increment turns the iterator into the end one, so the check after the loop is what
    // reports it. The names gathered until then are still sorted and returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    if (ec) Log::error("file: listing '" + path + "' stopped early: " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qm
