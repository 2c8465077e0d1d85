// The game program run as a player or a check runs it, driven by a script of steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "Game.h"
#include "Level/LevelGenerator.h"
#include "Utils/SaveState.h"
#include "../engine/core/TempDir.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/Json.h"
#include "engine/render/Texture.h"

namespace qm::test {
namespace {

struct ProgramRun {
    int code = -1;
    std::string output;
};

class MainTest : public ::testing::Test {
protected:
    std::string write_script(const std::string& text) {
        const std::string path = dir_.file("steps.txt");
        std::ofstream(path) << text;
        return path;
    }
    // The program with the menus skipped (a debug run), in a user folder of its own; what
    // it prints on either stream is kept.
    ProgramRun play(const std::string& script) {
        const std::string command = std::string(QUILLMOOR_BUILD_DIR) + "/quillmoor --headless --debug" +
                                    " --setting custom/debug/skip_menus=true --user-dir " + user_dir() + " --play " +
                                    script + " 2>&1";
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::string user_dir() const { return dir_.file("user"); }

    TempDir dir_;
};

// Shares of a picture's pixels: grass is green above all, the sea blue above all.
struct Look {
    double green = 0.0;
    double blue = 0.0;
};

Look look_of(const Texture& picture) {
    long green = 0;
    long blue = 0;
    for (int y = 0; y < picture.get_height(); ++y) {
        for (int x = 0; x < picture.get_width(); ++x) {
            const Color c = picture.get_pixel(x, y);
            green += c.g > c.r + 0.1 && c.g > c.b + 0.1;
            blue += c.b > c.r + 0.1 && c.b > c.g;
        }
    }
    const double all = static_cast<double>(picture.get_width()) * picture.get_height();
    return {green / all, blue / all};
}

TEST_F(MainTest, AScriptReachesTheIslandSavesItAndTakesItsPicture) {
    const std::string loading = dir_.file("loading.png");
    const std::string island = dir_.file("island.png");
    const ProgramRun run = play(write_script(
        "# The first start of a new player, the menus skipped: the island is generated under\n"
        "# the loading screen, saved once, and then shown.\n"
        "20  screenshot " + loading + "\n"
        "300 screenshot " + island + "\n"
        "+1  quit\n"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("World [1039447118, 20, 20] is generated"), std::string::npos) << run.output;

    // Under the loading screen: one plain colour, no island yet.
    const auto under = Texture::load(loading);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->get_pixel(10, 10), under->get_pixel(1270, 710));
    EXPECT_LT(look_of(*under).green, 0.01);
    // The island: grass around the house, the sea along its shore.
    const auto shown = Texture::load(island);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->get_width(), 1280);
    const Look land = look_of(*shown);
    EXPECT_GT(land.green, 0.3);
    EXPECT_GT(land.blue, 0.1);

    // The first save holds the generated world.
    std::string text;
    ASSERT_EQ(EncryptedFile::read(user_dir() + "/" + SaveState::slot_file_name(0), text), EncryptedFile::Status::Ok);
    const std::optional<Value> save = Json::parse(text);
    ASSERT_TRUE(save.has_value());
    EXPECT_DOUBLE_EQ(save->at("version").get<double>(), SaveState::kVersion);
    int levels = 0;
    for (const Value& record : save->at("nodes")) {
        if (record.value("filename", "") != LevelGenerator::kSceneName) continue;
        ++levels;
        EXPECT_EQ(record.value("world_seed", 0.0), static_cast<double>(Game::kDefaultSeed));
        EXPECT_EQ(record.value("path", ""), "/root/Game/LevelGenerator");
    }
    EXPECT_EQ(levels, 1);
}

TEST_F(MainTest, ThePlayerWalksTheIslandAndTheViewFollows) {
    const std::string before = dir_.file("before.png");
    const std::string after = dir_.file("after.png");
    const ProgramRun run = play(write_script(
        "300 screenshot " + before + "\n"
        "+1  press ui_dleft\n"
        "+45 release ui_dleft\n"
        "+1  press ui_ddown\n"
        "+30 release ui_ddown\n"
        "+30 screenshot " + after + "\n"
        "+1  quit\n"));
    ASSERT_EQ(run.code, 0) << run.output;
    const auto first = Texture::load(before);
    const auto second = Texture::load(after);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The camera rides on the player, so the island moves under a walk.
    long moved = 0;
    for (int y = 0; y < first->get_height(); y += 4) {
        for (int x = 0; x < first->get_width(); x += 4) moved += first->get_pixel(x, y) != second->get_pixel(x, y);
    }
    const double share = static_cast<double>(moved) / ((first->get_width() / 4) * (first->get_height() / 4));
    EXPECT_GT(share, 0.2) << "the view followed the player";
}

TEST_F(MainTest, AFaultyScriptStopsTheProgramWithItsLineAndTouchesNoSlot) {
    const std::string script = write_script("10 press ui_interact\n20 release ui_interact\n30 press ui_fly\n");
    const ProgramRun run = play(script);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find(script + ":3: unknown input action 'ui_fly'"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(user_dir() + "/" + SaveState::slot_file_name(0)));

    const ProgramRun missing = play(dir_.file("no-such-steps.txt"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("no-such-steps.txt: there is no such script file"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
