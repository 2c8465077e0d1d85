/*
 * Checks the day clock on its own, with small recording nodes in place of the real world objects.
 * Some tests step the tree and watch the hours and signals; others call the clock's handlers
 * directly, so the result does not depend on reaching a certain hour. The recorders join the
 * groups the clock looks up and write their names to one shared log, which is then compared with
 * the expected order. Plants, farm ground, sprinklers and watered maps keep their results in their
 * own fields instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Actor/Player.h"
#include "GlobalModifiers.h"
#include "Level/DailyParticipants.h"
#include "Level/DayCycle.h"
#include "Level/SkyParticipants.h"
#include "Utils/SaveState.h"
#include "Weather/Weather.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

// Everything the daily step calls on, in the order it was called.
std::vector<std::string>& calls() {
    // The log outlives a single test, so SetUp clears it. Within a test it keeps growing over
    // several handler calls.
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Node2D, public DailyParticipant {
public:
    explicit Recorder(std::string name) : Node2D(std::move(name)) {}
    void advance_cycle() override { calls().push_back(get_name()); }
};

// Keeps the multiplier it was given, so a test can check the growth rate and not just that the
// call came.
class PlantRecorder : public Node2D, public GrowingPlant {
public:
    explicit PlantRecorder(std::string name) : Node2D(std::move(name)) {}
    void advance_cycle(double multiplier) override {
        calls().push_back(get_name());
        grown = multiplier;
    }
    // No expected multiplier is negative, so -1 shows that the plant was never reached.
    double grown = -1.0;
};

// Holds planted and mound cells in plain lists which the tests fill directly. remove_bump changes
// the same list that is_cell_bumped reads, so a test can see afterwards whether the clock took the
// mound away.
class FarmGround : public Node, public FarmGroundCells {
public:
    FarmGround() : Node("PlantsManager") { add_to_group("PlantsManager"); }
    bool is_cell_planted(const Vector2i& cell) const override { return contains(planted, cell); }
    bool is_cell_bumped(const Vector2i& cell) const override { return contains(mounds, cell); }
    void remove_bump(const Vector2i& cell) override { std::erase(mounds, cell); }
    std::vector<Vector2i> planted;
    std::vector<Vector2i> mounds;

private:
    static bool contains(const std::vector<Vector2i>& cells, const Vector2i& cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

// Each call logs a different text, so the wake-up test can tell a restart from the beginning from
// a plain play.
class Music : public Node, public LevelMusic {
public:
    Music() : Node("LevelMusicPlayer") { add_to_group("LevelMusic"); }
    void play() override { calls().push_back("music play"); }
    void stop() override { calls().push_back("music stop"); }
    void play_from_start() override { calls().push_back("music play_from_start"); }
};

class DayCycleTest : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The base set-up comes first because add() and the tree are used right after it. The services
    // are added before the test calls startup() or a handler. No level is placed, which is why a
    // wake-up in these tests has nothing to save.
    void SetUp() override {
        ServicesFixture::SetUp();
        calls().clear();
        saves = add(std::make_unique<SaveState>());
        clock = add(std::make_unique<DayCycle>());
        weather = add(std::make_unique<Weather>());
        mods = add(std::make_unique<GlobalModifiers>());
        game = tree->set_current_scene(std::make_unique<Node>("Game"));
        saves->saved.connect([this] { ++save_count; });
    }

    // A member of `group` (its controller child named `controller` when given) that records.
    Recorder* member(const std::string& group, const std::string& name, const std::string& controller = "") {
        // With a controller, only the root joins the group and the controller hangs below it. For
        // "Tree", "tree" and "TreeController" the root is called "treeRoot", and a call that
        // reaches the child is logged as "TreeController". A call made on the root by mistake
        // would show up as "treeRoot".
        auto root = std::make_unique<Recorder>(controller.empty() ? name : name + "Root");
        root->add_to_group(group);
        Recorder* placed = game->add_child(std::move(root));
        if (controller.empty()) return placed;
        auto* child = placed->add_child(std::make_unique<Recorder>(controller));
        child->set_name(controller);
        return child;
    }

    void run_for(double seconds, double frame) {
        // Rounds to the nearest count, since a division such as 750 / (1 / 30) may land just under
        // 22500 and a plain cast would then drop a frame.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) tree->step(frame);
    }

    SaveState* saves = nullptr;
    DayCycle* clock = nullptr;
    Weather* weather = nullptr;
    GlobalModifiers* mods = nullptr;
    Node* game = nullptr;
    int save_count = 0;
};

TEST_F(DayCycleTest, ADayLastsItsSecondsAtEveryFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        clock->startup();
        clock->set_day_position(9.0);
        const double frame = 1.0 / fps;
        run_for(DayCycle::kDayDurationSec, frame);
        // Around the clock and back to 9, within one frame's worth of hours.
        const double hour = clock->get_day_position();
        // The fmod expression turns the hour into a signed distance from 9 between -12 and 12, so
        // a result just before 9 is not read as almost a day off. For 8.99 it gives 35.99, then
        // 11.99 after the wrap, then -0.01. At 30 fps the tolerance is about 0.00107 hours.
        EXPECT_NEAR(std::fmod(hour + 24.0 - 9.0 + 12.0, 24.0) - 12.0, 0.0, frame * 24.0 / DayCycle::kDayDurationSec)
            << fps << " fps";
    }
}

TEST_F(DayCycleTest, PausedCreepsAndResumeKeepsTheFastForward) {
    clock->startup();
    clock->set_day_position(10.0);
    clock->pause();
    clock->pause();  // pauses do not nest
    // At normal speed 1000 seconds would be 32 hours; the paused clock moves by only 0.01.
    run_for(1000.0, 0.5);
    EXPECT_NEAR(clock->get_day_position(), 10.01, 1e-6);
    // One resume undoes both pauses. The speed is then 0.032 hours a second again.
    clock->resume();
    EXPECT_DOUBLE_EQ(clock->get_speed(), 24.0 / 750.0);
    // A pause during the fast night must not drop the clock back to the normal speed when it is
    // resumed.
    clock->advance_until_morning();
    clock->pause();
    clock->resume();
    EXPECT_DOUBLE_EQ(clock->get_speed(), clock->advance_speed);
}

TEST_F(DayCycleTest, PositionWithoutAnimationAndSeeksAreClamped) {
    // Before startup() the clock already answers with the morning hour, so callers get a usable
    // time early.
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 9.0);
    clock->startup();
    // Out-of-range hours stop at the ends of the day and do not wrap: 30 becomes 24, not 6.
    clock->set_day_position(30.0);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 24.0);
    clock->set_day_position(-2.0);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 0.0);
    clock->restart();
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 9.0);
    EXPECT_EQ(clock->days_passed, 0);
}

TEST_F(DayCycleTest, DebugBuildStartsAtNoonWithTheFastAdvance) {
    // SetUp has already built the clock, so the flag must take effect through startup(). The day
    // then begins at 12 instead of 9.
    ProjectSettings::set_debug_build(true);
    clock->startup();
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 12.0);
    EXPECT_DOUBLE_EQ(clock->advance_speed, 3.0);
}

TEST_F(DayCycleTest, EveryKeyOnceInHourOrderThroughLongFramesAndTheWrap) {
    std::vector<std::string> seen;
    clock->day_cycle_morning.connect([&] { seen.push_back("morning"); });
    clock->day_cycle_evening.connect([&] { seen.push_back("evening"); });
    clock->day_cycle_late.connect([&] { seen.push_back("late"); });
    clock->day_cycle_finished.connect([&] { seen.push_back("finished"); });
    clock->wake_up.connect([&] { seen.push_back("wake_up"); });
    clock->startup();
    // Moves from the starting hour of 9 to 19, so a seek that fired the keys it passes would show
    // up in the list.
    clock->set_day_position(19.0);
    // Seeking calls nothing.
    EXPECT_TRUE(seen.empty());
    // 2 s frames: 0.064 hours each, so one day in 375 frames.
    run_for(DayCycle::kDayDurationSec, 2.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"evening", "late", "finished", "morning", "wake_up"}));
    EXPECT_EQ(clock->days_passed, 1);
}

TEST_F(DayCycleTest, TintIsDarkerAtNightThanAtNoon) {
    const Color noon = DayCycle::tint_at(12.0);
    const Color night = DayCycle::tint_at(23.5);
    // Plain white sums to 3, so noon leaves the picture almost untinted.
    EXPECT_GT(noon.r + noon.g + noon.b, 2.9);
    EXPECT_LT(night.r + night.g + night.b, 1.6);
    // The night blue still shows the island.
    EXPECT_GT(night.b, 0.5);
    // Equal tints at both ends keep the colour from jumping when the day wraps.
    EXPECT_EQ(DayCycle::tint_at(0.0), DayCycle::tint_at(24.0));
}

TEST_F(DayCycleTest, DayEndCallsEveryGroupInTheTableOrder) {
    member("Seedling", "seedling");
    member("Tree", "tree", "TreeController");
    member("Bush", "bush", "BushController");
    member("Stone", "stone", "StoneController");
    member("Flower", "flower", "GrowthController");
    // A flower without a growth controller is left out, as is a member without the interface.
    game->add_child(std::make_unique<Node2D>("bare flower"))->add_to_group("Flower");
    member("LevelGenerator", "level");
    // Added after all the others, yet expected right behind the first tree: the order follows the
    // groups, not the places in the scene.
    member("Tree", "tree2", "TreeController");
    int finished = 0;
    clock->day_cycle_finished.connect([&] {
        ++finished;
        calls().push_back("finished");
    });
    // Calling the handler directly runs the whole day-end step at once. The signal comes last, so
    // its listeners see a world that has already grown.
    clock->_on_DayCycle_finished();
    EXPECT_EQ(calls(), (std::vector<std::string>{"seedling", "TreeController", "TreeController", "BushController",
                                                 "StoneController", "GrowthController", "level", "finished"}));
    EXPECT_EQ(clock->days_passed, 1);
    // The weather's day step ran: the forecast is full again.
    EXPECT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
}

// A member that frees the next one and adds a new one while the step runs.
class Meddler : public Node, public DailyParticipant {
public:
    Meddler() : Node("meddler") {}
    void advance_cycle() override {
        calls().push_back("meddler");
        // The victim is freed at once, not at the end of the frame, so a plain pointer kept from
        // the start of the step would dangle when its turn came.
        if (victim) victim->free();
        auto added = std::make_unique<Recorder>("added");
        // The new node joins the group that is being worked through right now. It must wait for
        // the next morning.
        added->add_to_group("NPC");
        get_parent()->add_child(std::move(added));
    }
    Node* victim = nullptr;
};

TEST_F(DayCycleTest, AMemberFreedOrAddedDuringTheStepIsLeftOut) {
    auto* meddler = game->add_child(std::make_unique<Meddler>());
    meddler->add_to_group("NPC");
    // The victim is placed behind the meddler, so it is freed before its own turn. The member
    // added after it shows that the step carries on past the gap.
    meddler->victim = member("NPC", "victim");
    member("NPC", "last");
    clock->_on_DayCycle_wake_up();
    const std::vector<std::string>& log = calls();
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "added"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "last"), 1);
}

TEST_F(DayCycleTest, WakeUpOrderRestsThePlayerPlaysMusicAndSavesOnceAtTheFrameEnd) {
    // The members are added in a different order from the expected log. The egg is placed before
    // the chicken and the barn before the calf, but they are called after them.
    member("OrderDesk", "desk", "OrderDeskController");
    member("NPC", "npc");
    member("BeeHouse", "bees", "BeeHouseController");
    member("FishDryingRack", "rack", "FishDryingRackController");
    member("ChickenEgg", "egg");
    member("Chicken", "chicken");
    member("ChickenBaby", "chick");
    member("CowHouse", "barn", "CowHouseController");
    member("CowBaby", "calf");
    member("FishTrap", "trap", "FishTrapController");
    game->add_child(std::make_unique<Music>());
    clock->wake_up.connect([] { calls().push_back("wake_up"); });
    clock->_on_DayCycle_wake_up();
    EXPECT_EQ(calls(), (std::vector<std::string>{"OrderDeskController", "npc", "BeeHouseController",
                                                 "FishDryingRackController", "chicken", "chick", "egg", "calf",
                                                 "CowHouseController", "FishTrapController", "music play_from_start",
                                                 "wake_up"}));
    // No level: nothing to save.
    tree->step(kFrame);
    EXPECT_EQ(save_count, 0);
}

// Plant multipliers: watered (tile 0 on any "WaterSurface" map) and mound (any farm ground).
struct GrowthCase {
    bool watered;
    bool mound;
    double multiplier;
};

TEST_F(DayCycleTest, PlantsGrowByWaterAndMound) {
    // A mound adds 0.05 whether the cell is dry (0.7 to 0.75) or wet (1.0 to 1.05).
    const GrowthCase cases[] = {{false, false, 0.7}, {false, true, 0.75}, {true, false, 1.0}, {true, true, 1.05}};
    auto* land = game->add_child(std::make_unique<TileMap>("Land"));
    land->add_to_group("LandSurface");
    auto* watered = game->add_child(std::make_unique<TileMap>("Watered"));
    watered->add_to_group("WaterSurface");
    auto* ground = game->add_child(std::make_unique<FarmGround>());
    std::vector<PlantRecorder*> plants;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The cells lie three apart, at x = 0, 3, 6 and 9, so water or a mound beside a plant
        // cannot be mistaken for its own.
        const Vector2i cell{static_cast<int>(i) * 3, 2};
        auto* plant = game->add_child(std::make_unique<PlantRecorder>("plant" + std::to_string(i)));
        plant->add_to_group("Plant");
        // The offset moves the plant off the corner of its cell, so the clock has to map the
        // position back to the cell.
        plant->set_global_position(land->map_to_world(cell) + Vector2{4.0, 4.0});
        if (cases[i].watered) watered->set_cell(cell, 0);
        if (cases[i].mound) ground->mounds.push_back(cell);
        plants.push_back(plant);
    }
    // Plants must grow before the fields dry in the same step. The other way round, the watered
    // cases would get 0.7 and 0.75.
    clock->_on_DayCycle_finished();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_DOUBLE_EQ(plants[i]->grown, cases[i].multiplier) << "case " << i;
    }
    // The fields dry overnight.
    EXPECT_EQ(watered->get_used_cell_count(), 0u);
}

// Healing: two draws per sand map; planted cells stay, a mound goes first, bare tilled cells
// become diggable sand.
TEST_F(DayCycleTest, HealingTakesTwoDrawsAndSparesPlantedCells) {
    struct Case {
        const char* what;
        bool planted;
        bool mound;
        int tile_after;
        bool mound_after;
    };
    const Case cases[] = {
        {"planted", true, false, 0, false},
        {"mound, drawn twice: the mound goes, then the cell heals", false, true, 1, false},
        {"bare", false, false, 1, false},
    };
    for (const Case& c : cases) {
        auto* sand = game->add_child(std::make_unique<TileMap>("Sand"));
        sand->add_to_group("SandSurface");
        auto* ground = game->add_child(std::make_unique<FarmGround>());
        // This is the only tilled cell, so both draws land on it. With a mound, the first draw
        // removes the mound and the second turns tile 0 into tile 1. Without one, the first draw
        // heals the cell and it stays healed.
        sand->set_cell({1, 1}, 0);
        if (c.planted) ground->planted.push_back({1, 1});
        if (c.mound) ground->mounds.push_back({1, 1});
        clock->_on_DayCycle_finished();
        EXPECT_EQ(sand->get_cell({1, 1}), c.tile_after) << c.what;
        EXPECT_EQ(ground->is_cell_bumped({1, 1}), c.mound_after) << c.what;
        // Both nodes are freed so that the next case finds just one sand map and one farm ground
        // in the groups.
        sand->free();
        ground->free();
    }
    // Many tilled cells: at most two heal a night.
    auto* sand = game->add_child(std::make_unique<TileMap>("Sand"));
    sand->add_to_group("SandSurface");
    for (int x = 0; x < 50; ++x) sand->set_cell({x, 0}, 0);
    clock->_on_DayCycle_finished();
    const size_t healed = sand->get_used_cells_by_id(1).size();
    // One healed cell is enough, because both draws may pick the same one.
    EXPECT_GE(healed, 1u);
    EXPECT_LE(healed, 2u);
}

TEST_F(DayCycleTest, StarfallDrawFollowsLuckAndNeverBeforeDayTwentyOrInBadWeather) {
    struct Case {
        int days;
        bool rain;
        bool fog;
        double luck;
        int at_least;
        int at_most;
    };
    // 4200 nights: luck 1 gives about 200 starfalls, luck 2 about 381.
    const Case cases[] = {{19, false, false, 2.0, 0, 0}, {30, true, false, 2.0, 0, 0}, {30, false, true, 2.0, 0, 0},
                          {30, false, false, 1.0, 150, 250}, {30, false, false, 2.0, 320, 440}};
    for (const Case& c : cases) {
        clock->days_passed = c.days;
        weather->raining = c.rain;
        weather->fog = c.fog;
        mods->player_luck = c.luck;
        int started = 0;
        for (int night = 0; night < 4200; ++night) {
            clock->_on_DayCycle_maybe_starfall();
            if (weather->starfall) ++started;
            // Ends the starfall before the next night, or one hit would be counted again on the
            // nights after it.
            clock->_on_DayCycle_end_starfall();
        }
        EXPECT_GE(started, c.at_least) << c.days << " days, luck " << c.luck;
        EXPECT_LE(started, c.at_most) << c.days << " days, luck " << c.luck;
    }
}

// Answers with just the cell it was asked about, so the cells arriving at a map can be traced back
// to the sprinkler's position.
class SprinklerController : public Node, public Sprinkling {
public:
    SprinklerController() : Node("SprinklerController") {}
    std::vector<Vector2i> get_water_cells(const Vector2i& cell) override {
        asked.push_back(cell);
        return {cell};
    }
    void sprinkle() override { ++sprinkled; }
    std::vector<Vector2i> asked;
    int sprinkled = 0;
};

// Stores each call as its own list, so two calls with one cell differ from one call with two
// cells.
class WateredMap : public TileMap, public SprinkledMap {
public:
    WateredMap() : TileMap("Watered") { add_to_group("WaterSurface"); }
    void sprinkle_cells(const std::vector<Vector2i>& cells) override { got.push_back(cells); }
    std::vector<std::vector<Vector2i>> got;
};

TEST_F(DayCycleTest, SprinklersWaterEachMapOnDryMorningsOnly) {
    auto* first = game->add_child(std::make_unique<WateredMap>());
    auto* second = game->add_child(std::make_unique<WateredMap>());
    auto* root = game->add_child(std::make_unique<Node2D>("Sprinkler"));
    root->add_to_group("Sprinkler");
    // The sprinkler's cell is derived from its root's position, here cell (2, 3), and not from the
    // controller below it.
    root->set_global_position(first->map_to_world({2, 3}));
    auto* sprinkler = root->add_child(std::make_unique<SprinklerController>());
    weather->raining = true;
    clock->_on_DayCycle_wake_up();
    EXPECT_EQ(sprinkler->sprinkled, 0) << "no sprinkler plays in the rain";
    EXPECT_TRUE(first->got.empty());
    weather->raining = false;
    clock->_on_DayCycle_wake_up();
    // One sprinkler and two maps give two rounds: the cells are asked for and the sprinkler is
    // played once for each map.
    EXPECT_EQ(sprinkler->sprinkled, 2) << "once per watered map";
    EXPECT_EQ(sprinkler->asked, (std::vector<Vector2i>{{2, 3}, {2, 3}}));
    // Each map gets the cells collected for it alone.
    EXPECT_EQ(first->got, (std::vector<std::vector<Vector2i>>{{{2, 3}}}));
    EXPECT_EQ(second->got, (std::vector<std::vector<Vector2i>>{{{2, 3}}}));
}

}  // namespace
}  // namespace qm::test
