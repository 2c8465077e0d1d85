/*
 * Answers the engine's questions about the host system: time, date, identifiers, device, locale,
 * and opening links or folders. Callers go through one shared instance, which an installed
 * replacement takes over without any change on their side. Plain queries read a clock, a file or
 * the environment on each call and fall back to a fixed answer when the system gives none. Links
 * and folders are checked first, then share one launch path that forks twice and reports a failed
 * start back through a pipe.
 */
#include "engine/core/OsServices.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace qm {

namespace {

constexpr const char* kGenericModel = "GenericDevice";
constexpr const char* kModelFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* kFallbackLocale = "en";

// Whole microseconds; the sub-microsecond part is cut off, so 2 s and 1,999 ns gives 2000001.
uint64_t monotonic_usec() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

// A function-local static is initialised on first use, so the slot is usable even from other
// files' static initialisers.
OsServices*& installed() {
    static OsServices* services = nullptr;
    return services;
}

}  // namespace

OsServices::OsServices() : start_usec_(monotonic_usec()) {}

// The built-in instance is constructed on the first call, even when a replacement is installed,
// and its tick count starts there.
OsServices& OsServices::get() {
    static OsServices system;
    OsServices* services = installed();
    return services ? *services : system;
}

// Ownership stays with the caller: the pointer is kept as it is and never deleted here, so it must
// be uninstalled before the object dies.
void OsServices::set(OsServices* services) { installed() = services; }

// Goes through the virtual microsecond call, so a subclass that overrides that one gets matching
// milliseconds. Division cuts down: 1999 µs is 1 ms.
uint64_t OsServices::get_ticks_msec() const { return get_ticks_usec() / 1000u; }

uint64_t OsServices::get_ticks_usec() const { return monotonic_usec() - start_usec_; }

// This clock can jump when the system time is adjusted; measure elapsed time with the ticks
// instead.
double OsServices::get_unix_time() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

OsServices::DateTime OsServices::get_datetime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    DateTime dt;
    // If the conversion fails, the caller gets the struct's defaults, 1 January 1970.
    if (!localtime_r(&now, &local)) return dt;
    // `tm` counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    dt.year = local.tm_year + 1900;
    dt.month = local.tm_mon + 1;
    dt.day = local.tm_mday;
    dt.weekday = local.tm_wday;
    dt.hour = local.tm_hour;
    dt.minute = local.tm_min;
    dt.second = local.tm_sec;
    // A negative `tm_isdst` means unknown and is reported as no daylight-saving time.
    dt.dst = local.tm_isdst > 0;
    return dt;
}

std::string OsServices::generate_uuid_v4() const {
    unsigned char bytes[16];
    // Calling this repeatedly is harmless: it returns 1 once the library is set up, so just a
    // negative result is a failure. The caller then gets an empty string.
    if (sodium_init() < 0) {
        Log::error("uuid: the system's random source is not available");
        return {};
    }
    randombytes_buf(bytes, sizeof bytes);
    // Keeps the random low bits and forces the high ones: 0xAB becomes 0x4B here, and 0xFF in byte
    // 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens go before these bytes, giving groups of 8, 4, 4, 4 and 12 digits, 36 characters
        // in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

bool OsServices::open_link(const std::string& url) {
    // Only web and mail links: anything else could make the opener run a local program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::warning("open_link: refusing '" + url + "': only http, https and mailto links are opened");
        return false;
    }
    return launch_opener(url);
}

bool OsServices::open_folder(const std::string& path) {
    if (!FileAccess::dir_exists(path)) {
        Log::warning("open_folder: '" + path + "' is not a folder");
        return false;
    }
    char resolved[PATH_MAX];
    // Makes the path absolute and resolves symbolic links, which needs the folder to exist still;
    // it may have gone since the check above.
    if (!realpath(path.c_str(), resolved)) {
        Log::warning("open_folder: cannot resolve '" + path + "': " + std::strerror(errno));
        return false;
    }
    // An absolute path can never be taken for an option of the opener.
    return launch_opener(resolved);
}

// True means that the opener program was started, not that it managed to open the argument: its
// exit code is not seen here.
bool OsServices::launch_opener(const std::string& argument) {
    // The argument vector points into this string and into `argument`, so both must stay alive and
    // unchanged until the fork.
    const std::string program = opener_program();
    // Everything exec needs is made before forking: the child may only call async-signal-safe functions.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    int report[2];
    // Close-on-exec makes a successful exec shut the grandchild's write end, which is how the
    // parent learns of success.
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::error(std::string("open: cannot make a pipe: ") + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        Log::error(std::string("open: cannot start a process: ") + std::strerror(errno));
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child starts the opener as a grandchild and leaves at once, so the game never
        // waits on the opener and no zombie is left behind.
        ::close(report[0]);
        // Once the middle process exits, the grandchild is orphaned and the system reaps it, not
        // the game.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // Detaches the opener from the game's input and output; standard error stays
            // connected. If the device cannot be opened, the inherited descriptors are kept.
            const int devnull = ::open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                dup2(devnull, STDOUT_FILENO);
            }
            // Searches PATH for the program and returns only on failure, so the lines below are
            // the error path.
            execvp(argv[0], argv.data());
            const int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
            // `_exit` skips exit handlers and stdio flushing, which would otherwise run a second
            // time on state copied from the game.
            _exit(127);
        }
        // A failed second fork travels through the same pipe, so the parent handles both failures
        // alike.
        if (grandchild < 0) {
            const int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
        }
        _exit(0);
    }
    ::close(report[1]);
    // Reaps the middle process, which exits right after its fork, so the wait is short. Its status
    // is not used; the result comes through the pipe.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when exec succeeds; otherwise it carries the error.
    int err = 0;
    // End of file arrives only when every write end is closed, so the parent had to close its own
    // copy first or this read would block forever.
    ssize_t n = 0;
    do {
        n = ::read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n > 0) {
        Log::warning("open: cannot run '" + program + "': " + std::strerror(err));
        return false;
    }
    return true;
}

std::string OsServices::get_name() const {
#if defined(__ANDROID__)
    // Tested ahead of the final branch because Android is itself Linux-based and would otherwise
    // be reported as "Linux".
    return "Android";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "iOS";
#else
    return "macOS";
#endif
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::string OsServices::get_model_name() const {
    std::optional<std::string> name = FileAccess::exists(kModelFile) ? FileAccess::read(kModelFile) : std::nullopt;
    if (!name) return kGenericModel;
    while (!name->empty() && (name->back() == '\n' || name->back() == ' ')) name->pop_back();
    // A file holding nothing but spaces and newlines counts as no name.
    return name->empty() ? kGenericModel : *name;
}

std::string OsServices::get_locale() const {
    // The first variable that is set and not empty decides, in the precedence POSIX gives them.
    // With LC_ALL "C" the answer is "en", even if LANG names a language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string locale = value;
        // "de_DE.UTF-8@euro" -> "de_DE"
        const size_t cut = locale.find_first_of(".@");
        // Cutting comes before the comparison, so "C.UTF-8" is recognised as "C".
        if (cut != std::string::npos) locale.erase(cut);
        if (locale.empty() || locale == "C" || locale == "POSIX") return kFallbackLocale;
        return locale;
    }
    return kFallbackLocale;
}

// The flag is set even when no scene tree exists, so the request can still be seen through
// `is_quit_requested`.
void OsServices::request_quit(int exit_code) {
    quit_requested_ = true;
    if (SceneTree* tree = SceneTree::current()) tree->quit(exit_code);
}

}  // namespace qm
