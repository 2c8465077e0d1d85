/*
 * Checks the status panel with coins, time dial, weather, tool in hand, water gauge and buff
 * icons. The tests change the player's stats, the clock, the weather or the tools, let time pass
 * and read what the panel shows; a few call its handlers directly. Coin changes stay silent until
 * animate_loaded has been called, so tests of the clinks call it first. The last test draws the
 * whole panel by day and late at night to check that its parts appear where they belong.
 */
#include "UI/PlayerLevelStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../Actor/PlayerFixture.h"
#include "../Utils/CueRecorder.h"
#include "Level/DayCycle.h"
#include "UI/PlayerBuff.h"
#include "Weather/Weather.h"
#include "engine/core/Timer.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureProgress.h"

namespace qm::test {

// Adds a clock, the weather and a panel to the player fixture, with short readers for the parts
// the tests look at often.
class PlayerLevelStatsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Clock and weather are added before the panel, and the panel gets its player before it
        // enters the tree, so all three are there when it starts up.
        day = add_still_clock();
        weather = add(std::make_unique<Weather>());
        auto made = std::make_unique<PlayerLevelStats>();
        made->player = player;
        panel = level->add_child(std::move(made));
    }
    std::string coins() const { return panel->get_coins_label()->get_text(); }
    // Rotation is kept in radians; the tests compare in degrees.
    double arrow() const { return panel->get_time_arrow()->get_rotation() * 180.0 / M_PI; }
    // Lists the icons in child order, oldest first. An icon that is fading out is still counted
    // until it has left the tree.
    std::vector<PlayerBuff*> buffs() const {
        std::vector<PlayerBuff*> out;
        for (Node* n : panel->get_buffs()->get_children()) {
            if (auto* b = dynamic_cast<PlayerBuff*>(n)) out.push_back(b);
        }
        return out;
    }
    DayCycle* day = nullptr;
    Weather* weather = nullptr;
    PlayerLevelStats* panel = nullptr;
};

TEST_F(PlayerLevelStatsTest, CoinsDuringLoadingRollSilentlyAndRollUpFromNothingOnceLoaded) {
    CueRecorder cues;
    stats->set_coins(1500.0);
    seconds(PlayerLevelStats::kCoinSeconds + 0.1);
    EXPECT_EQ(coins(), "1,500");
    // The roll before loading must not clink, since the coins were restored and not earned.
    EXPECT_EQ(cues.plays_of("ui/coin_clink_1.wav") + cues.plays_of("ui/coin_clink_2.wav"), 0);
    panel->animate_loaded();
    frame();
    // After one frame the shown total has dropped below the 1500 reached before, which proves that
    // the roll started over.
    EXPECT_LT(panel->total, 1500.0);
    seconds(PlayerLevelStats::kCoinSeconds / 2.0);
    // Half the roll time must give a value strictly between the ends, so a jump straight to the
    // result fails.
    EXPECT_GT(panel->total, 0.0);
    EXPECT_LT(panel->total, 1500.0);
    seconds(PlayerLevelStats::kCoinSeconds / 2.0 + 0.1);
    EXPECT_EQ(coins(), "1,500");
}

// A change once loaded: the first clink at once, again a period later, then the second.
TEST_F(PlayerLevelStatsTest, AChangeClinksThreeTimesAndTheSameValueDoesNothing) {
    panel->animate_loaded();
    CueRecorder cues;
    stats->set_coins(20.0);
    EXPECT_EQ(cues.plays_of("ui/coin_clink_1.wav"), 1);
    EXPECT_EQ(cues.plays_of("ui/coin_clink_2.wav"), 0);
    // One frame beyond the period makes sure that the repeating clink has sounded.
    seconds(PlayerLevelStats::kClinkPeriod + kFrame);
    EXPECT_EQ(cues.plays_of("ui/coin_clink_1.wav"), 2);
    seconds(PlayerLevelStats::kClinkPeriod + kFrame);
    EXPECT_EQ(cues.plays_of("ui/coin_clink_2.wav"), 1);
    // A further second shows that the series ends: two of the first sound and one of the second
    // make three.
    seconds(1.0);
    EXPECT_EQ(cues.plays_of("ui/coin_clink_1.wav") + cues.plays_of("ui/coin_clink_2.wav"), 3);
    EXPECT_EQ(coins(), "20");
    cues.plays.clear();
    // Calls the handler directly, so it is the panel itself that has to notice that 20 is the
    // value it already has.
    panel->_on_PlayerStats_coins_changed(20.0);
    EXPECT_TRUE(cues.plays.empty());
    // A new change mid-roll runs from the last value received, not the one shown.
    stats->set_coins(1020.0);
    seconds(0.3);
    stats->set_coins(2020.0);
    frame();
    // The roll towards 2020 begins at 1020, so one frame in, the total is already about there.
    // Starting from the number on show would give less, as the first roll was still under way.
    EXPECT_GE(panel->total, 999.0);
}

TEST_F(PlayerLevelStatsTest, TheArrowFollowsTheHourAndSwingsBackAtMidnight) {
    const struct {
        double hour;
        double degrees;
    } direct[] = {{13.9, -0.5}, {14.0, 0.0}, {14.1, 0.5},  {14.0, 0.0},  {13.9, -0.5},
                  {4.0, -50.0}, {14.0, 0.0}, {20.0, 30.0}, {23.9, 49.5}};
    // The arrow stands at (hour - 14) * 5 degrees: 4:00 gives -10 * 5 = -50 and 23.9 gives 49.5.
    // Forward or back, each of these steps is followed within one frame and without a turning
    // animation.
    for (const auto& c : direct) {
        day->set_day_position(c.hour);
        frame();
        EXPECT_NEAR(arrow(), c.degrees, 0.05) << c.hour;
        EXPECT_FALSE(panel->is_arrow_turning()) << c.hour;
    }
    // Midnight would make the arrow jump from 49.5 to (0 - 14) * 5 = -70 degrees, so it is swung
    // back over time. One frame in, it must still be short of the end.
    day->set_day_position(0.0);
    frame();
    EXPECT_TRUE(panel->is_arrow_turning());
    EXPECT_GT(arrow(), -70.0);
    seconds(PlayerLevelStats::kArrowSeconds + 2 * kFrame);
    EXPECT_NEAR(arrow(), -70.0, 0.05);
}

TEST_F(PlayerLevelStatsTest, TheWeatherIconGoesByThunderRainFogThenSun) {
    // The flags overlap on purpose: thunder with rain shows thunder, and rain with fog shows rain.
    const struct {
        bool thunder, rain, fog;
        PlayerLevelStats::WeatherIcon shown;
    } cases[] = {{true, true, false, PlayerLevelStats::THUNDER},
                 {false, true, true, PlayerLevelStats::RAINY},
                 {false, false, true, PlayerLevelStats::FOG},
                 {false, false, false, PlayerLevelStats::SUNNY}};
    for (const auto& c : cases) {
        weather->thunderstorm = c.thunder;
        weather->raining = c.rain;
        weather->fog = c.fog;
        // The flags are plain fields, so the signal is what makes the panel read them again.
        weather->started.emit();
        // All four icons are checked, so the previous one must have been hidden as well as the new
        // one shown.
        for (int icon = 0; icon < 4; ++icon) {
            EXPECT_DOUBLE_EQ(panel->get_weather_icon(static_cast<PlayerLevelStats::WeatherIcon>(icon))->get_modulate().a,
                             icon == c.shown ? 1.0 : 0.0)
                << c.shown << " " << icon;
        }
    }
}

// The icon of each tool value; the can slides its gauge out, the others bring it back.
TEST_F(PlayerLevelStatsTest, TheToolInHandShowsItsIconAndTheCanItsWater) {
    EXPECT_TRUE(panel->get_tool_icon(0)->is_visible());
    EXPECT_FALSE(panel->get_water_gauge()->is_visible());
    const struct {
        std::optional<int> tool;
        int icon;
    } cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {std::nullopt, 0}, {7, 0}};
    for (const auto& c : cases) {
        panel->_on_Player_tool_changed(c.tool);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(panel->get_tool_icon(i)->is_visible(), i == c.icon) << i;
        // A newly shown icon starts at half size and grows to full size within kToolSeconds.
        EXPECT_DOUBLE_EQ(panel->get_tool_icon(c.icon)->get_scale().x, 0.5);
        seconds(PlayerLevelStats::kToolSeconds + kFrame);
        EXPECT_DOUBLE_EQ(panel->get_tool_icon(c.icon)->get_scale().x, 1.0);
        // Tool 2 is the can and alone slides the gauge out. An empty optional compares unequal to
        // 2, so having no tool needs no case of its own.
        const Vector2 rest = c.tool == 2 ? PlayerLevelStats::kGaugeOut : PlayerLevelStats::kGaugeRest;
        EXPECT_EQ(panel->get_water_gauge()->get_position(), rest) << c.icon;
    }
    // This time the change goes through the tool menu, which shows that the panel is connected to
    // it and not just that its handler works.
    tools->switch_active_tool(ToolMenu::WATERING_CAN);
    EXPECT_TRUE(panel->get_water_gauge()->is_visible());
    tools->set_water_level(35.0);
    EXPECT_DOUBLE_EQ(panel->get_water_range()->get_value(), 35.0);
}

TEST_F(PlayerLevelStatsTest, ABuffIconTakesTheTimeLeftBlinksAtItsEndAndGoes) {
    // The second number is the buff's full length and the third the time left, as after loading a
    // game. The icon must count from 12, not from 300.
    stats->add_buff(Buffs::LUCK, 300.0, 12.0);
    ASSERT_EQ(buffs().size(), 1u);
    PlayerBuff* luck = buffs()[0];
    EXPECT_EQ(luck->type, Buffs::LUCK);
    EXPECT_NEAR(luck->duration, 12.0, 1e-9) << "a restored buff shows the time it has left";
    // Blinking starts at the fraction kBlinkAt of the icon's own duration, here of the 12 seconds.
    seconds(12.0 * PlayerBuff::kBlinkAt + 0.1);
    EXPECT_EQ(luck->get_animation_player()->get_current_animation(), "blink");
    // The same type again restarts the icon; a second type adds its own.
    stats->add_buff(Buffs::LUCK, 300.0);
    EXPECT_EQ(buffs().size(), 1u);
    // The icon already there is reused, so luck remains valid, and both the timer and the blinking
    // are set back.
    EXPECT_NEAR(luck->get_expire_timer()->get_time_left(), 300.0, 1e-6);
    EXPECT_NE(luck->get_animation_player()->get_current_animation(), "blink");
    stats->add_buff(Buffs::SPEED, 5.0);
    ASSERT_EQ(buffs().size(), 2u);
    CueRecorder cues;
    seconds(5.05);
    EXPECT_TRUE(buffs()[1]->is_expiring());
    // While it fades, a new speed buff gets an icon of its own.
    stats->add_buff(Buffs::SPEED, 5.0);
    // The three are luck, the fading speed icon and the new one. Reusing the fading icon would
    // lose the new buff's display as soon as the fade ended.
    EXPECT_EQ(buffs().size(), 3u);
    seconds(PlayerBuff::kFadeSeconds + 0.1);
    EXPECT_EQ(buffs().size(), 2u);
    // One cue for the one buff that ran out; the newer speed buff and luck still have time left.
    EXPECT_EQ(cues.plays_of("ui/buff_expire.wav"), 1);
}

}  // namespace qm::test

#include "../UI/ScreenPicture.h"
#include "UI/ClockControl.h"
#include "engine/render/CanvasLayer.h"

namespace qm::test {

// The panel as the player sees it: by day, and after 23:00 with two buffs, the can in hand and
// the late clock pulsing.
TEST_F(PlayerLevelStatsTest, ThePanelByDayAndLateAtNightWithBuffsAndTheCan) {
    auto* layer = level->add_child(std::make_unique<CanvasLayer>("Screen"));
    // The fixture's panel is replaced by one inside a canvas layer, placed on the screen as in
    // play. The old pointer is invalid from here until the new panel is assigned.
    panel->free();
    auto owned = std::make_unique<PlayerLevelStats>();
    owned->player = player;
    panel = layer->add_child(std::move(owned));
    panel->animate_loaded();
    stats->set_coins(12345.0);
    day->set_day_position(10.0);
    // Gives the coins time to finish rolling, so that the picture and the text below show the
    // final sum.
    seconds(1.2);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "status_day.png");
    // The dial and the coins sit in the top left corner.
    EXPECT_GT(picture.not_ground(12, 12, 144, 144), 144 * 144 / 6);
    EXPECT_EQ(picture.not_ground(900, 560, 80, 80), 0) << "nothing of it elsewhere";
    EXPECT_EQ(coins(), "12,345");

    day->set_day_position(23.4);
    weather->raining = true;
    weather->started.emit();
    tools->switch_active_tool(ToolMenu::WATERING_CAN);
    tools->set_water_level(60.0);
    stats->add_buff(Buffs::SPEED, 120.0);
    stats->add_buff(Buffs::LUCK, 300.0);
    // The late signal is sent by hand, as the clock was set straight to 23.4, which is 23:24.
    day->day_cycle_late.emit();
    seconds(0.5);
    picture.draw(*tree, "status_late.png");
    EXPECT_EQ(buffs().size(), 2u);
    EXPECT_TRUE(panel->get_clock_control()->is_visible());
    // The late clock shows under the dial.
    const Vector2 clock = panel->get_clock_control()->get_global_position();
    // The area starts at the clock's actual position, so the check follows the layout. It asks for
    // 400 of 3,600 pixels, about a ninth, because the clock pulses and its size varies.
    EXPECT_GT(picture.not_ground(static_cast<int>(clock.x), static_cast<int>(clock.y), 60, 60), 400);
}

}  // namespace qm::test
