/*
 * Checks where the user and data folders are looked up as environment variables and overrides
 * change. Both are state of the whole process, so a scoped guard restores each variable and the
 * tests clear the overrides by setting them to empty text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Paths.h"

using namespace qm;

namespace {
// Sets or clears an environment variable for the length of a test.
class EnvVar {
public:
    // A null value unsets the variable, which differs from setting it to empty text. The old value
    // is copied, since the pointer from getenv may not survive the setenv that follows.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // An empty saved_ means the variable did not exist before, so it is removed again rather than
    // left empty.
    ~EnvVar() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

struct UserDirCase {
    const char* xdg;
    const char* expected;
};
}  // namespace

TEST(Paths, UserDirFollowsXdgOnlyWhenItIsAnAbsolutePath) {
    EnvVar home("HOME", "/home/tester");
    EnvVar own("QUILLMOOR_USER_DIR", nullptr);
    // An override outranks the environment, so one left in place would hide every case below.
    Paths::set_user_dir_override("");
    const std::vector<UserDirCase> cases = {
        {"/data/xdg", "/data/xdg/quillmoor"},
        {"", "/home/tester/.local/share/quillmoor"},
        {"relative/dir", "/home/tester/.local/share/quillmoor"},
        {nullptr, "/home/tester/.local/share/quillmoor"},
    };
    for (const UserDirCase& c : cases) {
        // Made inside the loop, so each case's value is undone before the next is set.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Paths::user_dir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Paths, TheEnvironmentAndTheOverrideComeFirst) {
    EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
    {
        EnvVar own("QUILLMOOR_USER_DIR", "/tmp/players");
        EXPECT_EQ(Paths::user_dir(), "/tmp/players");
        Paths::set_user_dir_override("/tmp/override");
        EXPECT_EQ(Paths::user_dir(), "/tmp/override");
        EXPECT_EQ(Paths::user_file("settings.cfg"), "/tmp/override/settings.cfg");
        // With the override gone the variable counts again, still ahead of XDG_DATA_HOME.
        Paths::set_user_dir_override("");
        EXPECT_EQ(Paths::user_dir(), "/tmp/players");
    }
    {
        EnvVar data("QUILLMOOR_DATA_DIR", "/opt/quillmoor/data");
        EXPECT_EQ(Paths::data_file("Quillmoor DB.json"), "/opt/quillmoor/data/Quillmoor DB.json");
        Paths::set_data_dir_override("/srv/data");
        EXPECT_EQ(Paths::data_dir(), "/srv/data");
        Paths::set_data_dir_override("");
    }
}
