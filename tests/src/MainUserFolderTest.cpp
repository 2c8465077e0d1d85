/*
 * Starts the real game binary as a child process to check that one user folder serves one game at
 * a time. The test process plays the first game by holding the folder's lock while a child is
 * started on the same folder. That child must exit with 1 and leave the folder as it was; a second
 * child, started after the lock's scope ends, must run normally.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/core/TempDir.h"
#include "engine/core/FileAccess.h"
#include "engine/core/FolderLock.h"

extern char** environ;

namespace qm::test {
namespace {

struct GameRun {
    // Stays -1 when the spawn fails or a signal ends the game, so neither passes for an exit code
    // of 0 or 1.
    int code = -1;
    std::string output;
};

// The game itself, run headless for a few frames on a user folder.
GameRun run_game(const std::string& user_dir, const std::string& output_file) {
    const std::string binary = std::string(QUILLMOOR_BUILD_DIR) + "/quillmoor";
    std::vector<std::string> args = {binary, "--headless", "--frames", "3", "--user-dir", user_dir};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added: stdout already leads to the file here, so stderr joins
    // it there.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    GameRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(output_file);
    std::stringstream s;
    s << in.rdbuf();
    run.output = s.str();
    return run;
}

TEST(Main, ASecondGameOnTheSameUserFolderSaysSoAndTouchesNothing) {
    TempDir dir;
    const std::string user = dir.file("user");
    // An unfinished save of the running game, which a start would sweep away.
    const std::string unfinished = user + "/save_state.sav.4242-1.qm-tmp";
    std::vector<std::string> before;
    {
        const FolderLock running(user);
        ASSERT_TRUE(running.held());
        std::ofstream(unfinished) << "half a save";
        // Listed after the lock and the unfinished save exist, so both belong to the expected
        // state.
        before = FileAccess::list_dir(user);

        // The output file lies beside the user folder, not in it, and so stays out of the listing.
        const GameRun second = run_game(user, dir.file("second.txt"));
        EXPECT_EQ(second.code, 1);
        EXPECT_NE(second.output.find("Quillmoor is already running with the user folder '" + user + "'"),
                  std::string::npos)
            << second.output;
        EXPECT_EQ(FileAccess::list_dir(user), before) << "no sweep, no settings, no saves";
        EXPECT_EQ(FileAccess::read(unfinished), "half a save");
    }
    // Once the first has gone, a start goes ahead.
    const GameRun alone = run_game(user, dir.file("alone.txt"));
    EXPECT_EQ(alone.code, 0) << alone.output;
    EXPECT_FALSE(FileAccess::exists(unfinished));
    EXPECT_TRUE(FileAccess::file_exists(user + "/settings.cfg"));
}

}  // namespace
}  // namespace qm::test
