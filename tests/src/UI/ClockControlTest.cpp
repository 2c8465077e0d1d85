/*
 * Drives a ClockControl against a day clock, the settings and a player that the fixture supplies.
 * The hour is set before the control is made, because its start-up check depends on it. The tests
 * then emit the late, sleep or settings signals, let the fade time pass, and read visibility,
 * alpha and the current animation.
 */
#include "UI/ClockControl.h"

#include <gtest/gtest.h>

#include "../Actor/PlayerFixture.h"
#include "Level/DayCycle.h"
#include "UI/Clock.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class ClockControlTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        day = add_still_clock();
        settings = singleton<Settings>();
    }
    ClockControl* make_clock(double hour) {
        day->set_day_position(hour);
        return level->add_child(std::make_unique<ClockControl>());
    }
    DayCycle* day = nullptr;
    Settings* settings = nullptr;
};

// At start-up the clock comes up from 23:00 until 1:00.
TEST_F(ClockControlTest, AtStartUpTheLateHoursBringTheClockUp) {
    // The late window runs over midnight and takes in its start but not its end: 22.9 falls just
    // short, 23.0 and 0.5 are late, 1.0 is already out.
    for (auto [hour, late] : {std::pair{22.9, false}, std::pair{23.0, true}, std::pair{0.5, true}, std::pair{1.0, false}}) {
        ClockControl* clock = make_clock(hour);
        EXPECT_FALSE(clock->is_visible()) << hour;
        // Covers the start-up wait and the whole fade, with 0.1 to spare so the check does not
        // land on the exact end.
        seconds(ClockControl::kStartupSeconds + ClockControl::kFadeSeconds + 0.1);
        EXPECT_EQ(clock->is_visible(), late) << hour;
        EXPECT_DOUBLE_EQ(clock->get_modulate().a, late ? 1.0 : 0.0) << hour;
        EXPECT_EQ(clock->get_animation_player()->get_current_animation(), late ? "scale" : "") << hour;
        clock->free();
    }
}

TEST_F(ClockControlTest, SleepFadesTheClockOutAndHidesIt) {
    ClockControl* clock = make_clock(12.0);
    day->day_cycle_late.emit();
    seconds(ClockControl::kFadeSeconds + 0.1);
    ASSERT_TRUE(clock->is_visible());
    // A second late evening adds no second wait for sleep.
    day->day_cycle_late.emit();
    EXPECT_TRUE(clock->is_waiting_for_sleep());
    player->enter_sleep.emit();
    EXPECT_FALSE(clock->is_waiting_for_sleep());
    // The pulse has to be gone as soon as sleep begins, before the fade has had any time to run.
    EXPECT_NE(clock->get_animation_player()->get_current_animation(), "scale");
    seconds(ClockControl::kFadeSeconds + 0.1);
    EXPECT_FALSE(clock->is_visible());
    EXPECT_DOUBLE_EQ(clock->get_modulate().a, 0.0);
    // Asleep, a late night brings nothing up.
    player->sleeping = true;
    day->day_cycle_late.emit();
    seconds(ClockControl::kFadeSeconds + 0.1);
    EXPECT_FALSE(clock->is_visible());
}

TEST_F(ClockControlTest, WithAlwaysShowUiTheClockStaysUpAndOnlyItsPulseResets) {
    // Written before the clock is made, so it comes up at full alpha with no wait, even at noon.
    settings->settings_data["always_show_ui"] = true;
    ClockControl* clock = make_clock(12.0);
    EXPECT_TRUE(clock->is_visible());
    EXPECT_DOUBLE_EQ(clock->get_modulate().a, 1.0);
    day->day_cycle_late.emit();
    EXPECT_EQ(clock->get_animation_player()->get_current_animation(), "scale");
    player->enter_sleep.emit();
    seconds(ClockControl::kFadeSeconds + 0.1);
    EXPECT_TRUE(clock->is_visible());
    EXPECT_DOUBLE_EQ(clock->get_modulate().a, 1.0);
    EXPECT_NE(clock->get_animation_player()->get_current_animation(), "scale");
    // No time runs after this signal, so the clock has to go at once rather than by a fade.
    settings->always_show_ui_changed.emit(false);
    EXPECT_FALSE(clock->is_visible());
}

TEST_F(ClockControlTest, TheHandsStepByTheWholeHourAndTheMinute) {
    ClockControl* clock = make_clock(7.5);
    settings->always_show_ui_changed.emit(true);
    frame();
    // At 7.5 the hour hand stands on the whole hour, 7 x 30 = 210 degrees, not the 225 of a
    // creeping hand. The minute hand shows 30 minutes, 30 x 6 = 180.
    EXPECT_NEAR(clock->get_clock()->get_hour_hand()->get_rotation() * 180.0 / M_PI, 210.0, 1e-6);
    EXPECT_NEAR(clock->get_clock()->get_minute_hand()->get_rotation() * 180.0 / M_PI, 180.0, 1e-6);
}

}  // namespace qm::test
