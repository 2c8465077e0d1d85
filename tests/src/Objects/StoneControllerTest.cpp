/*
 * Follows stones from their scene table through hitting, picking, hoeing and the nightly reset.
 * The tests emit the signals of the stone's root object as the player's tools would, then read the
 * effects: pickups on the ground, mining experience, stamina and the count of destroyed rocks. The
 * rules for clay and for scattered stones are also checked as plain functions, with draws and
 * levels given by hand. A stone that breaks or is taken is freed a little later, so tests that
 * wait for this watch it through a weak reference.
 */
#include "Objects/StoneController.h"

#include <gtest/gtest.h>

#include "Effects/Smoke.h"
#include "Utils/ItemIds.h"
#include "WildObjectFixture.h"
#include "engine/physics/CollisionShape.h"

namespace qm::test {
namespace {

class StoneControllerTest : public WildObjectFixture {
protected:
    void SetUp() override {
        WildObjectFixture::SetUp();
        StoneController::register_scenes();
    }
    // Places stone scene `n` and runs one frame before handing it out. Stones that stand at the
    // same time are given different cells.
    StoneController* stone(int n, const Vector2i& cell = {0, 0}) {
        StoneController* s = place<StoneController>(StoneController::scene_name(n), cell);
        frames(1);
        return s;
    }
    // An item that was never dropped counts as 0.
    static int count(const std::map<std::string, int>& got, const char* id) {
        const auto it = got.find(id);
        return it == got.end() ? 0 : it->second;
    }
    // Looks at direct children only, so it finds the puffs attached to the stone itself.
    int smokes(const StoneController* s) const {
        int n = 0;
        for (const Node* child : s->get_children()) n += dynamic_cast<const Smoke*>(child) ? 1 : 0;
        return n;
    }
};

// Stones 1 to 4 are small: one hit, nothing scattered, and the hand can take them. Stones 5 to 9
// need six hits and scatter five; of these, 5 to 7 crush as BIG and 8 and 9 as EXTRA_BIG.
TEST_F(StoneControllerTest, TheNineScenesFollowTheirTable) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("Stone" + std::to_string(n));
        StoneController* s = stone(n, {n, 0});
        const bool small = n <= 4;
        EXPECT_EQ(s->get_parent()->is_in_group("Stone"), true);
        EXPECT_EQ(s->toughness, small ? 1 : 6);
        EXPECT_EQ(s->max_resources, 3);
        EXPECT_EQ(s->splash_amount, small ? 0 : 5);
        const auto* root = static_cast<const GenericObject*>(s->get_parent());
        EXPECT_EQ(root->interactable, small);
        EXPECT_EQ(root->destructable, small);
        const StoneController::CrushTypes expected = small ? StoneController::CrushTypes::DEFAULT
                                                     : n <= 7 ? StoneController::CrushTypes::BIG
                                                              : StoneController::CrushTypes::EXTRA_BIG;
        EXPECT_EQ(s->crush_type, expected);
    }
}

// The limit is 10 + 5 x level, and a draw below it gives clay. Level 2.4 gives 10 + 12 = 22, so 21
// is the last draw that counts; at level 0 it is 9, at level 5 it is 34. The level is not rounded
// down first, which would give 20.
TEST_F(StoneControllerTest, ClayComesBelowTenPercentPlusFivePerFractionalLevel) {
    const struct {
        double level;
        int last_clay_draw;
    } cases[] = {{0.0, 9}, {2.4, 21}, {5.0, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(StoneController::clay_drawn(c.last_clay_draw, c.level));
        EXPECT_FALSE(StoneController::clay_drawn(c.last_clay_draw + 1, c.level));
        EXPECT_TRUE(StoneController::clay_drawn(0, c.level));
    }
    // Over many rolls at level 0 about one in ten gives clay.
    StoneController* s = stone(5);
    // A fixed seed keeps the rolls the same from run to run.
    Random random(99);
    for (int i = 0; i < 2000; ++i) s->rand_drop_clay(items, 0.0, {0, 0}, true, random);
    // 2000 rolls at one in ten give 200 on average with a standard deviation of about 13, so 45
    // leaves more than three deviations of room.
    EXPECT_NEAR(count(drops(), ItemIds::clay_id), 200, 45);
    for (const PickableObject* p : pickups()) {
        EXPECT_GE(p->get_position().x, -10.0);
        EXPECT_LE(p->get_position().x, 10.0);
        EXPECT_GE(p->get_position().y, 0.0);
        EXPECT_LE(p->get_position().y, 10.0);
        EXPECT_TRUE(p->dropped_vertical);
    }
}

// Amounts below five ignore the level. From five on they grow by a fifth per level, with the
// fraction dropped: 5 at level 2.5 is 5 x 1.5 = 7.5, so 7 stones, and 10 at level 5 doubles to 20.
TEST_F(StoneControllerTest, ScatteredStonesGrowWithTheLevelOnlyFromFive) {
    const struct {
        int splash;
        double level;
        int stones;
    } cases[] = {{4, 0.0, 4}, {4, 5.0, 4}, {5, 0.0, 5}, {5, 2.5, 7}, {10, 2.5, 15}, {10, 5.0, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(StoneController::splash_count(c.splash, c.level), c.stones) << c.splash << " at " << c.level;
    }
    // In play: the experience counts the stones before the raise.
    set_mining_level(2.5);
    StoneController* s = stone(1);
    // Scene 1 scatters nothing by itself, so the amount is set by hand to reach the growing range.
    s->splash_amount = 10;
    s->max_resources = 1;
    const double before = story->mining_exp;
    s->splash_stone();
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 15);
    EXPECT_EQ(count(drops(), ItemIds::clay_id), 0) << "max_resources 1: never clay";
    // 10 stones x 3 = 30; counting the 15 that actually fell would give 45.
    EXPECT_NEAR(story->mining_exp - before, 30.0, 1e-9);
}

// Stone 8 takes six hits and has an allowance of three. Hits 1 to 3 give a stone each, hits 4 and
// 5 none, and the sixth scatters five more.
TEST_F(StoneControllerTest, TheBoulderOfTheWorkedExampleGivesThreeStonesThenBurstsOnTheSixthHit) {
    StoneController* s = stone(8, {3, 3});
    auto* root = static_cast<GenericObject*>(s->get_parent());
    // Tells later whether the node has been freed, which the raw pointer cannot.
    WeakRef<Node> alive(root);
    const double exp_before = story->mining_exp;
    for (int hit = 1; hit <= 5; ++hit) {
        root->player_swing_pickaxe.emit();
        EXPECT_EQ(count(drops(), ItemIds::stone_id), std::min(hit, 3)) << "hit " << hit;
        EXPECT_EQ(s->resources, std::min(hit, 3));
    }
    EXPECT_FALSE(s->crushed);
    EXPECT_EQ(smokes(s), 5) << "a puff a chipping hit";
    // Five hits at 2 stamina each, including the two that gave no stone.
    EXPECT_EQ(stamina, 10.0) << "hits past the day's three still cost";
    root->player_swing_pickaxe.emit();
    EXPECT_TRUE(s->crushed);
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 3 + 5);
    // The five scattered stones account for 15 at 3 each, as in the splash test; the remaining
    // 0.75 comes on top.
    EXPECT_NEAR(story->mining_exp - exp_before, 15.75, 1e-9);
    EXPECT_EQ(story->rocks_destroyed(), 1);
    EXPECT_EQ(stamina, 12.0);
    // The collision shape is checked a frame after the burst, not in the same step.
    frames(1);
    EXPECT_TRUE(root->get_node_as<CollisionShape>("CollisionShape")->is_disabled()) << "walked through while it fades";

    // Crushed: the pickaxe is ignored for free and nothing can take it again.
    root->player_swing_pickaxe.emit();
    EXPECT_EQ(stamina, 12.0);
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 8);
    // Once the crush time is over the node is gone, so neither `root` nor `s` may be used below
    // this wait.
    seconds(s->crush_duration + 0.1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(sand->get_cell({3, 3}), 1);
}

// This scene scatters nothing, so the one stone comes from the hit itself. The signals of hand and
// hoe are sent while the stone is still fading, and must not give a second one.
TEST_F(StoneControllerTest, ASmallStoneBreaksAtOneHitAndCannotThenBePickedUpAgain) {
    set_mining_level(3);
    StoneController* s = stone(2, {1, 1});
    auto* root = static_cast<GenericObject*>(s->get_parent());
    root->player_swing_pickaxe.emit();
    ASSERT_TRUE(s->crushed);
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 1);
    EXPECT_FALSE(root->destructable) << "going: the hand and the hoe leave it alone";
    root->interact.emit();
    root->player_hoe_ground.emit();
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 1);
    EXPECT_EQ(story->rocks_destroyed(), 1);
}

TEST_F(StoneControllerTest, PickedByHandOrHoedOffItGivesOneStoneAndNoExperience) {
    for (const bool by_hand : {true, false}) {
        SCOPED_TRACE(by_hand ? "by hand" : "by hoe");
        // Clears the ground, so each round expects exactly one stone.
        clear_drops();
        StoneController* s = stone(3, {by_hand ? 0 : 1, 2});
        auto* root = static_cast<GenericObject*>(s->get_parent());
        WeakRef<Node> alive(root);
        const double exp_before = story->mining_exp;
        if (by_hand) {
            root->interact.emit();
        } else {
            root->player_hoe_ground.emit();
        }
        EXPECT_EQ(count(drops(), ItemIds::stone_id), 1);
        EXPECT_EQ(story->mining_exp, exp_before);
        EXPECT_EQ(story->rocks_destroyed(), 0);
        EXPECT_EQ(stamina, 0.0);
        seconds(1.0);
        EXPECT_FALSE(alive);
    }
    // A boulder is neither picked up nor hoed off.
    StoneController* boulder = stone(9, {4, 4});
    auto* root = static_cast<GenericObject*>(boulder->get_parent());
    root->interact.emit();
    root->player_hoe_ground.emit();
    frames(30);
    EXPECT_FALSE(boulder->crushed);
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 1) << "only the hoed stone's";
}

// Four hits bring the toughness from 6 to 2 and use up the allowance of three. After the night a
// fifth hit yields a fourth stone, which could not happen if only the toughness were restored.
TEST_F(StoneControllerTest, EachNightItIsWholeAgainWithANewAllowance) {
    StoneController* s = stone(6);
    auto* root = static_cast<GenericObject*>(s->get_parent());
    for (int hit = 0; hit < 4; ++hit) root->player_swing_pickaxe.emit();
    ASSERT_EQ(s->toughness, 2);
    s->advance_cycle();
    EXPECT_EQ(s->toughness, 6);
    EXPECT_EQ(s->resources, 0);
    root->player_swing_pickaxe.emit();
    EXPECT_EQ(count(drops(), ItemIds::stone_id), 4);
    EXPECT_TRUE(root->get_meta_dictionary().empty()) << "a stone keeps no metadata";
}

}  // namespace
}  // namespace qm::test
