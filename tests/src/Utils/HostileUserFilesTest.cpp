/*
 * Plants an object that is no ordinary small file where the game expects a save slot, the global
 * flags or the settings, then runs the game's own loading over it. Crossing the six entries of
 * kHostile with the four file kinds gives 24 cases. A case records the object with lstat, loads
 * through the class that reads that file, and expects defaults or a damaged slot. It ends by
 * checking that the log names the path and that the object is unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "SaveFixture.h"
#include "UI/SavingMessage.h"
#include "UI/Settings.h"
#include "engine/core/LogCapture.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

// What a player's folder may hold where the game keeps a file, with what the line names it.
struct Hostile {
    const char* what;
    // Returns false when the object could not be created; mkfifo, symlink and mkdir fail if the
    // path already exists, so the folder must not hold the file yet.
    bool (*make)(const std::string& path);
    // Follows the quoted path and one space in the log, so it must match the logged wording
    // exactly.
    const char* line;
};

// The stream comes first because truncate needs an existing file. Growing a file this way writes
// no data, so 100 GiB costs next to no space where the file system supports holes.
bool sparse(const std::string& path, long long bytes) {
    return std::ofstream(path).good() && ::truncate(path.c_str(), bytes) == 0;
}

// The links expect the type of their target, not "symlink". 3 GiB is 3221225472, above the signed
// 32-bit limit of 2147483647, so a size squeezed into an int would show.
const Hostile kHostile[] = {
    {"NamedPipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "is a named pipe"},
    {"LinkToZero", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }, "is a character device"},
    {"LinkToRandom", [](const std::string& p) { return ::symlink("/dev/urandom", p.c_str()) == 0; },
     "is a character device"},
    {"Directory", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }, "is a directory"},
    {"Sparse100GiB", [](const std::string& p) { return sparse(p, 100LL << 30); }, "holds 107374182400 bytes (100 GiB)"},
    {"Sparse3GiB", [](const std::string& p) { return sparse(p, 3LL << 30); }, "holds 3221225472 bytes (3 GiB)"},
};

// The files the game reads from the player's folder.
enum class Kind { Slot0, Slot5, Flags, Settings };
constexpr Kind kKinds[] = {Kind::Slot0, Kind::Slot5, Kind::Flags, Kind::Settings};

std::string file_name(Kind kind) {
    switch (kind) {
        case Kind::Slot0: return SaveState::slot_file_name(0);
        case Kind::Slot5: return SaveState::slot_file_name(5);
        case Kind::Flags: return SaveState::kFlagsFileName;
        case Kind::Settings: return Settings::kFileName;
    }
    return "";
}

using Case = std::tuple<Hostile, Kind>;

class HostileUserFileTest : public SaveFixture, public ::testing::WithParamInterface<Case> {
protected:
    static struct stat look(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0);
        return st;
    }
};

TEST_P(HostileUserFileTest, IsRefusedWithALineAndLeftAsItWas) {
    const auto& [hostile, kind] = GetParam();
    const std::string path = dir.file(file_name(kind));
    ASSERT_TRUE(hostile.make(path));
    // Taken after the object exists and before any loading, as the reference for the comparison at
    // the end.
    const struct stat before = look(path);

    LogCapture log;
    switch (kind) {
        case Kind::Slot0:
        case Kind::Slot5: {
            const int index = kind == Kind::Slot0 ? 0 : 5;
            save->preload_states();
            EXPECT_TRUE(save->preloaded_slots[static_cast<size_t>(index)].value("damaged", false));
            save->slot = index;
            save->load_state();
            EXPECT_EQ(loads, 1);
            EXPECT_FALSE(save->has_save_data);
            EXPECT_TRUE(save->slot_damaged);
            // Stops the test here on null, since the next line dereferences the notice.
            ASSERT_NE(save->notice(), nullptr);
            EXPECT_EQ(save->notice()->label()->get_text(), SaveState::kSaveDamagedKey);
            // A save into the damaged slot has to be refused, or it could replace the object whose
            // inode is compared below.
            EXPECT_FALSE(save->save_state());
            break;
        }
        case Kind::Flags: {
            SaveState flags;
            flags.load_global_flags();
            EXPECT_FALSE(flags.game_finished);
            break;
        }
        case Kind::Settings: {
            Settings settings;
            settings.load_state();
            EXPECT_EQ(settings.settings_data, Settings::default_settings(false));
            break;
        }
    }
    EXPECT_TRUE(log.contains("'" + path + "' " + hostile.line)) << "no line saying what it is";

    const struct stat after = look(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    // The inode reveals a file swapped for another of equal mode and size.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

INSTANTIATE_TEST_SUITE_P(Folder, HostileUserFileTest,
                         ::testing::Combine(::testing::ValuesIn(kHostile), ::testing::ValuesIn(kKinds)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::get<0>(info.param).what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so dots and the like are dropped.
                             for (char c : file_name(std::get<1>(info.param))) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace qm::test
