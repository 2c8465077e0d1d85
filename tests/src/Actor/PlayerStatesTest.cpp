/*
 * Drives a player through its states with simulated input and time: walking, running, acting,
 * sleeping, holding, crafting and receiving items, along with the dust, sounds, buffs, stamina
 * ring and tutorial that go with them. The helpers press and release actions and advance frames or
 * seconds, and the checks then read the state name, velocity, sprites and stats. Input stays held
 * until it is released, so the order of presses, waits and flag changes decides what each check
 * sees. PlayerStatesTest is an alias of PlayerFixture, so shared set-up changes belong there.
 */
#include <gtest/gtest.h>

#include "../Utils/CueRecorder.h"
#include "Actor/FootstepsSound.h"
#include "Actor/PlayerBuffEffects.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerPetController.h"
#include "Actor/PlayerStaminaController.h"
#include "PlayerFixture.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using PlayerStatesTest = PlayerFixture;

// Goes from walk to run to exhausted walk without letting go of the direction, so each change of
// state comes from shift or from stamina alone.
TEST_F(PlayerStatesTest, WalksRunsAndPaysForRunningOnlyWhenItStartsToRun) {
    press("ui_right");
    seconds(1.0);
    EXPECT_EQ(state(), "Walk");
    EXPECT_NEAR(player->velocity.x, 60.0, 0.5);
    EXPECT_GT(player->get_position().x, kStart.x + 40.0);
    EXPECT_EQ(player->get_walk_direction(), Vector2(1, 0));
    EXPECT_EQ(stats->get_stamina(), Player::kMaxStamina);

    // Dust puffs are particle nodes added directly under the player, so counting children of that
    // type counts the puffs still alive.
    auto bursts = [this] {
        int n = 0;
        for (Node* child : player->get_children()) n += dynamic_cast<CPUParticles2D*>(child) != nullptr;
        return n;
    };
    EXPECT_EQ(bursts(), 0) << "walking raises no dust";
    press("ui_shift");
    EXPECT_EQ(state(), "Run");
    EXPECT_FALSE(player->get_sprint_drain_timer()->is_stopped());
    EXPECT_EQ(bursts(), 1) << "a puff behind the first stride";
    frames(10);
    EXPECT_EQ(bursts(), 1) << "only on entering the run";
    seconds(1.0);
    // Running is one and a half times the walking speed: 90 instead of 60.
    EXPECT_NEAR(player->velocity.x, 60.0 * 1.5, 0.5);
    // 0.05 a drain period, whatever locks the tools' charges.
    player->stamina_locked = true;
    // Read after the lock is set, so the drop measured below happens entirely while stamina_locked
    // is on.
    const double before = stats->get_stamina();
    seconds(1.0);
    // One second holds 1 / kSprintDrainSeconds drain periods, each taking RUNNING_STAMINA_COST,
    // which makes the loss their quotient.
    EXPECT_NEAR(before - stats->get_stamina(), GameUtils::RUNNING_STAMINA_COST / Player::kSprintDrainSeconds, 1e-9);

    // Shift is still held here, so only the empty stamina can end the run; the ring's shake timer
    // starts as well.
    stats->restore_stamina(0.0);
    frame();
    EXPECT_EQ(state(), "Walk") << "no stamina: walks";
    EXPECT_FALSE(player->get_stamina_controller()->get_shake_timer()->is_stopped());
    release("ui_shift");
    release("ui_right");
    seconds(0.5);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(PlayerStatesTest, ASpeedBuffAndTheGlobalSpeedModifierAddUp) {
    modifiers->player_speed = 1.2;
    stats->add_buff(Buffs::SPEED, 60.0);
    press("ui_down");
    seconds(1.0);
    // The buff adds 0.25 to the modifier: 60 * 1.45 = 87. Multiplying the two would give 60 * 1.2
    // * 1.25 = 90, which is outside the tolerance.
    EXPECT_NEAR(player->velocity.y, 60.0 * (1.2 + 0.25), 0.5);
}

TEST_F(PlayerStatesTest, NothingMovesWhileActingSleepingOrInACutscene) {
    // The key stays down to the end of the test, so the last block shows that the player moves
    // again by itself once the final flag is cleared.
    Input::get().action_press("ui_left");
    player->enter_action();
    seconds(0.3);
    EXPECT_EQ(player->get_position(), kStart);
    player->exit_action();
    story->cutscene = true;
    seconds(0.3);
    EXPECT_EQ(player->get_position(), kStart);
    story->cutscene = false;
    story->rescuing = true;
    seconds(0.3);
    // The same spot as at the start also proves that no movement was stored up during the earlier
    // blocks.
    EXPECT_EQ(player->get_position(), kStart);
    EXPECT_EQ(state(), "Idle");
    story->rescuing = false;
    seconds(0.3);
    EXPECT_LT(player->get_position().x, kStart.x);
}

TEST_F(PlayerStatesTest, SleepHidesTheBodyAndWakingRaisesTheCeiling) {
    int slept = 0;
    player->enter_sleep.connect([&] { ++slept; });
    player->fall_asleep();
    EXPECT_TRUE(player->sleeping);
    EXPECT_TRUE(player->sleeping_late);
    EXPECT_FALSE(player->get_body_sprite()->is_visible());
    EXPECT_TRUE(player->get_sleeping_sprite()->is_visible());
    EXPECT_TRUE(player->get_emotes()->active);
    EXPECT_EQ(slept, 1);
    press("ui_right");
    seconds(0.3);
    EXPECT_EQ(player->get_position(), kStart) << "asleep: no input";
    release("ui_right");

    // Resting late gives exactly 60 %, whatever the player had.
    stats->restore_stamina(90.0);
    // The share is taken of the ceiling and replaces the current value, so 90 falls to 60 rather
    // than staying or adding up.
    player->rested(0.6);
    EXPECT_DOUBLE_EQ(stats->get_stamina(), 60.0);
    // Set before waking, because the ceiling is recomputed on waking: every 100 points of total
    // experience give 1 more, so 200 give 2.
    story->farming_exp = 200.0;
    player->exit_sleeping();
    EXPECT_FALSE(player->sleeping);
    EXPECT_TRUE(player->get_body_sprite()->is_visible());
    EXPECT_FALSE(player->get_emotes()->active);
    EXPECT_DOUBLE_EQ(stats->max_stamina, Player::kMaxStamina + 2.0);
}

TEST_F(PlayerStatesTest, HoldingCarriesTheItemInTheWalkAndCraftingAndItemsEnd) {
    frame();
    const int idle_frame = player->get_body_sprite()->get_frame();
    player->enter_holding();
    // Row 40 of the sheet, first column: a frame index is the row times the column count. The
    // overhead sprite has to show the same index or the two layers drift apart.
    EXPECT_EQ(player->get_body_sprite()->get_frame(), 40 * Player::kSheetColumns) << "standing with the item, facing down";
    EXPECT_EQ(player->get_overhead_sprite()->get_frame(), player->get_body_sprite()->get_frame());
    std::vector<bool> previews;
    player->item_preview.connect([&](const Value& v) { previews.push_back(v.is_null()); });
    player->exit_holding();
    EXPECT_EQ(player->get_body_sprite()->get_frame(), idle_frame);
    // Leaving the hold sends exactly one preview, and it is null, which tells listeners to drop
    // the item they were showing.
    EXPECT_EQ(previews, std::vector<bool>{true});

    player->enter_crafting(2);
    EXPECT_TRUE(player->in_crafting);
    EXPECT_EQ(state(), "Craft2");
    // Crafting turns the player to face up, whatever the facing was before.
    EXPECT_EQ(player->get_walk_direction(), Vector2(0, -1));
    player->exit_crafting();
    EXPECT_FALSE(player->in_action);

    player->item_get("no-such-item");
    EXPECT_FALSE(player->in_action) << "an unknown id does nothing";
    player->item_get(ItemIds::travel_supplies_id, 2);
    EXPECT_EQ(state(), "ItemGot");
    EXPECT_TRUE(player->get_item_sprite()->is_visible());
    EXPECT_TRUE(player->has_travel_supplies());
    seconds(0.6);
    EXPECT_FALSE(player->in_action) << "the showcase ends with its animation";
    // Two supplies were received, so two uses succeed and the third reports that none are left.
    EXPECT_TRUE(player->use_travel_supply());
    EXPECT_TRUE(player->use_travel_supply());
    EXPECT_FALSE(player->use_travel_supply());
}

TEST_F(PlayerStatesTest, AReceivedItemWithoutRoomLandsNearbyAndWaits) {
    Inventory* backpack = player->get_inventory();
    // Each filler has its own id, so the fillers cannot stack and every slot ends up taken.
    for (int i = 0; i < backpack->get_size(); ++i) ASSERT_TRUE(backpack->add_item("filler" + std::to_string(i)));
    player->item_get(ItemIds::travel_supplies_id);
    frame();
    ASSERT_EQ(items->get_child_count(), 3u) << "the marker, the pin and the pickup";
    // The targeting marker and pin come first among the children, so the dropped item is at index
    // 2.
    auto* pickup = dynamic_cast<PickableObject*>(items->get_child(2));
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->item_id, ItemIds::travel_supplies_id);
    // The delay keeps the dropped item from being picked up again straight away.
    EXPECT_EQ(pickup->pickup_disabled_time, Player::kNoRoomPickupDelay);
    EXPECT_LE(std::abs(pickup->get_position().x - kStart.x), Player::kDropSpread);
    EXPECT_LE(std::abs(pickup->get_position().y - kStart.y), Player::kDropSpread);
}

TEST_F(PlayerStatesTest, TheLoveBuffShowsItsEffectUntilItEnds) {
    stats->add_buff(Buffs::LOVE, 2.0);
    EXPECT_NE(player->get_buff_effects()->get_love_effect(), nullptr);
    // Slightly longer than the buff's 2 s, so its end has been processed.
    seconds(2.1);
    EXPECT_EQ(player->get_buff_effects()->get_love_effect(), nullptr);
}

TEST_F(PlayerStatesTest, TheRingFadesInOnAChangeAndAsksForTheEnergyTutorialOnlyNearAQuarter) {
    PlayerStaminaController* ring = player->get_stamina_controller();
    // The ring starts fully transparent and appears only when stamina changes.
    EXPECT_EQ(ring->get_modulate().a, 0.0);
    stats->set_stamina(31.0);
    seconds(0.3);
    EXPECT_EQ(ring->get_modulate().a, 1.0);
    EXPECT_EQ(tutorial_shown(), -1);
    // 31 asks for nothing and 28 does, so the trigger lies between them, a little above a quarter
    // of 100.
    stats->set_stamina(28.0);
    EXPECT_EQ(tutorial_shown(), Tutorial::ENERGY);
    close_tutorial();
    // Falls and rises around the same level again; closing the tutorial must not make it available
    // a second time.
    stats->set_stamina(25.0);
    stats->set_stamina(28.0);
    EXPECT_EQ(tutorial_shown(), -1) << "seen once in this save";
    // The extra 0.3 s leaves room for the fade after the ring's full display time.
    seconds(PlayerStaminaController::kShowSeconds + 0.3);
    EXPECT_EQ(ring->get_modulate().a, 0.0) << "fades out after a while";
}

}  // namespace
}  // namespace qm::test

namespace qm::test {

// The steps read the player's own flags: a bridge is boards even over a sand island, and a
// player standing still makes no steps.
TEST_F(PlayerStatesTest, ABridgeOverASandIslandStepsOnWoodAndStandingStillIsSilent) {
    // Biome and bridge are set together so that the bridge has to win; on sand alone the ground
    // would be DIRT, as the end of the test shows.
    player->on_biome(Biome::SAND);
    player->on_bridge = true;
    CueRecorder cues;
    press("ui_right");
    seconds(1.0);
    EXPECT_EQ(player->get_footsteps()->get_ground(), FootstepsSound::WOOD);
    EXPECT_GT(cues.plays_of("footsteps/wood.wav"), 0);
    release("ui_right");
    seconds(0.5);
    // Cleared only after the player has had half a second to stop, so the last steps of the walk
    // are not counted as steps made standing.
    cues.plays.clear();
    seconds(1.0);
    for (const char* ground : {"grass.wav", "wood.wav", "dirt.wav", "stone.wav"}) {
        EXPECT_EQ(cues.plays_of(std::string("footsteps/") + ground), 0) << ground;
    }
    player->on_bridge = false;
    press("ui_right");
    seconds(0.5);
    EXPECT_EQ(player->get_footsteps()->get_ground(), FootstepsSound::DIRT) << "off the bridge, the sand island";
    release("ui_right");
}

}  // namespace qm::test

namespace qm::test {

TEST_F(PlayerStatesTest, StartingToRunDashesAtAFreshPitch) {
    CueRecorder cues;
    // Shift goes down before the direction, so the player goes from standing straight into the
    // run, and the dash must still sound just once.
    press("ui_shift");
    press("ui_right");
    seconds(0.2);
    EXPECT_EQ(cues.plays_of("player/dash.wav"), 1);
    // The pitch may differ from run to run, so only its range is checked.
    EXPECT_GE(player->get_dash_sound()->get_pitch_scale(), Player::kDashPitchMin);
    EXPECT_LE(player->get_dash_sound()->get_pitch_scale(), Player::kDashPitchMax);
    release("ui_right");
    release("ui_shift");
}

}  // namespace qm::test
