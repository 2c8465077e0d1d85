#include "engine/core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SafeSave.h"

namespace qm {

namespace {
constexpr size_t kReadChunk = 1 << 16;

void report(const std::string& what, const std::string& path, int err) {
    Log::error("file: could not " + what + " '" + path + "': " + std::strerror(err));
}
}  // namespace

bool FileAccess::exists(const std::string& path) {
    struct stat st {};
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
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    char buffer[kReadChunk];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            report("read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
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
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    if (ec) Log::error("file: listing '" + path + "' stopped early: " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qm
