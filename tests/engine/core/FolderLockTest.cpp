/*
 * Checks that a FolderLock has one holder at a time, within a process and between processes, and
 * goes free with its holder. Other processes are made with fork(): another_process_gets() takes
 * its answer from the child's exit code, and the second test hears from its child through a pipe.
 * A refusal must also tell a taken lock from a folder that cannot be made.
 */
#include "engine/core/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/FileAccess.h"

using namespace qm;

namespace {

// Whether a separate process could take the lock on `dir` (its answer is its exit code).
bool another_process_gets(const std::string& dir) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The _exit() below ends the child without running the remaining tests or the parent's
        // exit handlers.
        const FolderLock lock(dir);
        ::_exit(lock.held() ? 0 : lock.taken_by_another() ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "refused for another reason than the lock";
    return WEXITSTATUS(status) == 0;
}

TEST(FolderLock, OneHolderAtATimeAndASecondTouchesNothing) {
    test::TempDir dir;
    const std::string folder = dir.file("user");
    {
        const FolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.refusal();
        EXPECT_TRUE(first.refusal().empty());
        EXPECT_TRUE(FileAccess::dir_exists(folder)) << "the first holder makes the folder";
        std::ofstream(folder + "/save_state.sav") << "island";
        struct stat before {};
        ASSERT_EQ(::stat((folder + "/" + FolderLock::kFileName).c_str(), &before), 0);

        // The same process is refused as well, so the lock belongs to the object and not to the
        // process.
        const FolderLock second(folder);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.taken_by_another());
        EXPECT_NE(second.refusal().find("already using the folder '" + folder + "'"), std::string::npos);
        EXPECT_FALSE(another_process_gets(folder));

        struct stat after {};
        ASSERT_EQ(::stat((folder + "/" + FolderLock::kFileName).c_str(), &after), 0);
        // Neither refused attempt may write to the lock file.
        EXPECT_EQ(after.st_size, 0);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(FileAccess::list_dir(folder), (std::vector<std::string>{FolderLock::kFileName, "save_state.sav"}));
    }
    // Gone with its holder.
    EXPECT_TRUE(another_process_gets(folder));
    const FolderLock again(folder);
    EXPECT_TRUE(again.held());
}

TEST(FolderLock, ALockIsReleasedWhenItsProcessEndsWithoutLettingGo) {
    test::TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGKILL runs no destructor, so the release has to come from the system as the process
        // ends.
        static FolderLock held(dir.path());
        const char byte = held.held() ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has tried for the lock; without this the parent might ask too early.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_FALSE(FolderLock(dir.path()).held());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so it is surely gone and its lock with it.
    EXPECT_TRUE(FolderLock(dir.path()).held());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatCannotBeMadeIsRefusedForThatReason) {
    test::TempDir dir;
    std::ofstream(dir.file("a-file")) << "x";
    // A folder cannot be made below a regular file, whatever the user's rights.
    const FolderLock lock(dir.file("a-file") + "/user");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.taken_by_another());
    EXPECT_FALSE(lock.refusal().empty());
}

}  // namespace
