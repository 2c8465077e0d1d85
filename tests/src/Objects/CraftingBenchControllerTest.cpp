/*
 * Drives the crafting bench from both ends: the interact signal, which starts a dialog or opens
 * the popup, and the produced handler, which turns a finished order into pickups. The handler
 * receives the product, the recipe, the number of pieces and the random source, so tests can call
 * it directly without the menu. Its results are read from the fallen pickups and from the story's
 * craft count and experience.
 */
#include "Objects/CraftingBenchController.h"

#include "../UI/CraftingFixture.h"
#include "engine/core/Random.h"

namespace qm::test {

class CraftingBenchControllerTest : public CraftingFixture {
protected:
    // Gives 0 for an item that did not drop, where indexing the map would need a changeable copy.
    // The map is kept in a local so the iterator stays valid.
    int count_of(const std::string& id) const {
        const auto all = drops();
        const auto it = all.find(id);
        return it == all.end() ? 0 : it->second;
    }
};

TEST_F(CraftingBenchControllerTest, BeforeTheLessonTheBenchTalksInsteadOfOpening) {
    story->crafting_learned = false;
    story->disabled = false;
    bool talked = false;
    story->dialog_start.connect([&talked] { talked = true; });
    root_of(bench)->interact.emit();
    EXPECT_FALSE(popup->is_active());
    // The talk may have been announced, be waiting in the queue or be running already; any of the
    // three shows that the bench spoke.
    EXPECT_TRUE(talked || !story->dialog_queue().empty() || story->current_dialog());
    // With the story off, the bench opens anyway.
    story->disabled = true;
    root_of(bench)->interact.emit();
    EXPECT_TRUE(popup->is_active());
    // Opening the popup also puts the player at the bench's own standing place.
    EXPECT_EQ(player->get_global_position(), bench->get_player_position()->get_global_position());
}

TEST_F(CraftingBenchControllerTest, ProductsFallOnePieceEachAndTheCountersGrow) {
    Random random;
    random.seed(7);
    // The wood recipe gives 4 a batch; multiplier 3 makes 12 pieces.
    bench->_on_CraftsMenu_produced("8c-jn", "cAJZ_", 12, random);
    EXPECT_EQ(count_of("8c-jn"), 12);
    // Counts pieces, not batches: 12 and not 3.
    EXPECT_EQ(story->crafts_done(), 12);
    EXPECT_DOUBLE_EQ(story->crafting_exp, 12.0);
    const Vector2 at = bench->get_drop_point()->get_global_position();
    for (const PickableObject* p : pickups()) {
        EXPECT_EQ(p->count, 1);
        EXPECT_TRUE(p->dropped_vertical);
        EXPECT_DOUBLE_EQ(p->pickup_disabled_time, PickableObject::kCraftedDelay);
        const Vector2 off = p->get_global_position() - at;
        // Dust is scattered over its own range, so products and dust are held to different bounds.
        if (p->item_id == "8c-jn") {
            EXPECT_GE(off.x, CraftingBenchController::kProductSpreadMin.x);
            EXPECT_LE(off.x, CraftingBenchController::kProductSpreadMax.x);
            EXPECT_GE(off.y, CraftingBenchController::kProductSpreadMin.y);
            EXPECT_LE(off.y, CraftingBenchController::kProductSpreadMax.y);
        } else {
            EXPECT_GE(off.x, CraftingBenchController::kDustSpreadMin.x);
            EXPECT_LE(off.x, CraftingBenchController::kDustSpreadMax.x);
        }
    }
    // At most one dust a batch.
    EXPECT_LE(count_of("ks33A"), 3);
}

TEST_F(CraftingBenchControllerTest, EveryBatchRollsForDustOnceAtItsFirstPiece) {
    // A sure chance: the recipe at tier 20 (20 + 95 per cent) gives dust with every batch.
    Value* recipe = singleton<ItemsDb>()->by_id("cAJZ_");
    ASSERT_NE(recipe, nullptr);
    (*recipe)["tier"] = 20;
    Random random;
    bench->_on_CraftsMenu_produced("8c-jn", "cAJZ_", 12, random);
    // Twelve pieces at four a batch are three batches, hence exactly three dust. At 115 per cent
    // no draw can lose, so the random source needs no seed.
    EXPECT_EQ(count_of("ks33A"), 3);
    // Tier 20: experience grows by 1 + 19 x 0.5 a piece.
    EXPECT_DOUBLE_EQ(story->crafting_exp, 12.0 * (1.0 + 19.0 * 0.5));
}

TEST_F(CraftingBenchControllerTest, TheDustChanceGrowsWithTierAndLevel) {
    struct Case {
        int tier;
        double level;
        double chance;
        int draws_that_win;
    };
    // The cases agree with 20 + 5 x (tier - 1) + 5 x level: tier 3 at level 2.5 gives 20 + 10 +
    // 12.5 = 42.5. Whole draws from 0 to 42 lie below that, which makes 43 wins.
    const Case cases[] = {{1, 0.0, 20.0, 20}, {3, 2.5, 42.5, 43}, {2, 5.0, 50.0, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        const double chance = CraftingBenchController::magic_dust_chance(c.tier, c.level);
        EXPECT_DOUBLE_EQ(chance, c.chance);
        int wins = 0;
        for (int draw = 0; draw < 100; ++draw) wins += draw < chance;
        EXPECT_EQ(wins, c.draws_that_win);
    }
}

TEST_F(CraftingBenchControllerTest, WithoutAnItemsContainerThePiecesGoUnderTheBench) {
    // The bench looks the container up by its group, so leaving the group is enough to make it
    // missing.
    items->remove_from_group("LevelItemsContainer");
    Random random;
    bench->_on_CraftsMenu_produced("8c-jn", "cAJZ_", 4, random);
    int under_bench = 0;
    for (Node* child : bench->get_children()) under_bench += dynamic_cast<PickableObject*>(child) != nullptr;
    // One batch of four may bring one dust as well, so four or five pieces are right.
    EXPECT_GE(under_bench, 4);
}

}  // namespace qm::test
