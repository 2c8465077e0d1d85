#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/FileAccess.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SafeSave.h"
#include "TempDir.h"

using namespace qm;

namespace {
const std::string kOld = "the old save";
// Larger than the file-size limit below, so its write is cut off part way.
const std::string kNew(64 * 1024, 'n');
constexpr rlim_t kFileSizeLimit = 4096;

size_t temp_files_in(const std::string& dir) {
    size_t n = 0;
    for (const std::string& name : FileAccess::list_dir(dir)) {
        if (name.ends_with(SafeSave::kTempSuffix)) ++n;
    }
    return n;
}

// Lowers the largest file this process may write, as a full disk would, until it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};
}  // namespace

TEST(SafeSave, ReplacesTheFileAndKeepsThePreviousOneAsBackup) {
    test::TempDir dir;
    const std::string path = dir.file("slots/save_state.sav");  // the folder is made
    ASSERT_TRUE(SafeSave::write(path, "first"));
    EXPECT_FALSE(FileAccess::exists(SafeSave::backup_path(path)));
    ASSERT_TRUE(SafeSave::write(path, "second"));
    ASSERT_TRUE(SafeSave::write(path, "third"));
    EXPECT_EQ(FileAccess::read(path), std::optional<std::string>("third"));
    EXPECT_EQ(FileAccess::read(SafeSave::backup_path(path)), std::optional<std::string>("second"));
    EXPECT_EQ(temp_files_in(dir.file("slots")), 0u);
    EXPECT_TRUE(SafeSave::remove(path));
    EXPECT_FALSE(FileAccess::exists(path));
    EXPECT_FALSE(FileAccess::exists(SafeSave::backup_path(path)));
}

TEST(SafeSave, AFailedWriteIsReportedAndLeavesTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.file("settings.cfg");
    ASSERT_TRUE(SafeSave::write(path, kOld));
    LogCapture log;
    {
        // The signal a too-large write raises is ignored, so the write fails instead.
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        FileSizeLimit limit(kFileSizeLimit);
        EXPECT_FALSE(SafeSave::write(path, kNew));
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(FileAccess::read(path), std::optional<std::string>(kOld));
    EXPECT_EQ(temp_files_in(dir.path()), 0u);  // the half-written file is cleared away

    EXPECT_FALSE(SafeSave::write(dir.path() + "/", "x"));
    EXPECT_FALSE(SafeSave::write(dir.file("settings.cfg/inside"), "x"));
}

TEST(SafeSave, AWriteKilledHalfWayLeavesTheOldFileAndATempFileToSweep) {
    test::TempDir dir;
    const std::string path = dir.file("save_state_3.sav");
    ASSERT_TRUE(SafeSave::write(path, kOld));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child dies of the signal in the middle of writing, like a crash.
        std::signal(SIGXFSZ, SIG_DFL);
        FileSizeLimit limit(kFileSizeLimit);
        SafeSave::write(path, kNew);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileAccess::read(path), std::optional<std::string>(kOld));
    EXPECT_EQ(temp_files_in(dir.path()), 1u);
    // The next start sweeps what the crash left; the saves themselves stay.
    EXPECT_EQ(SafeSave::sweep_stale_temp_files(dir.path()), 1);
    EXPECT_EQ(temp_files_in(dir.path()), 0u);
    EXPECT_EQ(FileAccess::read(path), std::optional<std::string>(kOld));
    EXPECT_EQ(SafeSave::sweep_stale_temp_files(dir.file("no such folder")), 0);
}
