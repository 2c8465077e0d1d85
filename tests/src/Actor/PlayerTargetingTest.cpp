/*
 * Checks which cell the player's tool is aimed at and which cells a widened hoe or watering hit
 * adds. The target comes from the facing and the tool's reach, is overridden by a nearby mouse or
 * the right stick, and is written to utils->target_cell as frames pass, so the tests set their
 * input, advance a frame and then read it. The second half calls PlayerImprovedAction directly and
 * records the cells it sends out through the player's hoe_ground and water_ground signals.
 */
#include "Actor/PlayerTargeting.h"

#include <gtest/gtest.h>

#include "Actor/PlayerImprovedAction.h"
#include "PlayerFixture.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using PlayerTargetingTest = PlayerFixture;

TEST_F(PlayerTargetingTest, FacingAndTheToolsRangePickTheCellAhead) {
    struct Case {
        Vector2 facing;
        int tool;
        Vector2 cell;
    };
    // From the middle of cell (0, 0): tools reach the next cell, the rod two cells ahead.
    const Case cases[] = {
        {{0, 1}, ToolMenu::HOE, {0, 1}},          {{0, -1}, ToolMenu::HOE, {0, -1}},
        {{-1, 0}, ToolMenu::kHand, {-1, 0}},      {{1, 0}, ToolMenu::AXE, {1, 0}},
        {{0, 1}, ToolMenu::FISHING_ROD, {0, 2}},  {{1, 0}, ToolMenu::FISHING_ROD, {2, 0}},
    };
    // The cases run on one player, so each sets both tool and facing and leaves nothing over from
    // the case before.
    for (const Case& c : cases) {
        choose(c.tool);
        player->update_blend_position(c.facing);
        frame();
        EXPECT_EQ(utils->target_cell, c.cell) << c.facing.to_string() << " tool " << c.tool;
    }
}

TEST_F(PlayerTargetingTest, TheMouseNearThePlayerAimsButNotOnAGamepad) {
    choose(ToolMenu::HOE);
    // Three cells to the right, inside the radius: the farthest cell in range toward it.
    mouse_at({8.0 + 48.0, 8.0});
    // The mouse is in cell (3, 0) but the hoe reaches one cell, so the target stops at (1, 0).
    EXPECT_EQ(utils->target_cell, Vector2(1, 0));
    // One cell away: the mouse cell itself.
    mouse_at({8.0 - 16.0, 8.0 + 16.0});
    // The pixel (-8, 24) is cell (-1, 1): negative positions round down, not toward zero.
    EXPECT_EQ(utils->target_cell, Vector2(-1, 1));
    // Beyond the radius the facing counts again.
    mouse_at({8.0 + GameUtils::kMouseRadiusDesktop + 20.0, 8.0});
    // The player still faces down, so the facing gives (0, 1).
    EXPECT_EQ(utils->target_cell, Vector2(0, 1));
    mouse_at({8.0 - 16.0, 8.0});
    EXPECT_EQ(utils->target_cell, Vector2(-1, 0));
    // The mouse stays over (-1, 0), so only the switch to a gamepad can change the target.
    utils->is_controller = true;
    frame();
    EXPECT_EQ(utils->target_cell, Vector2(0, 1)) << "on a gamepad the mouse is ignored";
}

TEST_F(PlayerTargetingTest, TheRightStickMovesTheRodsTargetAndACutsceneFreezesIt) {
    choose(ToolMenu::FISHING_ROD);
    frame();
    EXPECT_EQ(utils->target_cell, Vector2(0, 2));
    Input::get().action_press("ui_aright", 0.8);
    frame();
    EXPECT_EQ(utils->target_cell, Vector2(1, 2)) << "one tile right of the rod's cell";
    Input::get().action_release("ui_aright");
    // One frame with the stick released brings the target back to (0, 2) before the cutscene
    // freezes it.
    frame();
    story->cutscene = true;
    player->update_blend_position({0.0, -1.0});
    frames(2);
    EXPECT_EQ(utils->target_cell, Vector2(0, 2)) << "frozen during a cutscene";
    story->cutscene = false;
    frame();
    // The facing changed during the cutscene takes effect on the first frame after it: two cells
    // up.
    EXPECT_EQ(utils->target_cell, Vector2(0, -2));
}

TEST_F(PlayerTargetingTest, TheMarkerAndPinMoveIntoTheLevelAndFollowTheCell) {
    PlayerTargeting* targeting = player->get_targeting();
    Sprite* marker = targeting->get_visual();
    Sprite* pin = targeting->get_pin();
    EXPECT_EQ(marker->get_parent(), items) << "they sort with the world objects";
    EXPECT_EQ(pin->get_parent(), items);
    player->update_blend_position({1.0, 0.0});
    seconds(0.3);
    // The centre of cell (1, 0) is (24, 8); taking off half a 16-pixel tile gives y = 0. The wait
    // lets the marker finish its move.
    EXPECT_EQ(marker->get_position(), Vector2(24.0, 0.0)) << "over the centre of (1, 0), raised half a tile";
    EXPECT_EQ(pin->get_position(), Vector2(24.0, 9.0));
    // A menu other than the backpack fades them out.
    utils->set_menu_active("Tool");
    seconds(0.4);
    EXPECT_EQ(marker->get_modulate().a, 0.0);
    utils->set_menu_active("");
    seconds(0.4);
    EXPECT_EQ(marker->get_modulate().a, 1.0);
}

class ImprovedActionTest : public PlayerFixture {
protected:
    // The farming level as of this morning.
    void set_level(int level) {
        // Level n is reached here with n * (n + 1) factors of experience, so 2 for level 1 and 30
        // for level 5. The capture has to follow, because the level in use is the one from the
        // last capture.
        story->farming_exp = story->exp_factor() * level * (level + 1);
        story->capture_day_exp();
    }
    // The cells one widened hit on (5, 5) adds, in order.
    std::vector<std::string> block(int level, Vector2 facing, bool water = false);
};

// Returns the extra cells as text in the order they were sent; the main cell (5, 5) is not among
// them. Both signals are connected with the player as target and cut again before returning, since
// the handler writes to a local list and would otherwise outlive it.
std::vector<std::string> ImprovedActionTest::block(int level, Vector2 facing, bool water) {
    std::vector<std::string> cells;
    auto note = [&](Vector2 c) { cells.push_back(c.to_string()); };
    player->hoe_ground.connect(player, note);
    player->water_ground.connect(player, note);
    set_level(level);
    PlayerImprovedAction* improved = player->get_improved_action();
    improved->active = true;
    if (water) {
        improved->water({5, 5}, facing);
    } else {
        improved->hoe({5, 5}, facing);
    }
    improved->active = false;
    player->hoe_ground.disconnect_target(player);
    player->water_ground.disconnect_target(player);
    return cells;
}

// The order for a facing is ahead, one side, the diagonal between them, then the other side and
// its diagonal; level 5 adds the row two cells ahead. The facing (0.7, 0.7) rounds to (1, 1), so
// ahead becomes (6, 6) and the second side cell (7, 6).
TEST_F(ImprovedActionTest, BlocksGrowWithTheFarmingLevelFourFacingsAndADiagonal) {
    using V = std::vector<std::string>;
    EXPECT_EQ(block(0, {1, 0}), V{});
    EXPECT_EQ(block(1, {1, 0}), (V{"(6, 5)"}));
    EXPECT_EQ(block(2, {1, 0}), (V{"(6, 5)", "(5, 6)"}));
    EXPECT_EQ(block(3, {1, 0}), (V{"(6, 5)", "(5, 6)", "(6, 6)"}));
    EXPECT_EQ(block(4, {1, 0}), (V{"(6, 5)", "(5, 6)", "(6, 6)", "(5, 4)", "(6, 4)"}));
    EXPECT_EQ(block(5, {0, -1}, true),
              (V{"(5, 4)", "(6, 5)", "(6, 4)", "(4, 5)", "(4, 4)", "(4, 3)", "(6, 3)", "(5, 3)"}))
        << "the 3 x 3 block from (4, 3) to (6, 5) with the main cell";
    EXPECT_EQ(block(3, {-1, 0}), (V{"(4, 5)", "(5, 6)", "(4, 6)"}));
    EXPECT_EQ(block(3, {0, 1}), (V{"(5, 6)", "(6, 5)", "(6, 6)"}));
    // A diagonal facing rounds to a diagonal.
    EXPECT_EQ(block(3, {0.7, 0.7}), (V{"(6, 6)", "(6, 5)", "(7, 6)"}));
    EXPECT_FALSE(player->stamina_locked) << "cleared after every widened hit";
}

TEST_F(ImprovedActionTest, OnlyTheCellsUpToLevelThreeCostStaminaAndTodaysExperienceWaits) {
    set_level(5);
    // The sand pays for each cell it tills.
    player->hoe_ground.connect([this](Vector2) { utils->stamina_action.emit(GameUtils::HOE_STAMINA_COST); });
    PlayerImprovedAction* improved = player->get_improved_action();
    improved->active = true;
    improved->hoe({5, 5}, {0, -1});
    // Level 5 adds eight cells and each one asks for the hoe cost, but only the three that level 3
    // already gives are charged; the other five are free.
    EXPECT_DOUBLE_EQ(stats->get_stamina(), Player::kMaxStamina - 3.0);
    // Experience gained today widens nothing until the next morning.
    story->farming_exp = story->exp_factor() * 30.0;
    EXPECT_EQ(story->get_farming_level(), 5);
    // Here the captured level and the experience differ: the total is raised to 30 factors, enough
    // for level 5, yet the level stays at 1 until the next capture.
    set_level(1);
    story->farming_exp = story->exp_factor() * 30.0;
    EXPECT_EQ(story->get_farming_level(), 1);
}

}  // namespace
}  // namespace qm::test
