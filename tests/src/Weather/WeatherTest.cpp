/*
 * Checks the weather from the day step down to single effects: what a forecast type starts, how
 * rain and fog hide indoors, what a restore clamps, and where bolts and splashes land. Tests set
 * the Weather node's public fields or call its start and stop methods, then step the tree where
 * fades and timers must run. Effects are counted as children of the island's WeatherEffects node,
 * so those tests generate a level first. Random results are held to ranges, repeated rounds or a
 * fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../Level/LevelFixture.h"
#include "GlobalModifiers.h"
#include "Objects/PickableObject.h"
#include "Weather/Lightning.h"
#include "Weather/StarDrop.h"
#include "Weather/WaterSplash.h"
#include "Weather/WindSwaying.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/LogCapture.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/FillRect.h"
#include "engine/render/Line2D.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/YSort.h"
#include "engine/tilemap/TileMap.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

class Sway : public Node, public WindSwaying {
public:
    Sway(std::string name) : Node(std::move(name)) {}
    void start_wind(double s) override { strength = s; }
    void stop_wind() override { strength = 0.0; }
    // Starts at -1, which neither a start at 2.5 nor a stop at 0 would leave, so a call that never
    // came shows up.
    double strength = -1.0;
};

class WeatherTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Lightning::register_scene();
        WaterSplash::register_scene();
        StarDrop::register_scene();
        PickableObject::register_scene();
    }
    void step(double seconds) {
        // Whole frames only: the loop runs until the summed time reaches seconds, so it covers at
        // least the time asked for and may overshoot by part of a frame.
        for (double t = 0.0; t < seconds; t += kFrame) tree->step(kFrame);
    }
    size_t effects_named(LevelGenerator* level, const std::string& name) {
        size_t n = 0;
        Node* container = level->ysort()->get_node("WeatherEffects");
        // rfind at position 0 matches a prefix, so siblings named WaterSplash and WaterSplash2
        // would both count.
        for (Node* child : container->get_children()) n += child->get_name().rfind(name, 0) == 0;
        return n;
    }
};

// Each type's effects and its wind range, started through the day step.
TEST_F(WeatherTest, EachTypeStartsItsEffectsAndWindInItsRange) {
    struct Case {
        Weather::WeatherTypes type;
        bool rain;
        int amount;
        bool thunder;
        bool fog;
        double wind_min;
        double wind_max;
    };
    const Case cases[] = {
        {Weather::CLEAR, false, 200, false, false, 0.0, 0.8},       {Weather::RAIN, true, 200, false, false, 0.0, 1.5},
        {Weather::HEAVY_RAIN, true, 500, false, false, 1.5, 2.5},   {Weather::RAIN_THUNDER, true, 200, true, false, 0.0, 1.8},
        {Weather::HEAVY_RAIN_THUNDER, true, 500, true, false, 2.0, 3.0}, {Weather::FOG, false, 200, false, true, 0.0, 0.8},
    };
    for (const Case& c : cases) {
        // The wind is drawn at random within the type's range, so twenty draws give a wrong range
        // a chance to show. A round also begins in the weather of the one before: the first FOG
        // round must end the heavy rain and thunder left by the row above.
        for (int round = 0; round < 20; ++round) {
            weather->forecast = {c.type};
            weather->advance_cycle();
            EXPECT_EQ(weather->raining, c.rain) << c.type;
            if (c.rain) {
                EXPECT_EQ(weather->raining_amount, c.amount) << c.type;
            }
            EXPECT_EQ(weather->thunderstorm, c.thunder) << c.type;
            EXPECT_EQ(weather->fog, c.fog) << c.type;
            EXPECT_GE(weather->wind_strength, c.wind_min) << c.type;
            EXPECT_LE(weather->wind_strength, c.wind_max) << c.type;
            EXPECT_EQ(weather->get_today_weather(), c.type) << c.type;
            EXPECT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
        }
    }
    // An empty forecast starts nothing, then refills.
    weather->forecast.clear();
    // The loop left fog running, so being clear here shows that the old weather ends even when no
    // new one starts.
    weather->advance_cycle();
    EXPECT_TRUE(weather->is_clear());
    EXPECT_DOUBLE_EQ(weather->wind_strength, 0.0);
    EXPECT_EQ(weather->forecast.size(), static_cast<size_t>(Weather::kForecastDays));
}

TEST_F(WeatherTest, ForecastDrawsFollowTheWeightsOnAFixedSeed) {
    Random::global().seed(7);
    std::vector<int> counts(Weather::kLastWeatherType + 1, 0);
    for (int i = 0; i < 21000; ++i) {
        weather->forecast.clear();
        weather->generate_forecast();
        ++counts[static_cast<size_t>(weather->forecast.front())];
    }
    for (size_t t = 0; t < counts.size(); ++t) {
        // The divisor has to match the sum of the weights. A type with weight 100 would be
        // expected 21000 * 100 / 2100 = 1000 times and could miss by 4 * sqrt(1000) + 10, about
        // 136; the 10 gives room to types with small weights.
        const double expected = 21000.0 * Weather::kForecastWeights[t] / 2100.0;
        EXPECT_NEAR(counts[t], expected, 4.0 * std::sqrt(expected) + 10.0) << "type " << t;
    }
}

TEST_F(WeatherTest, TodayWeatherFromTheFlags) {
    struct Case {
        bool rain;
        int amount;
        bool thunder;
        bool fog;
        Weather::WeatherTypes today;
    };
    // Rain outranks fog, as the fourth row has both. 499 is still ordinary rain and 500 is heavy,
    // and without rain the amount is ignored.
    const Case cases[] = {{true, 200, false, false, Weather::RAIN},       {true, 499, true, false, Weather::RAIN_THUNDER},
                          {true, 500, false, false, Weather::HEAVY_RAIN}, {true, 500, true, true, Weather::HEAVY_RAIN_THUNDER},
                          {false, 200, false, true, Weather::FOG},        {false, 200, false, false, Weather::CLEAR}};
    for (const Case& c : cases) {
        weather->raining = c.rain;
        weather->raining_amount = c.amount;
        weather->thunderstorm = c.thunder;
        weather->fog = c.fog;
        weather->wind_strength = 2.0;  // wind does not count
        EXPECT_EQ(weather->get_today_weather(), c.today);
    }
}

TEST_F(WeatherTest, SplashesAndSoundByAmount) {
    LevelGenerator* level = generate(1039447118, 20, 20);
    struct Case {
        int amount;
        double interval;
        bool heavy_sound;
    };
    // Sound and splash rate change between 300 and 301, not at the 500 where get_today_weather
    // begins to report heavy rain. The amounts rise while the rain goes on, so the third row also
    // shows the light sound giving way to the heavy one.
    const Case cases[] = {{200, 0.02, false}, {300, 0.02, false}, {301, 0.016, true}, {500, 0.016, true}};
    for (const Case& c : cases) {
        weather->start_raining(c.amount);
        EXPECT_DOUBLE_EQ(weather->splash_interval(), c.interval) << c.amount;
        EXPECT_EQ(weather->heavy_rain_sound()->is_playing(), c.heavy_sound) << c.amount;
        EXPECT_EQ(weather->light_rain_sound()->is_playing(), !c.heavy_sound) << c.amount;
        EXPECT_EQ(weather->rain()->get_amount(), c.amount);
    }
    // At most one splash a frame, within half the island around the origin, at scale 0.2.
    const size_t before = effects_named(level, "WaterSplash");
    tree->step(kFrame);
    tree->step(kFrame);
    const size_t after = effects_named(level, "WaterSplash");
    EXPECT_GE(after - before, 1u);
    EXPECT_LE(after - before, 2u);
    for (Node* child : level->ysort()->get_node("WeatherEffects")->get_children()) {
        auto* splash = dynamic_cast<WaterSplash*>(child);
        if (!splash) continue;
        EXPECT_DOUBLE_EQ(splash->get_scale().x, Weather::kSplashScale);
        // An island 20 cells wide at 16 px is 320 px, so a splash lies at most 160 px from the
        // origin on either axis.
        EXPECT_LE(std::abs(splash->get_position().x), 20 * 16 / 2.0);
        EXPECT_LE(std::abs(splash->get_position().y), 20 * 16 / 2.0);
    }
    weather->stop_raining();
    EXPECT_FALSE(weather->light_rain_sound()->is_playing());
    EXPECT_FALSE(weather->heavy_rain_sound()->is_playing());
}

TEST_F(WeatherTest, RainAndFogHideIndoorsAndInTheBasement) {
    weather->start_raining(200);
    weather->start_fog();
    // Long enough for rain and fog to reach full alpha; the 1.2 s below do the same for the indoor
    // and outdoor fades.
    step(3.5);
    EXPECT_DOUBLE_EQ(weather->rain()->get_modulate().a, 1.0);
    EXPECT_DOUBLE_EQ(weather->fog_layer()->get_modulate().a, 1.0);
    weather->transition_indoors();
    step(1.2);
    EXPECT_DOUBLE_EQ(weather->rain()->get_modulate().a, 0.0);
    EXPECT_DOUBLE_EQ(weather->fog_layer()->get_modulate().a, 0.0);
    EXPECT_NEAR(weather->darken()->get_modulate().a, Weather::kDarkenFog, 1e-9);
    // The basement cuts at once; leaving it while the player was indoors keeps the rain hidden.
    weather->enter_basement();
    // Checked with no step in between, since the basement does not fade.
    EXPECT_DOUBLE_EQ(weather->darken()->get_modulate().a, 0.0);
    EXPECT_DOUBLE_EQ(weather->wind_sound()->get_volume_db(), Weather::kBasementWindDb);
    weather->exit_basement();
    step(1.2);
    EXPECT_DOUBLE_EQ(weather->rain()->get_modulate().a, 0.0);
    // Leaving the basement brings the wind back to 0 dB even though the indoor flag still hides
    // the rain.
    EXPECT_DOUBLE_EQ(weather->wind_sound()->get_volume_db(), 0.0);
    weather->transition_outdoors();
    step(1.2);
    EXPECT_DOUBLE_EQ(weather->rain()->get_modulate().a, 1.0);
    EXPECT_DOUBLE_EQ(weather->fog_layer()->get_modulate().a, 1.0);
}

TEST_F(WeatherTest, RestartClearsTheInsideFlagsAndClearWeatherLeavesTheStarfall) {
    weather->start_starfall();
    weather->start_raining(500);
    weather->clear_weather();
    EXPECT_TRUE(weather->is_clear());
    EXPECT_TRUE(weather->starfall);
    weather->transition_indoors();
    weather->enter_basement();
    weather->forecast = {1, 2};
    weather->restart();
    EXPECT_TRUE(weather->forecast.empty());
    EXPECT_FALSE(weather->indoors);
    EXPECT_FALSE(weather->inbasement);
    // A leftover indoor or basement flag would keep this rain hidden.
    weather->start_raining(200);
    EXPECT_DOUBLE_EQ(weather->rain()->get_modulate().a, 1.0);
}

TEST_F(WeatherTest, RestoredRainAndWindAreClampedAndWetTheFields) {
    LevelGenerator* level = generate(1039447118, 20, 20);
    level->sand_map()->set_cell({3, 3}, 0);
    // Emptied so that the tile found at {3, 3} afterwards comes from restore_weather.
    level->sand_watered_map()->clear();
    weather->raining = true;
    // The fields are written directly, past the start methods, with wild values that
    // restore_weather must pull into range: a billion falls to kHeavyRainAmount and wind 1e9 to
    // kMaxWind.
    weather->raining_amount = 1000000000;
    weather->wind_strength = 1e9;
    weather->restore_weather();
    EXPECT_EQ(weather->raining_amount, Weather::kHeavyRainAmount);
    EXPECT_EQ(weather->rain()->get_amount(), Weather::kHeavyRainAmount);
    EXPECT_DOUBLE_EQ(weather->wind_strength, Weather::kMaxWind);
    EXPECT_EQ(level->sand_watered_map()->get_cell({3, 3}), 0);
    // raining is still true, so -5 rises to the light amount and not to 0; the wind has 0 as its
    // lower bound.
    weather->raining_amount = -5;
    weather->wind_strength = -2.0;
    weather->restore_weather();
    EXPECT_EQ(weather->raining_amount, Weather::kLightRainAmount);
    EXPECT_DOUBLE_EQ(weather->wind_strength, 0.0);
}

TEST_F(WeatherTest, WindSwaysTreesAndBushesThroughTheirControllers) {
    auto* tree_root = game->add_child(std::make_unique<Node>("Tree1"));
    tree_root->add_to_group("Tree");
    auto* tree_sway = tree_root->add_child(std::make_unique<Sway>("TreeController"));
    auto* bush_root = game->add_child(std::make_unique<Node>("Bush1"));
    bush_root->add_to_group("Bush");
    auto* bush_sway = bush_root->add_child(std::make_unique<Sway>("BushController"));
    weather->start_wind(2.5);
    EXPECT_DOUBLE_EQ(tree_sway->strength, 2.5);
    EXPECT_DOUBLE_EQ(bush_sway->strength, 2.5);
    weather->stop_wind();
    EXPECT_DOUBLE_EQ(tree_sway->strength, 0.0);
    EXPECT_DOUBLE_EQ(weather->wind_strength, 0.0);
}

TEST_F(WeatherTest, ConsoleLines) {
    // Has to exist before the first call, or the early lines are lost.
    LogCapture log;
    weather->start_raining(200);
    weather->stop_raining();
    weather->start_fog();
    weather->stop_fog();
    weather->start_thunderstorm();
    weather->stop_thunderstorm();
    weather->start_wind(1.5);
    weather->start_starfall();
    weather->stop_starfall();
    const std::vector<std::string> expected{"rain 200 started", "rain stopped",         "fog started",
                                            "fog stopped",      "thunderstorm started", "thunderstorm stopped",
                                            "wind strength 1.5", "starfall started",    "starfall stopped"};
    for (const std::string& line : expected) EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(WeatherTest, BoltsStrikeSandCellsAndNothingFallsOnAnEmptySandMap) {
    LevelGenerator* level = generate(1039447118, 20, 20);
    // Equal bounds leave no randomness in the wait: a timeout comes every 0.1 s, so 0.25 s holds
    // at least one.
    weather->thunder_freq = {0.1, 0.1};
    weather->start_thunderstorm();
    step(0.25);
    EXPECT_GE(effects_named(level, "Lightning"), 1u);
    // Stopping only clears the flag: the pending timeout strikes nothing and does not restart.
    weather->stop_thunderstorm();
    const size_t bolts = effects_named(level, "Lightning");
    // Three times the wait, so the pending timeout surely passes.
    step(0.3);
    EXPECT_EQ(effects_named(level, "Lightning"), bolts);
    EXPECT_TRUE(weather->thunder_timer()->is_stopped());
    // No sand: the timers go on, nothing falls.
    level->sand_map()->clear();
    weather->starfall_freq = {0.1, 0.1};
    weather->start_starfall();
    weather->start_thunderstorm();
    step(0.5);
    EXPECT_EQ(effects_named(level, "StarDrop"), 0u);
    EXPECT_FALSE(weather->starfall_timer()->is_stopped());
}

TEST_F(WeatherTest, AStarDropsAFruitBelowTheChanceTimesLuck) {
    LevelGenerator* level = generate(1039447118, 20, 20);
    GlobalModifiers* mods = add(std::make_unique<GlobalModifiers>());
    struct Case {
        int chance;
        double luck;
        int at_least;
        int at_most;
    };
    // 400 stars: 15 % gives about 60, 30 % (luck 2) about 120, none during the first starfall.
    const Case cases[] = {{15, 1.0, 35, 85}, {15, 2.0, 90, 150}, {0, 2.0, 0, 0}};
    // The ranges 35 to 85 and 90 to 150 do not overlap, so a draw that ignored luck would fail the
    // second row. A chance of 0 stays 0 whatever the luck.
    for (const Case& c : cases) {
        weather->starfall_drop_chance = c.chance;
        mods->player_luck = c.luck;
        // The container is not emptied between rows, so only the difference counts.
        const size_t before = level->object_container()->get_child_count();
        for (int i = 0; i < 400; ++i) {
            auto star = std::make_unique<StarDrop>();
            star->set_position({32.0, 32.0});
            // add_child takes the star and gives back its pointer, on which the end of the fall is
            // called at once instead of waiting for it.
            level->ysort()->get_node("WeatherEffects")->add_child(std::move(star))->_on_drop_ends();
        }
        const int fruits = static_cast<int>(level->object_container()->get_child_count() - before);
        EXPECT_GE(fruits, c.at_least) << c.chance << " x " << c.luck;
        EXPECT_LE(fruits, c.at_most) << c.chance << " x " << c.luck;
    }
}

// The bolt's jaggedness grows with the strike's length whatever its direction.
TEST_F(WeatherTest, BoltJaggednessFollowsTheLengthNotTheDirection) {
    auto max_offset = [](const Vector2& target) {
        // The same seed on each call gives both directions the same draws, which is what lets down
        // and across agree to 1e-9.
        Random random(99);
        const std::vector<Vector2> points = Lightning::bolt_points({}, target, target.length(), random);
        // Three bisections: 2 points become 3, then 5, then 9.
        EXPECT_EQ(points.size(), 9u);
        const Vector2 d = target.normalized();
        double worst = 0.0;
        // The cross product with the unit direction is the distance from the straight line: a
        // point (5, 300) on a strike down with d = (0, 1) gives |5 * 1 - 300 * 0| = 5.
        for (const Vector2& p : points) worst = std::max(worst, std::abs(p.x * d.y - p.y * d.x));
        return worst;
    };
    const double down = max_offset({0.0, 650.0});
    const double across = max_offset({650.0, 0.0});
    EXPECT_NEAR(down, across, 1e-9);
    // At 650 px the first bisection moves by 30 to 60 px.
    EXPECT_GT(down, 25.0);
    EXPECT_LT(max_offset({0.0, 65.0}), down / 5.0);
}

TEST_F(WeatherTest, ABoltStrikesFromAboveWithAtMostTwoBranches) {
    LevelGenerator* level = generate(1039447118, 20, 20);
    // The branches vary from strike to strike, so a single bolt would prove little about their
    // limit.
    for (int i = 0; i < 30; ++i) weather->struck_lightning({48.0, 80.0});
    for (Node* child : level->ysort()->get_node("WeatherEffects")->get_children()) {
        auto* bolt = dynamic_cast<Lightning*>(child);
        if (!bolt) continue;
        // The bolt hangs kBoltHeight above the target and its line ends kBoltHeight below its own
        // origin, so the tip meets the ground at (48, 80), where the thunder sounds too.
        EXPECT_EQ(bolt->get_position(), (Vector2{48.0, 80.0 - Weather::kBoltHeight}));
        EXPECT_EQ(bolt->bolt()->get_points().back(), (Vector2{0.0, Weather::kBoltHeight}));
        EXPECT_LE(bolt->branches().size(), 2u);
        EXPECT_EQ(bolt->thunder()->get_global_position(), (Vector2{48.0, 80.0}));
    }
}

}  // namespace
}  // namespace qm::test
