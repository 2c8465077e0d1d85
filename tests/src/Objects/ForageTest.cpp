/*
 * Picks or cuts grass, mushrooms, bamboo and cactus by emitting the signals on their root object,
 * then checks the drops, the foraging experience and the removal of the plant. The controllers
 * hang below a GenericObject that receives the player's actions, so the tests reach it through
 * root_of. Drops, stamina and experience live in the fixture and build up, which is why the loops
 * clear them or compare against a value taken before. Time has to be stepped on for the vanishing
 * animations to end and the roots to be freed.
 */
#include <gtest/gtest.h>

#include "Objects/BambooController.h"
#include "Objects/CactusController.h"
#include "Objects/GrassController.h"
#include "Objects/MushroomController.h"
#include "Utils/ItemIds.h"
#include "WildObjectFixture.h"
#include "engine/core/Timer.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class ForageTest : public WildObjectFixture {
protected:
    void SetUp() override {
        WildObjectFixture::SetUp();
        GrassController::register_scenes();
        MushroomController::register_scene();
        BambooController::register_scene();
        CactusController::register_scene();
    }
    // The cast is unchecked: the controller must be a direct child of a GenericObject.
    static GenericObject* root_of(Node* controller) { return static_cast<GenericObject*>(controller->get_parent()); }
};

TEST_F(ForageTest, GrassGivesAFiberByHandOrHoeAndShrinksAway) {
    for (const bool by_hand : {true, false}) {
        SCOPED_TRACE(by_hand ? "by hand" : "by hoe");
        // Clearing the drops lets both passes expect exactly one fiber; experience is not reset,
        // so it is measured as a difference.
        clear_drops();
        auto* grass = place<GrassController>(GrassController::scene_name(by_hand ? 1 : 4), {by_hand ? 0 : 1, 0});
        frames(1);
        GenericObject* root = root_of(grass);
        // The root is freed during this pass, so its end is watched through a weak reference and
        // the raw pointer is not used after that.
        WeakRef<Node> alive(root);
        const double before = story->foraging_exp;
        if (by_hand) {
            root->interact.emit();
        } else {
            root->player_hoe_ground.emit();
        }
        root->interact.emit();  // a second pick while it shrinks gives nothing more
        EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::fiber_id, 1}}));
        EXPECT_NEAR(story->foraging_exp - before, 0.25, 1e-9);
        EXPECT_EQ(stamina, 0.0);
        seconds(0.5);
        EXPECT_FALSE(alive);
        EXPECT_EQ(sand->get_cell({by_hand ? 0 : 1, 0}), 1) << "grass leaves the sand map alone";
    }
}

TEST_F(ForageTest, GrassShiversWhenWalkedThroughAndSettlesWhenItsTimerRunsOut) {
    auto* grass = place<GrassController>(GrassController::scene_name(2), {0, 0});
    frames(1);
    EXPECT_FALSE(grass->is_swaying());
    // The area's handler is called directly, which spares the test a player body and a physics
    // step.
    grass->_on_GenericInteractionArea_player_entered();
    ASSERT_TRUE(grass->is_swaying());
    const ShaderMaterial& m = *root_of(grass)->get_node_as<Sprite>("Sprite")->get_material();
    EXPECT_EQ(m.get_shader(), SwayShaders::kGrassSway);
    EXPECT_EQ(m.get_shader_param("heightOffset"), 10.0);
    EXPECT_EQ(m.get_shader_param("speed"), 20.0);
    EXPECT_EQ(m.get_shader_param("strength"), 0.05);
    // The fallback of -1.0 makes a missing offset fail this check, where a fallback of 0 would
    // slip through.
    EXPECT_GE(m.get_shader_param("offset", -1.0), 0.0);
    EXPECT_LE(m.get_shader_param("offset"), 10.0);
    // The sway is checked 0.2 seconds before its end and again 0.2 seconds after it, so neither
    // check depends on the exact frame.
    seconds(GrassController::kElasticSeconds - 0.2);
    EXPECT_TRUE(grass->is_swaying());
    seconds(0.4);
    EXPECT_FALSE(grass->is_swaying());
}

TEST_F(ForageTest, AMushroomGivesItsOwnKindAndNothingWithoutAContainer) {
    auto* plain = place<MushroomController>(MushroomController::kSceneName, {0, 0});
    auto* named = place<MushroomController>(MushroomController::kSceneName, {1, 0}, {{"mushroom_id", "APxIs"}});
    frames(1);
    // Without a mushroom_id in the metadata the controller falls back to this kind.
    EXPECT_EQ(plain->mushroom_id, "F66Pg");
    EXPECT_EQ(named->mushroom_id, "APxIs");
    root_of(plain)->interact.emit();
    root_of(named)->interact.emit();
    EXPECT_EQ(drops(), (std::map<std::string, int>{{"F66Pg", 1}, {"APxIs", 1}}));
    // Two mushrooms at 0.25 each.
    EXPECT_NEAR(story->foraging_exp, 0.5, 1e-9);

    // The container is found through its group, so leaving the group is enough to make it missing
    // for the next pick.
    items->remove_from_group("LevelItemsContainer");
    auto* lost = place<MushroomController>(MushroomController::kSceneName, {2, 0});
    frames(1);
    root_of(lost)->interact.emit();
    EXPECT_TRUE(lost->get_children().size() == 1u) << "only its drop marker: the mushroom is not kept";
}

TEST_F(ForageTest, OneStrokeCutsBambooOrCactusForTwoOrThreePieces) {
    // Draws 0, 1 and 2 give two pieces and draw 3 gives three, so even draws favour two by three
    // to one.
    for (int draw = 0; draw <= 3; ++draw) EXPECT_EQ(OneStrokeController::pieces_for_draw(draw), draw < 3 ? 2 : 3);
    const struct {
        const char* scene;
        const char* item;
    } kinds[] = {{BambooController::kSceneName, ItemIds::bamboo_id}, {CactusController::kSceneName, ItemIds::cactus_id}};
    // Both kinds share this tally, which makes eighty strokes in all.
    std::map<int, int> amounts;
    for (const auto& kind : kinds) {
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(kind.scene);
            clear_drops();
            stamina = 0.0;
            // The strokes walk a grid of eight columns and five rows, from {0, 0} to {7, 4}.
            // Cactus reuses the bamboo's cells, which works because each clump is gone before the
            // next is placed.
            const Vector2i cell{i % 8, i / 8};
            auto* c = place<OneStrokeController>(kind.scene, cell);
            frames(1);
            GenericObject* root = root_of(c);
            WeakRef<Node> alive(root);
            const double before = story->foraging_exp;
            root->player_swing_axe.emit();
            root->player_swing_axe.emit();  // the second stroke lands on a clump already going
            EXPECT_EQ(stamina, 2.0);
            EXPECT_TRUE(c->get_node_as<CPUParticles2D>("CrushParticles")->is_emitting());
            // A kind that did not drop reads as 0 here, so a wrong item fails the next check.
            const int got = drops()[kind.item];
            ASSERT_TRUE(got == 2 || got == 3) << got;
            ++amounts[got];
            // Experience follows the pieces dropped: 0.66 for two, 0.99 for three.
            EXPECT_NEAR(story->foraging_exp - before, 0.33 * got, 1e-9);
            for (const PickableObject* p : pickups()) EXPECT_TRUE(p->dropped_vertical);
            seconds(OneStrokeController::kFadeSeconds + 0.1);
            EXPECT_FALSE(alive);
            EXPECT_EQ(sand->get_cell(cell), 1);
        }
    }
    // About three to one over eighty strokes.
    EXPECT_GT(amounts[2], 2 * amounts[3]);
    // Together the two bounds accept 6 to 26 threes out of eighty: 26 leaves 54 twos against 52,
    // while 27 leaves 53 against 54. The expected number is 20.
    EXPECT_GT(amounts[3], 5);
}

}  // namespace
}  // namespace qm::test
