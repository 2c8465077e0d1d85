/*
 * Plays fishing from the cast to the pull, with a rod, a bobber with a bait area, and fish placed
 * near it. A fish that sees the bait chases it, nibbles, and then struggles for a short window;
 * whether a pull lands it depends on which of these stages it is in. The tests cast first, since
 * fish are placed relative to the aim of that cast, and then step frames until the stage they
 * need. Fish can remove themselves from the level, so tests that outlast one watch it through a
 * WeakRef.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../Utils/CueRecorder.h"
#include "Actor/Fish.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerFishingBaitArea.h"
#include "Actor/PlayerFishingRod.h"
#include "Actor/PlayerFishingRodLine.h"
#include "PlayerFixture.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"

namespace qm::test {
namespace {

// The player at the edge of the sea with the rod in hand, facing down (the rod aims two cells
// ahead, at cell (0, 2)): the sea covers the cells from (-2, 1) to (2, 3).
class FishingTest : public PlayerFixture {
protected:
    static constexpr const char* kFishId = "oAy56";

    void SetUp() override {
        PlayerFixture::SetUp();
        Fish::register_scene();
        // Half extents of 40 by 24 around (8, 40) cover x from -32 to 48 and y from 16 to 64,
        // which in cells of 16 px gives the area named above.
        auto* sea = level->add_child(std::make_unique<StaticBody>("Sea"));
        sea->add_to_group("OceanSurface");
        sea->set_position({8.0, 40.0});
        sea->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::rectangle({40.0, 24.0})));
        rod = player->get_fishing_rod();
        choose(ToolMenu::FISHING_ROD);
    }

    // Casts and waits until the bobber is on the water.
    void cast() {
        // A helper with ASSERT checks has to return void, because a failed ASSERT leaves the
        // function with a plain return.
        press("ui_interact");
        release("ui_interact");
        seconds(0.6);
        ASSERT_TRUE(player->in_fishing);
        ASSERT_TRUE(rod->get_bait_area()->is_in_water());
    }
    // The offset counts from the aim of the last cast, which varies by a random spread, so a cast
    // must come first. The level owns the fish, and the returned pointer is no longer valid once
    // the fish despawns.
    Fish* fish_at(const Vector2& offset, const std::string& id = kFishId) {
        auto fish = std::make_unique<Fish>();
        fish->fish_id = id;
        fish->set_position(rod->get_aim() + offset);
        return level->add_child(std::move(fish));
    }
    // Runs until the fish struggles on the line (bites are random; they take at most 12.5 s).
    void until_struggling(Fish* fish) {
        WeakRef<Fish> alive(fish);
        // The WeakRef is tested before is_pulling(), so a fish that has gone is not touched. The
        // limit of 1200 frames is 20 s at 60 frames a second, well over the longest wait for a
        // bite.
        for (int i = 0; i < 20 * 60 && alive.get() && !fish->is_pulling(); ++i) frame();
        ASSERT_TRUE(alive.get());
        ASSERT_TRUE(fish->is_pulling());
    }
    void pull() {
        press("ui_interact");
        release("ui_interact");
    }

    PlayerFishingRod* rod = nullptr;
};

TEST_F(FishingTest, ACastLandsOnOpenWaterOnlyAndNotOnLandOrABridge) {
    struct Case {
        const char* name;
        Vector2i target;
        bool bridge;
        bool lands;
    };
    for (const Case& c : {Case{"water", {0, 2}, false, true}, Case{"land", {0, -2}, false, false},
                          Case{"bridge over water", {0, 2}, true, false}}) {
        SCOPED_TRACE(c.name);
        StaticBody* bridge = nullptr;
        if (c.bridge) {
            bridge = level->add_child(std::make_unique<StaticBody>("Bridge"));
            bridge->add_to_group("BridgeSurface");
            bridge->set_position({8.0, 40.0});
            // Half extents of 8 by 8 cover exactly the target cell, with the sea still below it.
            // The refusal must then come from the bridge.
            bridge->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::rectangle({8.0, 8.0})));
        }
        utils->target_cell = {static_cast<double>(c.target.x), static_cast<double>(c.target.y)};
        EXPECT_EQ(rod->throw_bobber(player->get_global_position(), {0.0, 1.0}), c.lands);
        if (c.lands) {
            // The centre of cell (0, 2): 0 * 16 + 8 = 8 and 2 * 16 + 8 = 40. The aim may differ
            // from it by the spread on each axis.
            const Vector2 centre{8.0, 40.0};
            EXPECT_LE(std::abs(rod->get_aim().x - centre.x), PlayerFishingRod::kAimSpread);
            EXPECT_LE(std::abs(rod->get_aim().y - centre.y), PlayerFishingRod::kAimSpread);
            EXPECT_EQ(rod->get_start_anchor()->get_global_position(), player->get_global_position() + Vector2(0.0, 20.0));
            EXPECT_GT(rod->get_line()->get_piece_count(), 1);
        }
        if (bridge) bridge->free();
    }
}

TEST_F(FishingTest, FacingUpTheLineIsOneStraightPiece) {
    auto* north = level->add_child(std::make_unique<StaticBody>("North"));
    north->add_to_group("OceanSurface");
    north->set_position({8.0, -40.0});
    north->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::rectangle({8.0, 8.0})));
    // Cell (0, -3) has its centre at (8, -40), since -3 * 16 + 8 = -40, and the small patch of sea
    // above lies right there.
    utils->target_cell = {0.0, -3.0};
    ASSERT_TRUE(rod->throw_bobber(player->get_global_position(), {0.0, -1.0}));
    EXPECT_EQ(rod->get_start_anchor()->get_global_position(), player->get_global_position() + Vector2(0.0, -23.0));
    EXPECT_EQ(rod->get_line()->get_piece_count(), 1);
}

// Follows one catch through all its stages. Each stage is reached by stepping frames until the
// fish reports it, because the times between bites are random.
TEST_F(FishingTest, AFishComesToTheBobberNibblesStrugglesAndAPullInTheWindowLandsIt) {
    CueRecorder cues;
    cast();
    Fish* fish = fish_at({0.0, 10.0});
    frames(3);
    EXPECT_TRUE(fish->is_chasing());
    EXPECT_DOUBLE_EQ(fish->get_vision_radius(), Fish::kChaseVision);
    // A chasing fish must not run out of lifetime on its way to the bait, so its life timer stands
    // still.
    EXPECT_TRUE(fish->get_life_timer()->is_stopped());
    EXPECT_EQ(rod->get_bait_area()->get_current_area(), fish->get_vision_area());
    // Caught at the frame it reaches the bait, before its first nibble moves it back and forth.
    for (int i = 0; i < 120 && !fish->is_baited() && !fish->is_pulling(); ++i) frame();
    ASSERT_TRUE(fish->is_baited());
    // It makes for three pixels below the bait (the line may have drawn the bobber a hair since it
    // saw it) and nibbles from there, never further back than a nibble takes it.
    EXPECT_LT(fish->chase_position.distance_to(rod->get_bait_area()->get_global_position() + Vector2(0.0, 3.0)), 0.25)
        << "it stops three pixels below the bait";
    EXPECT_LE(fish->get_global_position().distance_to(fish->chase_position), Fish::kBiteBackMax + 1e-9);
    until_struggling(fish);
    EXPECT_EQ(cues.plays_of("ui/alert.wav"), 1) << "the struggle sounds the alert";
    for (const char* sound : {"player/fishing_cast.wav", "player/bobber_splash.wav", "player/fish_bite.wav",
                              "player/fish_fight.wav"}) {
        EXPECT_GE(cues.plays_of(sound), 1) << sound;
    }
    EXPECT_EQ(rod->get_animation_player()->get_current_animation(), "splash_fish");
    // The running timer is the window for the pull, so the pull below comes in time.
    EXPECT_FALSE(fish->get_caught_timer()->is_stopped());

    const double stamina = stats->get_stamina();
    pull();
    // The catch is counted, paid for and put in the backpack at the press itself, before the
    // pulling animation has run.
    EXPECT_EQ(state(), "FishingPullWin");
    EXPECT_EQ(story->fish_caught(), 1);
    EXPECT_DOUBLE_EQ(story->fishing_exp, PlayerFishingRod::kFishingExp);
    EXPECT_EQ(story->fish_cought_ids(), std::vector<std::string>{kFishId});
    EXPECT_EQ(player->get_inventory()->get_item_count(kFishId), 1);
    EXPECT_LT(stats->get_stamina(), stamina);
    // The stamina may fall by less than the full cost but not by more, so the test sets bounds
    // instead of an exact value.
    EXPECT_GE(stats->get_stamina(), stamina - GameUtils::FISHING_STAMINA_COST);
    EXPECT_TRUE(fish->get_caught_timer()->is_stopped());
    EXPECT_FALSE(fish->get_pulled_timer()->is_stopped());

    EXPECT_EQ(cues.plays_of("player/reel.wav"), 1) << "the line is reeled in";
    pull();
    EXPECT_EQ(story->fish_caught(), 1) << "a second pull while the first runs does nothing";
    // Taken while the landed fish still exists; its timer removes it during the next two seconds,
    // and the raw pointer must not be used after that.
    WeakRef<Fish> alive(fish);
    seconds(2.0);
    EXPECT_FALSE(alive.get()) << "the landed shadow goes";
    EXPECT_FALSE(player->in_fishing);
    EXPECT_FALSE(rod->is_visible());
    EXPECT_FALSE(rod->is_pulling);
}

// A nibbling fish is baited but not yet pulling, so the pull comes too soon. The animation is the
// same as for an empty hook, and the puzzled emote follows once the failed pull has run its time.
TEST_F(FishingTest, PullingWhileTheFishBitesScaresItOffAndPuzzlesThePlayer) {
    cast();
    Fish* fish = fish_at({0.0, 10.0});
    WeakRef<Fish> alive(fish);
    for (int i = 0; i < 240 && !fish->is_baited(); ++i) frame();
    ASSERT_TRUE(fish->is_baited());
    pull();
    EXPECT_EQ(state(), "FishingPullEmpty");
    EXPECT_EQ(story->fish_caught(), 0);
    seconds(PlayerFishingRod::kFailedSeconds + 0.05);
    EXPECT_TRUE(player->get_emotes()->active);
    EXPECT_EQ(player->get_emotes()->get_emote(), PlayerEmotesController::PUZZLED);
    EXPECT_FALSE(alive.get()) << "the fish leaves with the bobber";
}

// Both pulls end in the same FishingPullEmpty state. What tells them apart is the emote, which
// depends on whether a fish left the bait shortly before.
TEST_F(FishingTest, APullJustAfterTheWindowWasMissedIsEarlyAndOneWithNoFishIsEmpty) {
    cast();
    Fish* fish = fish_at({0.0, 10.0});
    WeakRef<Fish> alive(fish);
    until_struggling(fish);
    for (int i = 0; i < 120 && alive.get(); ++i) frame();
    ASSERT_FALSE(alive.get()) << "the missed window despawns it";
    // While this timer runs, a pull counts as just missed.
    EXPECT_FALSE(rod->get_bait_area()->get_fish_despawned_timer()->is_stopped());
    pull();
    EXPECT_EQ(state(), "FishingPullEmpty");
    seconds(PlayerFishingRod::kFailedSeconds + 0.05);
    EXPECT_EQ(player->get_emotes()->get_emote(), PlayerEmotesController::PUZZLED) << "early, not empty";

    // The emote of the first pull is hidden, or the last check would find it still active.
    player->get_emotes()->ui_hide();
    seconds(1.0);
    cast();
    // Waits longer than the despawn timer lasts, so the earlier fish can no longer make this pull
    // count as early.
    seconds(PlayerFishingBaitArea::kFishDespawnedSeconds + 0.1);
    pull();
    EXPECT_EQ(state(), "FishingPullEmpty");
    seconds(PlayerFishingRod::kFailedSeconds + 0.05);
    EXPECT_FALSE(player->get_emotes()->active) << "an empty pull puzzles nobody";
}

TEST_F(FishingTest, AnotherFishLeavingTheBaitKeepsTheOneOnTheLine) {
    cast();
    Fish* first = fish_at({0.0, 10.0});
    frames(3);
    ASSERT_EQ(rod->get_bait_area()->get_current_area(), first->get_vision_area());
    Fish* second = fish_at({6.0, 6.0}, "Tv5s9");
    frames(3);
    // Makes sure the second fish really is in the bait area; otherwise its leaving would test
    // nothing. The bait area keeps one current fish, and the exit of another must not clear it.
    ASSERT_TRUE(rod->get_bait_area()->overlaps_area(second->get_vision_area()));
    second->despawn(Fish::kQuickDespawn);
    seconds(0.5);
    EXPECT_EQ(rod->get_bait_area()->get_current_area(), first->get_vision_area());
    until_struggling(first);
    pull();
    EXPECT_EQ(state(), "FishingPullWin");
    EXPECT_EQ(story->fish_caught(), 1);
}

TEST_F(FishingTest, AFishCaughtWithAFullBackpackIsDroppedAndStillCounts) {
    Inventory* pack = player->get_inventory();
    // One slot, filled with a different item, leaves no room for the catch.
    pack->set_size(1);
    ASSERT_TRUE(pack->add_item("Tv5s9", 1));
    cast();
    Fish* fish = fish_at({0.0, 10.0});
    until_struggling(fish);
    pull();
    EXPECT_EQ(story->fish_caught(), 1);
    EXPECT_EQ(pack->get_item_count(kFishId), 0);
    const auto dropped = items->get_children();
    // Other kinds of node may be among the children, so the cast filters out whatever is not a
    // pickable object before its id is read.
    const bool found = std::any_of(dropped.begin(), dropped.end(), [](Node* n) {
        const auto* p = dynamic_cast<PickableObject*>(n);
        return p && p->item_id == kFishId;
    });
    EXPECT_TRUE(found) << "dropped next to the player";
}

// Needs no level, because catch_window() is called without a fish. The rows for tiers 1 to 5 fit
// 0.65 - 0.05 * tier + 0.025 * level: tier 3 at level 5 gives 0.65 - 0.15 + 0.125 = 0.625. Tier 0
// stands apart, with 0.6 even at level 3.
TEST(FishCatchWindow, ByTierAndFishingLevel) {
    struct Case {
        int tier;
        double level;
        double window;
    };
    for (const Case& c : {Case{0, 3.0, 0.6}, Case{1, 0.0, 0.6}, Case{5, 0.0, 0.4}, Case{3, 5.0, 0.625},
                          Case{2, 2.5, 0.6125}}) {
        EXPECT_NEAR(Fish::catch_window(c.tier, c.level), c.window, 1e-12) << "tier " << c.tier << " level " << c.level;
    }
}

TEST_F(FishingTest, AWanderingFishLivesItsLifetimeAndAChasedBaitGoingAwayMakesItLeave) {
    cast();
    auto short_lived = std::make_unique<Fish>();
    // Equal limits take the chance out of the lifetime: exactly one second. The place 200 px to
    // the side keeps this fish away from the bait, so it wanders until its time is up.
    short_lived->min_lifetime = 1.0;
    short_lived->max_lifetime = 1.0;
    short_lived->set_position(rod->get_aim() + Vector2{200.0, 0.0});
    WeakRef<Fish> idle_alive(level->add_child(std::move(short_lived)));
    Fish* chaser = fish_at({0.0, 14.0});
    WeakRef<Fish> chaser_alive(chaser);
    frames(3);
    ASSERT_TRUE(chaser->is_chasing());
    // Takes the bait out directly, without input or a pull by the player, so the chaser loses its
    // target in the middle of the chase.
    rod->pulled();
    seconds(0.5);
    EXPECT_FALSE(chaser_alive.get()) << "the bait left while it chased";
    EXPECT_TRUE(idle_alive.get());
    // Together with the half second above and the three frames before it, this passes one second
    // of life plus the fade by about 0.15 s.
    seconds(Fish::kLifeDespawn + 0.6);
    EXPECT_FALSE(idle_alive.get()) << "its lifetime ran out, and it faded in a second";
}

}  // namespace
}  // namespace qm::test
