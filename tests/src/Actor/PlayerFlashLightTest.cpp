/*
 * Checks when the player's lantern burns, depending on the backpack, the hour, being indoors or
 * asleep, and the signals of the clock and the player. The clock stands still, so a test sets the
 * hour first and then emits evening or morning itself. The last test draws the scene and compares
 * the brightness of two points instead of reading flags.
 */
#include "Actor/PlayerFlashLight.h"

#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "Level/DayCycle.h"
#include "Objects/LightSource.h"
#include "PlayerFixture.h"

namespace qm::test {

// The player made again once the clock exists, so its lantern follows the clock's signals.
class PlayerFlashLightTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        day = add_still_clock();
        remake_player();
        // Remaking frees the first player and its parts, so the light has to be fetched afterwards
        // or the pointer would dangle.
        light = player->get_flash_light();
    }
    void at_hour(double hour) {
        day->set_day_position(hour);
        frame();
    }
    void take_lantern() { player->get_inventory()->add_item(ItemIds::lantern_id, 1); }
    void drop_lantern() { player->get_inventory()->remove_item(ItemIds::lantern_id, 1); }
    // Both the controller's own state and its light node must be on, so a flag that changes
    // without the node fails the check.
    bool lit() const { return light->active && light->get_light()->is_enabled(); }

    DayCycle* day = nullptr;
    PlayerFlashLight* light = nullptr;
};

TEST_F(PlayerFlashLightTest, ALanternTakenAfterDuskOutdoorsLightsWithASoundAndTheLastOneDroppedPutsItOut) {
    at_hour(21.0);
    CueRecorder cues;
    take_lantern();
    EXPECT_TRUE(light->has_lantern);
    EXPECT_TRUE(lit());
    EXPECT_EQ(cues.plays_of("player/lantern_on.wav"), 1);
    take_lantern();
    // The count goes from two to one here, and the next drop takes it to zero. The single
    // lantern_off sound at the end shows that this first drop played none.
    drop_lantern();
    EXPECT_TRUE(lit()) << "one lantern is still held";
    drop_lantern();
    EXPECT_FALSE(light->has_lantern);
    EXPECT_FALSE(light->active);
    EXPECT_EQ(cues.plays_of("player/lantern_off.wav"), 1);
}

TEST_F(PlayerFlashLightTest, ByDayALanternLightsNothingUntilTheEveningAndMorningLeavesItOn) {
    at_hour(10.0);
    take_lantern();
    EXPECT_TRUE(light->has_lantern);
    EXPECT_FALSE(light->active);
    at_hour(20.5);
    day->day_cycle_evening.emit();
    EXPECT_TRUE(lit());
    at_hour(6.0);
    day->day_cycle_morning.emit();
    EXPECT_TRUE(light->active) << "the morning does not put it out";
}

TEST_F(PlayerFlashLightTest, IndoorsAndAsleepItStaysOutAndTheDoorsSwitchIt) {
    at_hour(22.0);
    take_lantern();
    ASSERT_TRUE(lit());
    // The flag changes before the signal, so a listener that reads it during the emit sees the new
    // place.
    player->indoors = true;
    player->enter_indoors.emit();
    EXPECT_FALSE(light->active);
    day->day_cycle_evening.emit();
    EXPECT_FALSE(light->active) << "the evening indoors lights nothing";
    player->indoors = false;
    player->exit_outdoors.emit();
    EXPECT_TRUE(lit());
    // The light is put out first, so that the refused switch_on while asleep can be seen from a
    // dark start.
    light->switch_off();
    player->sleeping = true;
    light->switch_on();
    EXPECT_FALSE(light->active) << "asleep";
}

TEST_F(PlayerFlashLightTest, TheBasementLightsItByDayAndLeavingItPutsItOut) {
    at_hour(11.0);
    take_lantern();
    ASSERT_FALSE(light->active);
    day->force_nightlight.emit();
    EXPECT_TRUE(light->forced_nighttime);
    // The hour is still 11, so it is the forced flag that makes this false.
    EXPECT_FALSE(light->is_daytime());
    EXPECT_TRUE(lit());
    day->cancel_force_nightlight.emit();
    EXPECT_FALSE(light->forced_nighttime);
    EXPECT_FALSE(light->active);
}

// After a load the backpack is counted again whatever the hour: a save made in the morning,
// loaded by day, still lights at dusk.
TEST_F(PlayerFlashLightTest, ALoadCountsTheLanternAgainAndLightsSilentlyOnlyAtNightOutdoors) {
    at_hour(8.0);
    {
        // Restored contents arrive without the light hearing them.
        const bool before = light->has_lantern;
        take_lantern();
        light->has_lantern = before;
    }
    player->snapshot_loaded.emit();
    EXPECT_TRUE(light->has_lantern);
    EXPECT_FALSE(light->active);
    at_hour(20.5);
    day->day_cycle_evening.emit();
    EXPECT_TRUE(lit()) << "a day load, then dusk";

    light->switch_off();
    // The lantern stays in the backpack while the flag is cleared, so lighting up again proves
    // that the load counted the contents.
    light->has_lantern = false;
    at_hour(23.0);
    CueRecorder cues;
    player->snapshot_loaded.emit();
    EXPECT_TRUE(lit());
    EXPECT_EQ(cues.plays_of("player/lantern_on.wav"), 0) << "silently";
    light->switch_off();
    // The hour is still 23 and the lantern still held, which leaves being indoors as the reason to
    // stay dark.
    player->indoors = true;
    player->snapshot_loaded.emit();
    EXPECT_FALSE(light->active) << "indoors";
}

}  // namespace qm::test

#include "../UI/ScreenPicture.h"
#include "Actor/PlayerCosmetics.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasModulate.h"

namespace qm::test {

TEST_F(PlayerFlashLightTest, AHatAndTheLitLanternAtNight) {
    day->set_day_position(23.0);
    day->outdoor_tint()->set_color(DayCycle::tint_at(23.0));
    player->update_hat(ItemIds::wizard_hat_id);
    take_lantern();
    seconds(1.0);
    ASSERT_TRUE(lit());
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "lantern_night.png");
    const Vector2 head = player->get_camera()->world_to_screen(player->get_global_position() + Vector2{0.0, -20.0});
    // The offsets are screen pixels, added after the camera's transform. The sum of red, green and
    // blue is compared, so a coloured light counts even if one channel hardly rises.
    const Color lit_ground = picture.at(static_cast<int>(head.x) + 60, static_cast<int>(head.y) + 80);
    const Color dark_ground = picture.at(40, 40);
    EXPECT_GT(lit_ground.r + lit_ground.g + lit_ground.b, dark_ground.r + dark_ground.g + dark_ground.b)
        << "the lantern brightens the night round the player";
}

}  // namespace qm::test
