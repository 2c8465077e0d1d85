/*
 * Checks the trip from the island to a minigame and back through the ordered log of calls that
 * SceneSwitcher makes on a RecordingTripSystems. No screen is really covered: a test emits covered
 * by hand, then steps the tree once so that the minigame is freed and the island rebuilt. The
 * helpers go_out and come_back run these two halves, and fresh hands out the calls logged since
 * its last use. The last test needs no fixture and feeds records straight to the position lookup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "RecordingTripSystems.h"
#include "Utils/SaveState.h"
#include "Utils/SceneSwitcher.h"

namespace qm::test {
namespace {

using Calls = std::vector<std::string>;

const std::string kEggs = SceneSwitcher::kRodEzeRoruzScene;
const std::string kPlayerPath = "/root/Game/LevelGenerator/YSort/Player";

// The defaults describe the player itself, so a test overrides filename or path to get a record
// that must not be taken for the player.
Value player_record(const std::string& position, const std::string& filename = SaveState::kPlayerScene,
                    const std::string& path = kPlayerPath) {
    Value record = Value::object();
    record["filename"] = filename;
    record["parent"] = "/root/Game/LevelGenerator/YSort";
    record["path"] = path;
    record["global_position"] = position;
    return record;
}

class SceneSwitcherTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto made = std::make_unique<RecordingTripSystems>();
        // Taken before made is moved into the switcher, which then owns the systems; through this
        // pointer the tests script them and read their log.
        trip = made.get();
        trip->scenes = {SceneSwitcher::kRodEzeRoruzScene, SceneSwitcher::kVuzuZodIrevScene};
        holder = tree->set_current_scene(std::make_unique<Node>("Game"));
        trip->scene_holder = holder;
        trip->island = Value::array({player_record("(40, 56)")});
        switcher = add(std::make_unique<SceneSwitcher>(std::move(made)));
        switcher->random().seed(7);
    }
    // The calls made since the last look.
    Calls fresh() {
        // seen must not exceed calls.size(), or the range would start past its end. Code that
        // clears calls therefore sets seen back to 0 as well.
        Calls out(trip->calls.begin() + static_cast<long>(seen), trip->calls.end());
        seen = trip->calls.size();
        return out;
    }
    // Out into the egg game, the screen covered at once.
    void go_out() {
        switcher->paw_and_watch();
        trip->covered.emit();
        // Clearing the log here leaves only the return for later counts and for fresh.
        trip->calls.clear();
        seen = 0;
    }
    // Back to the island, the screen covered and a frame run.
    void come_back() {
        switcher->restore_level();
        trip->covered.emit();
        // The rebuild waits for the next frame, so without this step the island would still be
        // held as a snapshot.
        tree->step(1.0 / 60.0);
    }

    RecordingTripSystems* trip = nullptr;
    SceneSwitcher* switcher = nullptr;
    Node* holder = nullptr;
    size_t seen = 0;
};

TEST_F(SceneSwitcherTest, TheWayOutLocksTheIslandCoversItThenSwapsItForTheMinigame) {
    switcher->paw_and_watch();
    EXPECT_TRUE(switcher->minigame);
    EXPECT_EQ(fresh(), (Calls{"disable_all_sound", "pause", "lock_player", "cover_screen"}));
    EXPECT_FALSE(switcher->has_snapshot()) << "the island stays until the screen is covered";
    trip->covered.emit();
    EXPECT_EQ(fresh(), (Calls{"enter_minigame", "snapshot", "clear_weather", "free_level", "add " + kEggs,
                              "enable_all_sound"}));
    ASSERT_TRUE(switcher->has_snapshot());
    EXPECT_EQ(*switcher->level_snapshot(), trip->island);
    ASSERT_NE(switcher->current_scene(), nullptr);
    EXPECT_EQ(switcher->current_scene()->get_parent(), holder);
}

TEST_F(SceneSwitcherTest, TheArenaGoesTheSameWay) {
    switcher->save_the_farm();
    trip->covered.emit();
    EXPECT_EQ(trip->count("add " + std::string(SceneSwitcher::kVuzuZodIrevScene)), 1);
}

TEST_F(SceneSwitcherTest, RefusalsPlayTheErrorCueClearTheMarkAndLeaveNothing) {
    struct Case {
        const char* what;
        bool temporary;
        bool registered;
    };
    // Each case has one ground for refusal: the first has a registered scene but a temporary
    // island, the second a lasting island but no scenes.
    for (const Case& c : {Case{"a temporary island", true, true}, Case{"a minigame this build lacks", false, false}}) {
        trip->calls.clear();
        seen = 0;
        trip->temporary = c.temporary;
        trip->scenes = c.registered ? std::vector<std::string>{kEggs} : std::vector<std::string>{};
        switcher->paw_and_watch();
        EXPECT_EQ(fresh(), Calls{"error"}) << c.what << ": nothing paused, nothing covered";
        EXPECT_FALSE(switcher->minigame) << c.what;
        EXPECT_FALSE(switcher->has_snapshot()) << c.what;
    }
}

TEST_F(SceneSwitcherTest, ASecondStartWhileAnIslandIsHeldDoesNothing) {
    go_out();
    // Both entrances are tried, and an empty log means that not even the error cue played, unlike
    // the refusals above.
    switcher->save_the_farm();
    switcher->paw_and_watch();
    EXPECT_TRUE(fresh().empty());
}

TEST_F(SceneSwitcherTest, AReturnWithoutAnIslandDoesNothing) {
    switcher->restore_level();
    EXPECT_TRUE(fresh().empty());
}

TEST_F(SceneSwitcherTest, TheWayBackRebuildsTheIslandPutsThePlayerBackAndHandsOutTheRewards) {
    go_out();
    Node* scene = switcher->current_scene();
    ASSERT_NE(scene, nullptr);
    // Rewards are pairs of id and count. Here money goes to coins and energy to stamina, while
    // HgWvv with 2.0 becomes one drop whose count is 2, and the empty id is skipped.
    switcher->rewards = Value::array({Value::array({"money", 25}), Value::array({"energy", 12}),
                                      Value::array({"HgWvv", 2.0}), Value::array({"", 1})});
    switcher->restore_level();
    EXPECT_EQ(fresh(), (Calls{"disable_all_sound", "cover_screen"}));
    trip->covered.emit();
    EXPECT_EQ(fresh(), Calls{"exit_minigame"});
    EXPECT_FALSE(switcher->minigame);
    EXPECT_TRUE(switcher->has_snapshot()) << "the island is rebuilt once the minigame has gone";
    tree->step(1.0 / 60.0);
    EXPECT_EQ(holder->get_child_count(), 0) << "the minigame is freed";
    // The island has to exist before the player is moved to the recorded (40, 56), and the drop
    // lands around that same spot.
    EXPECT_EQ(fresh(), (Calls{"unpause", "restore_level", "set_player_position (40, 56)", "coins 25", "stamina 12",
                              "drop HgWvv", "resume", "modulate_clouds"}));
    ASSERT_EQ(trip->restored.size(), 1u);
    EXPECT_EQ(trip->restored[0], trip->island);
    ASSERT_EQ(trip->drops.size(), 1u) << "an empty id drops nothing";
    const RecordingTripSystems::Drop& drop = trip->drops[0];
    EXPECT_EQ(drop.count, 2) << "a count that came as a real";
    EXPECT_DOUBLE_EQ(drop.delay, SceneSwitcher::kDropDelaySeconds);
    EXPECT_LE(std::abs(drop.at.x - 40.0), SceneSwitcher::kDropScatter);
    EXPECT_LE(std::abs(drop.at.y - 56.0), SceneSwitcher::kDropScatter);
    EXPECT_TRUE(switcher->rewards.empty());
    EXPECT_FALSE(switcher->has_snapshot());
    EXPECT_FALSE(switcher->is_returning());
}

TEST_F(SceneSwitcherTest, ASecondReturnDuringTheFirstIsIgnored) {
    go_out();
    switcher->restore_level();
    switcher->restore_level();
    trip->covered.emit();
    // The screen is covered but the island not yet rebuilt, so the return is still under way.
    // After the step below no island is held, and the last call ends like a return without one.
    switcher->restore_level();
    tree->step(1.0 / 60.0);
    switcher->restore_level();
    // go_out emptied the log, so the cover of the way out is not in this 1.
    EXPECT_EQ(trip->count("cover_screen"), 1);
    EXPECT_EQ(trip->count("restore_level"), 1) << "the island is rebuilt once, from its records";
}

TEST_F(SceneSwitcherTest, WithoutAPlayerTheRewardsLandAtTheOrigin) {
    trip->player = false;
    trip->island = Value::array();
    go_out();
    switcher->rewards = Value::array({Value::array({"EkMKC", 1})});
    come_back();
    EXPECT_EQ(trip->count("set_player_position"), 0);
    ASSERT_EQ(trip->drops.size(), 1u);
    // With up to kDropScatter on both axes, the farthest point is the corner of a square, sqrt(2)
    // times as far from the origin.
    EXPECT_LE(trip->drops[0].at.length(), SceneSwitcher::kDropScatter * std::sqrt(2.0));
}

TEST_F(SceneSwitcherTest, ATripFromTheBasementEndsThere) {
    trip->basement = true;
    go_out();
    come_back();
    const Calls calls = fresh();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "return_to_basement");
}

TEST(SceneSwitcherRecords, ThePlayerStandsAtItsFirstRecordedPosition) {
    struct Case {
        const char* what;
        Value records;
        std::optional<Vector2> expected;
    };
    // Differs from the player in both filename and path; the search must pass over it and go on to
    // the next record.
    const Value house = player_record("(1, 2)", "src/Level/PlayerHouse", "/root/Game/LevelGenerator/YSort/House");
    const Case cases[] = {
        {"text", Value::array({player_record("(12.5, -3)")}), Vector2{12.5, -3.0}},
        {"text without spaces", Value::array({player_record("(7,8)")}), Vector2{7.0, 8.0}},
        {"the first of two", Value::array({player_record("(1, 1)"), player_record("(2, 2)")}), Vector2{1.0, 1.0}},
        {"another scene first", Value::array({house, player_record("(3, 4)")}), Vector2{3.0, 4.0}},
        {"the player scene elsewhere", Value::array({player_record("(5, 5)", SaveState::kPlayerScene, "/root/Elsewhere")}),
         std::nullopt},
        {"no player", Value::array({house}), std::nullopt},
        {"a damaged position", Value::array({player_record("(x, 1)")}), std::nullopt},
        {"not a list", Value::object(), std::nullopt},
    };
    // An empty optional equals only nullopt, so a fallback such as (0, 0) for the damaged text
    // would fail here.
    for (const Case& c : cases) EXPECT_EQ(SceneSwitcher::recorded_player_position(c.records), c.expected) << c.what;
}

}  // namespace
}  // namespace qm::test
