/*
 * Checks when a bee takes to the air, how many may fly together and how one leaves the scene.
 * SetUp puts a weather node and a clock at noon in place first, because a bee picks its state from
 * the screen, the rain and the hour as it is added. bee_at gives the bee to the items node and
 * returns a borrowed pointer, so tests in which the bee goes away by itself watch it through a
 * WeakRef. The size of the flying group serves as the count of bees in the air.
 */
#include "Actor/Bee.h"

#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "PlayerFixture.h"
#include "Weather/Weather.h"
#include "engine/core/PathFollow2D.h"
#include "engine/core/Timer.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm::test {

class BeeTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Bee::register_scene();
        weather = add(std::make_unique<Weather>());
        day = add_still_clock();
        day->set_day_position(12.0);
    }
    Bee* bee_at(const Vector2& at, bool forced) {
        auto made = SceneRegistry::instance_as<Bee>(Bee::kSceneName);
        // Set before add_child: the first state is chosen while the bee is being added, so a later
        // flag or position would miss that choice.
        made->force_fly_state = forced;
        made->set_position(at);
        Bee* bee = items->add_child(std::move(made));
        return bee;
    }
    size_t flying() { return tree->get_nodes_in_group(Bee::kFlyingGroup).size(); }

    Weather* weather = nullptr;
    DayCycle* day = nullptr;
};

TEST_F(BeeTest, ABeeChoosesItsStateAtOnceFromTheScreenTheWeatherAndTheHour) {
    struct Case {
        const char* what;
        Vector2 at;
        bool rain;
        double hour;
        bool forced;
        bool flies;
    };
    const Vector2 here = player->get_global_position() + Vector2{10.0, 0.0};
    // The first row meets every condition for flight; each later row breaks just one of them and
    // keeps forced on, so being sent out does not override screen, rain or night.
    const Case cases[] = {
        {"sent out, on screen, at noon", here, false, 12.0, true, true},
        {"off screen", here + Vector2{2000.0, 0.0}, false, 12.0, true, false},
        {"in rain", here, true, 12.0, true, false},
        {"at night", here, false, 22.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        weather->raining = c.rain;
        day->set_day_position(c.hour);
        Bee* bee = bee_at(c.at, c.forced);
        EXPECT_EQ(bee->is_flying(), c.flies) << "chosen as it was added";
        EXPECT_EQ(bee->is_in_group(Bee::kFlyingGroup), c.flies);
        EXPECT_GE(bee->fly_speed, Bee::kFlySpeedLeast);
        EXPECT_LE(bee->fly_speed, Bee::kFlySpeedMost);
        EXPECT_LE(bee->get_follower()->get_offset(), Bee::kStartAlongMost);
        bee->free();
    }
}

TEST_F(BeeTest, AFreeBeeFliesOnADrawAboveFifty) {
    EXPECT_FALSE(Bee::flies_on(0));
    EXPECT_FALSE(Bee::flies_on(50));
    EXPECT_TRUE(Bee::flies_on(51));
    EXPECT_TRUE(Bee::flies_on(99));
    const Vector2 here = player->get_global_position();
    Bee* bee = bee_at(here, false);
    // The draw is the global generator's; a fixed seed gives the same picks every run, and over
    // many picks about half fly.
    int flown = 0;
    for (int i = 0; i < 200; ++i) {
        bee->pick_state();
        flown += bee->is_flying() ? 1 : 0;
    }
    // A wide band around half of 200: a pick stuck on one state would give 0 or 200 and fall
    // outside it.
    EXPECT_GT(flown, 60);
    EXPECT_LT(flown, 140);
}

TEST_F(BeeTest, AtMostTwentyFlyAndFreeingStopsThePicks) {
    const Vector2 here = player->get_global_position();
    std::vector<Bee*> bees;
    // All are forced and close to the player in fair weather, so only the cap can keep the last
    // ones from flying.
    for (int i = 0; i < 25; ++i) bees.push_back(bee_at(here + Vector2{i * 1.0, 0.0}, true));
    EXPECT_EQ(flying(), static_cast<size_t>(Bee::MAX_BEES_ON_SCREEN));
    EXPECT_FALSE(bees.back()->is_flying());

    Bee* bee = bees.front();
    WeakRef<Bee> ref(bee);
    bee->free_bee();
    EXPECT_TRUE(bee->get_pick_timer()->is_stopped());
    // The bee still exists here because its removal takes kFreeSeconds; a direct call tests the
    // pick itself, not just the stopped timer.
    bee->pick_state();
    seconds(Bee::kFreeSeconds + 0.1);
    EXPECT_FALSE(ref.is_valid()) << "no pick undid its fade";
}

TEST_F(BeeTest, LowPerformanceSendsOutNoBees) {
    // Must be set before the bee is added; one frame later the bee is gone, even though it was
    // forced to fly.
    utils->low_performance = true;
    Bee* bee = bee_at(player->get_global_position(), true);
    WeakRef<Bee> ref(bee);
    frame();
    EXPECT_FALSE(ref.is_valid());
    EXPECT_EQ(flying(), 0u);
}

TEST_F(BeeTest, AFlyingBeeRidesItsLoopAndBuzzes) {
    CueRecorder cues;
    Bee* bee = bee_at(player->get_global_position(), true);
    const double start = bee->get_follower()->get_offset();
    seconds(1.0);
    // Compares plain distance, start plus speed times one second, so it relies on the bee not
    // passing the end of its loop in that time.
    EXPECT_NEAR(bee->get_follower()->get_offset(), start + bee->fly_speed * 1.0, 0.2);
    EXPECT_EQ(cues.plays_of("creatures/bee_buzz.wav"), 1);
    EXPECT_NEAR(bee->get_modulate().a, 1.0, 1e-6);
}

}  // namespace qm::test
