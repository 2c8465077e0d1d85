/*
 * Places real bushes in the wild object fixture and drives them through their root's signals (hoe
 * stroke, axe stroke, interact) and through advance_cycle for the nights. Toughness, the berry
 * flag and the stamina cost change as soon as a signal is emitted. Fallen berries, freed roots and
 * sprite frames follow the animation clips, so the tests let time run before checking them.
 */
#include "Objects/BushController.h"

#include <gtest/gtest.h>

#include "Utils/ItemIds.h"
#include "WildObjectFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

constexpr const char* kBlackberryBush = "4oCj_";  // berries back after 3 nights
constexpr const char* kBlackberry = "Q4meV";
// Seconds to wait so that a running pick, hit or destroy clip has ended and its drops lie on the
// ground.
constexpr double kClipsOver = 1.5;

class BushControllerTest : public WildObjectFixture {
protected:
    void SetUp() override {
        WildObjectFixture::SetUp();
        BushController::register_scene();
    }
    // Runs one frame after placing, so the bush has settled before a test reads it. The default
    // kind starts ripe with toughness 6.
    BushController* bush_at(const Vector2i& cell, const std::string& id = kBlackberryBush) {
        BushController* b = place<BushController>(BushController::kSceneName, cell, {{"bush_id", id}});
        frames(1);
        return b;
    }
};

TEST_F(BushControllerTest, HoeAndAxeDamageFollowTheForagingLevel) {
    // The rows follow max(1, (level + 1) / 2) for the hoe and max(2, level + 1) for the axe, in
    // whole numbers: level 4 gives 2 and 5.
    const struct {
        int level;
        int hoe;
        int axe;
    } cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 1, 3}, {3, 2, 4}, {4, 2, 5}, {5, 3, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("foraging level " + std::to_string(c.level));
        set_foraging_level(c.level);
        BushController* hoed = bush_at({0, 0});
        BushController* cut = bush_at({1, 0});
        // The fixture sums stamina over the whole test, so it is zeroed for each level: 1 for the
        // hoe, then 2 more for the axe make 3, whatever the damage.
        stamina = 0.0;
        hoed->get_root()->player_hoe_ground.emit();
        EXPECT_EQ(hoed->toughness, 6 - c.hoe);
        EXPECT_EQ(stamina, 1.0);
        cut->get_root()->player_swing_axe.emit();
        EXPECT_EQ(cut->toughness, 6 - c.axe);
        EXPECT_EQ(stamina, 3.0);
        // The next level plants on the same two cells, so both bushes go now instead of waiting
        // for a clip.
        hoed->get_root()->free();
        cut->get_root()->free();
    }
}

TEST_F(BushControllerTest, HoeingARipeBushKnocksTheBerriesOffAndTheSixthHitFellsIt) {
    BushController* b = bush_at({2, 2});
    // The felled bush frees itself, so a weak reference is needed to see it go; b must not be used
    // after that.
    WeakRef<Node> root(b->get_root());
    EXPECT_TRUE(b->get_root()->interactable) << "ripe: picked by hand";
    const double exp_before = story->foraging_exp;
    b->get_root()->player_hoe_ground.emit();
    EXPECT_EQ(b->toughness, 5);
    EXPECT_EQ(stamina, 1.0);
    EXPECT_FALSE(b->harvestable_fruits);
    seconds(kClipsOver);
    EXPECT_EQ(drops()[kBlackberry], 3);
    EXPECT_FALSE(b->get_root()->interactable) << "bare now: nothing to pick";
    // Hits 2 to 6 take toughness from 5 to 0. No time passes between them, so b is still alive for
    // the check below.
    for (int hit = 2; hit <= 6; ++hit) b->get_root()->player_hoe_ground.emit();
    EXPECT_TRUE(b->destroyed);
    seconds(kClipsOver);
    EXPECT_FALSE(root);
    EXPECT_EQ(sand->get_cell({2, 2}), 1);
    // The at() calls below throw on a missing id, so an item that never dropped cannot pass as a
    // zero count.
    const std::map<std::string, int> got = drops();
    EXPECT_EQ(got.at(ItemIds::wood_id), 1);
    EXPECT_EQ(got.at(ItemIds::fiber_id), 3);
    EXPECT_EQ(story->trees_destroyed(), 0) << "bushes are not counted";
    EXPECT_NEAR(story->foraging_exp - exp_before, 0.15 + 0.5, 1e-9);
    EXPECT_EQ(stamina, 6.0);
}

TEST_F(BushControllerTest, PickedByHandExactlyWhileRipeAndBerriesComeBackAfterTheirNights) {
    BushController* b = bush_at({0, 0});
    b->get_root()->interact.emit();
    seconds(kClipsOver);
    EXPECT_EQ(drops()[kBlackberry], 3);
    EXPECT_EQ(stamina, 0.0) << "picking by hand is free";
    b->get_root()->interact.emit();
    seconds(kClipsOver);
    EXPECT_EQ(drops()[kBlackberry], 3) << "nothing hangs: nothing happens";
    EXPECT_EQ(b->toughness, 6);
    // Set by hand, so that the return to 6 can only come from the nights.
    b->toughness = 2;
    b->advance_cycle();
    b->advance_cycle();
    EXPECT_FALSE(b->harvestable_fruits);
    EXPECT_EQ(b->toughness, 6) << "toughness back every night";
    b->advance_cycle();
    EXPECT_TRUE(b->harvestable_fruits);
    EXPECT_TRUE(b->get_root()->interactable);
    seconds(kClipsOver);
    EXPECT_EQ(b->get_sway_sprite()->get_frame(), BushController::kRipeFrame);
}

TEST_F(BushControllerTest, TheBareBushNeverRipensAndAnUnknownOneIgnoresTheNight) {
    BushController* bare = bush_at({0, 0}, ItemIds::bare_bush_id);
    EXPECT_FALSE(bare->harvestable_fruits);
    EXPECT_FALSE(bare->get_root()->interactable);
    bare->toughness = 1;
    // Ten nights are well past the three a blackberry bush needs.
    for (int night = 0; night < 10; ++night) bare->advance_cycle();
    EXPECT_FALSE(bare->harvestable_fruits);
    EXPECT_EQ(bare->toughness, 6);

    BushController* unknown = bush_at({1, 0}, "nokind");
    unknown->toughness = 1;
    unknown->advance_cycle();
    // For an unknown kind the whole nightly step is skipped, so even toughness is not restored.
    EXPECT_EQ(unknown->toughness, 1);
    EXPECT_FALSE(unknown->get_root()->interactable);

    BushController* empty = bush_at({2, 0}, "");
    EXPECT_FALSE(empty->harvestable_fruits);
    EXPECT_FALSE(empty->get_root()->interactable);
}

TEST_F(BushControllerTest, HitsWhileItFallsStillCostButChangeNothing) {
    // At level 5 one axe blow does 6 damage and fells a fresh bush.
    set_foraging_level(5);
    BushController* b = bush_at({0, 0});
    b->get_root()->interact.emit();
    // The felling blow lands while the berries are still falling: they land all the same.
    b->get_root()->player_swing_axe.emit();
    ASSERT_TRUE(b->destroyed);
    // No time has run since the pick, so the felling blow itself must have released the berries.
    EXPECT_EQ(drops()[kBlackberry], 3);
    stamina = 0.0;
    b->get_root()->player_swing_axe.emit();
    b->get_root()->player_hoe_ground.emit();
    // Axe 2 plus hoe 1: a falling bush still charges for strokes.
    EXPECT_EQ(stamina, 3.0);
    EXPECT_EQ(b->get_animation_player()->get_current_animation(), "destroy");
    seconds(kClipsOver);
    // One wood only: the late strokes did not fell the bush a second time.
    EXPECT_EQ(drops()[ItemIds::wood_id], 1);
}

}  // namespace
}  // namespace qm::test
