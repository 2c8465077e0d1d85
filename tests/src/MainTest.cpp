// The game program itself, run as a player or a check runs it: its start-up on a user folder,
// and runs driven by a script of steps.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/core/TempDir.h"
#include "Game.h"
#include "Level/LevelGenerator.h"
#include "Utils/SaveState.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/FileAccess.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Json.h"
#include "engine/core/ValueText.h"
#include "engine/render/Texture.h"

extern char** environ;

namespace qm::test {
namespace {

struct GameRun {
    int code = -1;
    std::string output;
};

// The game itself, headless on a user folder, with more arguments; what it prints on either
// stream is kept in `output_file` and read back.
GameRun run_game(const std::string& user_dir, const std::string& output_file, std::vector<std::string> more = {}) {
    const std::string binary = std::string(QUILLMOOR_BUILD_DIR) + "/quillmoor";
    std::vector<std::string> args = {binary, "--headless", "--user-dir", user_dir};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

// A few frames of a start.
GameRun start_game(const std::string& user_dir, const std::string& output_file) {
    return run_game(user_dir, output_file, {"--frames", "3"});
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
        before = FileAccess::list_dir(user);

        const GameRun second = start_game(user, dir.file("second.txt"));
        EXPECT_EQ(second.code, 1);
        EXPECT_NE(second.output.find("Quillmoor is already running with the user folder '" + user + "'"),
                  std::string::npos)
            << second.output;
        EXPECT_EQ(FileAccess::list_dir(user), before) << "no sweep, no settings, no saves";
        EXPECT_EQ(FileAccess::read(unfinished), "half a save");
    }
    // Once the first has gone, a start goes ahead.
    const GameRun alone = start_game(user, dir.file("alone.txt"));
    EXPECT_EQ(alone.code, 0) << alone.output;
    EXPECT_FALSE(FileAccess::exists(unfinished));
    EXPECT_TRUE(FileAccess::file_exists(user + "/settings.cfg"));
}

class ScriptedPlayTest : public ::testing::Test {
protected:
    std::string write_script(const std::string& text) {
        const std::string path = dir_.file("steps.txt");
        std::ofstream(path) << text;
        return path;
    }
    // The program with the menus skipped (a debug run) in a user folder of its own. Unless a
    // test asks for them, tutorials are off in its settings, so no panel covers the island.
    GameRun play(const std::string& script, bool tutorials = false) {
        if (!tutorials) write_settings("{\"tutorials\":false}");
        return run_game(user_dir(), dir_.file("output.txt"),
                        {"--debug", "--setting", "custom/debug/skip_menus=true", "--play", script});
    }
    void write_settings(const std::string& line) {
        std::filesystem::create_directories(user_dir());
        std::ofstream(user_dir() + "/settings.cfg") << line;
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

TEST_F(ScriptedPlayTest, AScriptReachesTheIslandSavesItAndTakesItsPicture) {
    const std::string loading = dir_.file("loading.png");
    const std::string island = dir_.file("island.png");
    const GameRun run = play(write_script(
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

// Share of a picture's pixels near the tutorial panel's paper (the skin's light sand).
double paper_share(const Texture& picture, int x0, int y0, int w, int h) {
    long paper = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Color c = picture.get_pixel(x, y);
            paper += std::abs(c.r - 0xf5 / 255.0) + std::abs(c.g - 0xe3 / 255.0) + std::abs(c.b - 0xb5 / 255.0) < 0.08;
        }
    }
    return static_cast<double>(paper) / (static_cast<double>(w) * h);
}

TEST_F(ScriptedPlayTest, ANewIslandWelcomesThePlayerUnlessTutorialsAreOff) {
    const std::string script_text = "400 screenshot " + dir_.file("welcome.png") + "\n+1  quit\n";
    const GameRun shown = play(write_script(script_text), true);
    ASSERT_EQ(shown.code, 0) << shown.output;
    const auto with_panel = Texture::load(dir_.file("welcome.png"));
    ASSERT_NE(with_panel, nullptr);
    EXPECT_GT(paper_share(*with_panel, 440, 160, 400, 400), 0.5) << "the welcome panel stands in the middle";

    std::filesystem::remove_all(user_dir());
    const GameRun quiet = play(write_script(script_text));
    ASSERT_EQ(quiet.code, 0) << quiet.output;
    const auto without = Texture::load(dir_.file("welcome.png"));
    ASSERT_NE(without, nullptr);
    EXPECT_LT(paper_share(*without, 440, 160, 400, 400), 0.2) << "with tutorials off the island shows";
    EXPECT_GT(look_of(*without).green, 0.3);
}

TEST_F(ScriptedPlayTest, ThePlayerWalksTheIslandAndTheViewFollows) {
    const std::string before = dir_.file("before.png");
    const std::string after = dir_.file("after.png");
    const GameRun run = play(write_script(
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

// The companion: the meeting's talk played through, she shows in the basement, and a press of
// interact facing her from close by opens her talk.
TEST_F(ScriptedPlayTest, TheCompanionMetInTheBasementTalksWhenFacedClose) {
    const std::string met = dir_.file("met.png");
    const std::string talk = dir_.file("talk.png");
    std::string steps = "5 console set_player_position 120 9665\n";
    for (int i = 0; i < 10; ++i) steps += std::to_string(900 + 42 * i) + " press ui_skip_dialog\n+2 release ui_skip_dialog\n";
    steps += "+60 console set_player_position 136 9720\n"
             "+20 press ui_dup\n+2 release ui_dup\n"
             "+6 screenshot " + met + "\n"
             "+1 press ui_interact\n+2 release ui_interact\n"
             "+90 screenshot " + talk + "\n+1 quit\n";
    write_settings("{\"tutorials\":false}");
    const GameRun run = run_game(user_dir(), dir_.file("output.txt"),
                                 {"--debug", "--setting", "custom/debug/skip_menus=true", "--setting",
                                  "custom/debug/timeline=meet_zuro", "--play", write_script(steps)});
    ASSERT_EQ(run.code, 0) << run.output;
    const auto before = Texture::load(met);
    const auto after = Texture::load(talk);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    // The dialogue box's light paper fills the lower middle of the screen only while she talks.
    auto paper = [](const Texture& picture) {
        const Color c = picture.get_pixel(900, 650);
        return c.r > 0.85 && c.g > 0.8 && c.b > 0.6 && c.b < c.r;
    };
    EXPECT_FALSE(paper(*before)) << "the meeting is over";
    EXPECT_TRUE(paper(*after)) << "her talk is on screen";
}

TEST_F(ScriptedPlayTest, ADebugRunKeepsWhatWasTypedInTheConsoleNewestFirst) {
    const std::string open = dir_.file("console.png");
    const GameRun run = play(write_script(
        "300 press ui_console\n"
        "+1  release ui_console\n"
        "+30 console help\n"
        "+1  console fly_away\n"
        "+10 screenshot " + open + "\n"
        "+1  console exit\n"
        "+30 quit\n"));
    ASSERT_EQ(run.code, 0) << run.output;
    const std::optional<std::string> text = FileAccess::read(user_dir() + "/history.sav");
    ASSERT_TRUE(text.has_value());
    const std::optional<Value> history = Json::parse(*text);
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->at("history"), Value::array({"exit", "fly_away", "help"}));
    // The console over the paused island: its dark panel across the lower half.
    const auto picture = Texture::load(open);
    ASSERT_NE(picture, nullptr);
    const Color panel = picture->get_pixel(400, 600);
    EXPECT_LT(panel.r + panel.g + panel.b, 0.6) << "the console's back";
}

TEST_F(ScriptedPlayTest, AFaultyScriptStopsTheProgramWithItsLineAndTouchesNoSlot) {
    const std::string script = write_script("10 press ui_interact\n20 release ui_interact\n30 press ui_fly\n");
    const GameRun run = play(script);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find(script + ":3: unknown input action 'ui_fly'"), std::string::npos) << run.output;
    EXPECT_FALSE(FileAccess::exists(user_dir() + "/" + SaveState::slot_file_name(0)));

    const GameRun missing = play(dir_.file("no-such-steps.txt"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("no-such-steps.txt: there is no such script file"), std::string::npos);
}

// The arena minigame by the debug road: its menu, a difficulty confirmed, the first offer
// taken and wave 1 played to its end; nothing of an island is made or saved.
TEST_F(ScriptedPlayTest, TheDebugRoadPlaysTheArenasFirstWave) {
    const std::string menu = dir_.file("arena_menu.png");
    const std::string wave = dir_.file("arena_wave.png");
    const std::string after = dir_.file("arena_after.png");
    const std::string script = write_script(
        "60    screenshot " + menu + "\n"
        "+1    press ui_accept\n"
        "+2    release ui_accept\n"
        "+360  press ui_accept\n"
        "+2    release ui_accept\n"
        "+300  press ui_dleft\n"
        "+120  release ui_dleft\n"
        "+1    screenshot " + wave + "\n"
        "+1500 screenshot " + after + "\n"
        "+1    quit\n");
    const GameRun run = run_game(user_dir(), dir_.file("output.txt"),
                                 {"--debug", "--setting", "custom/debug/skip_menus=true", "--setting",
                                  "custom/debug/minigame=VuzuZodIrevMinigame", "--play", script});
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("is generated"), std::string::npos) << run.output;
    EXPECT_FALSE(FileAccess::exists(user_dir() + "/" + SaveState::slot_file_name(0)));
    const auto shown_menu = Texture::load(menu);
    const auto shown_wave = Texture::load(wave);
    ASSERT_NE(shown_menu, nullptr);
    ASSERT_NE(shown_wave, nullptr);
    ASSERT_NE(Texture::load(after), nullptr);
    // The menu over the deep blue of its flowing background; the wave on its sandy island.
    EXPECT_GT(look_of(*shown_menu).blue, 0.5);
    EXPECT_LT(look_of(*shown_wave).blue, look_of(*shown_menu).blue);
}

TEST_F(ScriptedPlayTest, AnUnknownMinigameOnTheDebugRoadStartsTheGameAsUsual) {
    const GameRun run = run_game(user_dir(), dir_.file("output.txt"),
                                 {"--debug", "--setting", "custom/debug/skip_menus=true", "--setting",
                                  "custom/debug/minigame=NoSuchGame", "--frames", "30"});
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("no minigame \"NoSuchGame\""), std::string::npos) << run.output;
}

// The farm animals as a player meets them: the developer's farm yard builds a coop and a barn
// on the new island, five mornings pass (the chick a hen after the third), and in a second run on that save the player walks to
// the eggs and gathers them with the interact key into the backpack, which the next save keeps.
TEST_F(ScriptedPlayTest, TheCoopsEggsAreGatheredIntoTheBackpackAcrossASave) {
    auto slot = [this] {
        std::string text;
        EXPECT_EQ(EncryptedFile::read(user_dir() + "/" + SaveState::slot_file_name(0), text), EncryptedFile::Status::Ok);
        return Json::parse(text).value_or(Value());
    };
    auto meta_of = [](const Value& record, const std::string& key) {
        for (const Value& pair : record.value("meta", Value::array())) {
            if (pair.is_array() && pair.size() == 2 && pair[0] == key) return pair[1];
        }
        return Value();
    };
    auto record_of = [](const Value& save, const std::string& scene) {
        for (const Value& record : save.value("nodes", Value::array())) {
            if (record.value("filename", "") == scene) return record;
        }
        return Value();
    };
    auto eggs_held = [](const Value& save) {
        double held = 0.0;
        for (const Value& record : save.value("nodes", Value::array())) {
            const Value contents = record.value("contents_manager_contents", Value::object());
            if (contents.is_object() && contents.contains("2cMaQ")) held += contents["2cMaQ"].get<double>();
        }
        return held;
    };
    const std::vector<std::string> settings{"--debug", "--setting", "custom/debug/skip_menus=true", "--setting",
                                            "custom/debug/story_disabled=true", "--setting",
                                            "custom/debug/farm_animals=true", "--play"};
    auto run = [&](const std::string& script) {
        std::vector<std::string> args = settings;
        args.push_back(write_script(script));
        return run_game(user_dir(), dir_.file("output.txt"), args);
    };
    // A line typed in the console, opened and closed with its key: closed `open_for` frames
    // later (skipped days run while it is open), and `then` frames more.
    auto typed = [](const std::string& line, int open_for, int then) {
        return "+1 press ui_console\n+1 release ui_console\n+30 console " + line + "\n+" + std::to_string(open_for) +
               " press ui_console\n+1 release ui_console\n+" + std::to_string(then) + " wait\n";
    };
    // The chick turns into a hen after the third morning, then two more mornings.
    const GameRun first =
        run("300 wait\n" + typed("skip_days 3", 120, 120) + typed("skip_days 2", 120, 60) + "+1 quit\n");
    ASSERT_EQ(first.code, 0) << first.output;
    const Value farm = slot();
    const Value coop = record_of(farm, "src/Objects/ChickenHouse");
    ASSERT_TRUE(coop.is_object()) << "the farm yard's coop was saved";
    ASSERT_TRUE(record_of(farm, "src/Objects/CowHouse").is_object());
    const Value eggs = meta_of(coop, "eggs_info");
    ASSERT_TRUE(eggs.is_array());
    ASSERT_FALSE(eggs.empty()) << "the hen has laid";
    EXPECT_EQ(eggs_held(farm), 0.0);
    const std::optional<Vector2> egg = ValueText::parse_vector2(eggs[0]["global_position"].get<std::string>());
    ASSERT_TRUE(egg.has_value());

    const std::string picture = std::string(QUILLMOOR_BUILD_DIR) + "/animals_play_eggs.png";
    const GameRun second =
        run("300 wait\n" + typed("set_player_position " + std::to_string(egg->x) + " " + std::to_string(egg->y + 4.0), 1, 30) +
            "+0 screenshot " + picture + "\n+1 press ui_interact\n+2 release ui_interact\n+150 wait\n" +
            typed("save_state", 1, 5) + "+1 quit\n");
    ASSERT_EQ(second.code, 0) << second.output;
    const Value after = slot();
    EXPECT_GE(eggs_held(after), 1.0) << "gathered into the backpack";
    EXPECT_LT(meta_of(record_of(after, "src/Objects/ChickenHouse"), "eggs_info").size(), eggs.size());
}

}  // namespace
}  // namespace qm::test
