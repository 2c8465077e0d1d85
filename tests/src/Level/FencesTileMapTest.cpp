/*
 * Swings the player's axe by emitting its signal with a cell, then reads the effect back from the
 * fence map, the splinter particles and the stamina costs collected through GameUtils. The costs
 * double as the hit counter: a swing that finds no fence leaves the list as it was.
 */
#include "Level/FencesTileMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "Actor/Player.h"
#include "LevelFixture.h"
#include "engine/render/CPUParticles2D.h"

namespace qm::test {
namespace {

class FencesTileMapTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        level = add_level();
        fences = level->fences_map();
        utils->stamina_action.connect([this](double cost) { costs.push_back(cost); });
    }
    LevelGenerator* level = nullptr;
    FencesTileMap* fences = nullptr;
    std::vector<double> costs;
};

TEST_F(FencesTileMapTest, ASwingAtNoFenceCostsNothing) {
    fences->set_cell(2, 2, FencesTileMap::kFence);
    // The fence stands one cell to the left of the swing, so a hit needs the exact cell and a
    // neighbour does not count.
    level->player()->swing_axe.emit({3, 2});
    EXPECT_TRUE(costs.empty());
    EXPECT_EQ(fences->get_cell(2, 2), FencesTileMap::kFence);
    EXPECT_FALSE(fences->get_crush_particles()->is_emitting());
}

TEST_F(FencesTileMapTest, TheAxeCutsAFenceForStaminaWithSplintersAndTheRailsRejoin) {
    for (int x = 0; x <= 2; ++x) fences->set_cell(x, -1, FencesTileMap::kFence);
    fences->update_bitmask_region();
    // The rails must be joined first, or the zero borders checked after the cut would prove
    // nothing.
    ASSERT_NE(fences->get_cell_bitmask({0, -1}) & NEIGHBOUR_E, 0);
    level->player()->swing_axe.emit({1, -1});
    EXPECT_EQ(costs, std::vector<double>{GameUtils::AXE_STAMINA_COST});
    EXPECT_EQ(fences->get_cell(1, -1), TileMap::INVALID_CELL);
    // The neighbours' borders no longer reach into the cut cell.
    EXPECT_EQ(fences->get_cell_bitmask({0, -1}) & NEIGHBOUR_E, 0);
    EXPECT_EQ(fences->get_cell_bitmask({2, -1}) & NEIGHBOUR_W, 0);
    // The centre of the cut cell: 1 * 16 + 8 = 24 and -1 * 16 + 8 = -8.
    EXPECT_EQ(fences->get_crush_particles()->get_position(), Vector2(24, -8));
    EXPECT_TRUE(fences->get_crush_particles()->is_emitting());
    // No item for a generated fence.
    EXPECT_EQ(level->object_container()->get_child_count(), 0u);
    // A second swing there finds nothing.
    level->player()->swing_axe.emit({1, -1});
    EXPECT_EQ(costs.size(), 1u);
}

}  // namespace
}  // namespace qm::test
