/*
 * Checks the lights, clouds and crickets of the level, each added alone to a bare scene and
 * stepped through time with run. Visibility and opacity are checked separately, because a light is
 * shown before it fades in and hidden only after it has faded out. Cloud and cricket places are
 * random, so those tests check bounds and counts, not exact positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ServicesFixture.h"
#include "Actor/Cricket.h"
#include "Level/Clouds.h"
#include "Level/CloudsParallaxLayer.h"
#include "Level/Crickets.h"
#include "Objects/LightSource.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

class SkyObjectsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The tree takes ownership of the scene; level is a plain pointer to it and stays valid
        // while that scene is current.
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
    }
    Node2D* level = nullptr;
};

TEST_F(SkyObjectsTest, ALightSourceHoldsItsEnergyWithinZeroAndOne) {
    auto* light = level->add_child(std::make_unique<LightSource>());
    // The first entry spells out std::pair so that the type of the whole list can be deduced; the
    // bare braces after it could not give one.
    for (const auto& [given, held] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.4, 0.4}}) {
        light->set_energy(given);
        EXPECT_DOUBLE_EQ(light->get_energy(), held) << given;
        EXPECT_DOUBLE_EQ(light->get_sprite()->get_modulate().a, held) << "applied to the glow at once";
    }
}

TEST_F(SkyObjectsTest, ALightSourceFadesInWhenLitAndHidesOnceFadedOut) {
    auto* light = level->add_child(std::make_unique<LightSource>());
    EXPECT_FALSE(light->is_visible()) << "unlit when ready";
    // Flow is requested while the light is still off; the animation is expected once the light is
    // enabled, and must stop as soon as it is disabled.
    light->set_flow(true);
    light->set_enabled(true);
    EXPECT_TRUE(light->is_visible());
    EXPECT_DOUBLE_EQ(light->get_modulate().a, 0.0) << "it starts transparent";
    EXPECT_EQ(light->get_animation_player()->get_current_animation(), "flow");
    run(LightSource::kFadeSeconds / 2.0);
    const double half = light->get_modulate().a;
    EXPECT_GT(half, 0.0);
    EXPECT_LT(half, 1.0);
    // Together with the half before it this makes one and a half fade times, so the fade is surely
    // over and the opacity is exactly 1.
    run(LightSource::kFadeSeconds);
    EXPECT_DOUBLE_EQ(light->get_modulate().a, 1.0);

    light->set_enabled(false);
    EXPECT_NE(light->get_animation_player()->get_current_animation(), "flow");
    run(LightSource::kFadeSeconds / 2.0);
    // Hiding has to wait for the end of the fade; a light hidden at once would go out with a jump.
    EXPECT_TRUE(light->is_visible()) << "still fading";
    run(LightSource::kFadeSeconds);
    EXPECT_FALSE(light->is_visible());

    // Covers the other order: enabling comes before the node is ready, and becoming ready must not
    // reset it to unlit.
    auto lit = std::make_unique<LightSource>();
    lit->set_enabled(true);
    EXPECT_TRUE(level->add_child(std::move(lit))->is_visible()) << "lit before it entered the tree";
}

TEST_F(SkyObjectsTest, TwentyHalfSeenCloudsDriftLeftAndShuffleOverTheirArea) {
    auto* clouds = level->add_child(std::make_unique<Clouds>());
    CloudsParallaxLayer* layer = clouds->get_layer();
    EXPECT_TRUE(layer->is_in_group(CloudsParallaxLayer::kGroup));
    EXPECT_EQ(clouds->get_scroll_base_offset(), Clouds::kOffset);
    ASSERT_EQ(layer->get_clouds().size(), static_cast<size_t>(CloudsParallaxLayer::clouds_count));
    auto inside = [](const Sprite* c) {
        const Vector2 p = c->get_position();
        return p.x >= 0.0 && p.x <= CloudsParallaxLayer::kSpreadWidth && p.y >= 0.0 && p.y <= CloudsParallaxLayer::kSpreadHeight;
    };
    std::vector<Vector2> before;
    for (const Sprite* c : layer->get_clouds()) {
        EXPECT_TRUE(inside(c));
        EXPECT_DOUBLE_EQ(c->get_modulate().a, CloudsParallaxLayer::kCloudOpacity);
        EXPECT_TRUE(c->get_texture()) << "one of the thirteen cloud pictures";
        before.push_back(c->get_position());
    }
    run(2.0);
    // The drift is read from the layer's motion offset; the clouds keep their own positions, which
    // are compared with before only after the shuffle.
    EXPECT_NEAR(layer->get_motion_offset().x, 2.0 * CloudsParallaxLayer::cloud_speed, 0.1);
    layer->shuffle();
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(inside(layer->get_clouds()[i]));
        moved += layer->get_clouds()[i]->get_position() != before[i] ? 1 : 0;
    }
    // The shuffle must give each cloud a new place; one left where it was would lower the count.
    EXPECT_EQ(moved, CloudsParallaxLayer::clouds_count);
    // This switches the opacity of the layer as a whole, without a fade, so no time needs to pass
    // before the checks.
    layer->set_opaque(false);
    EXPECT_DOUBLE_EQ(layer->get_modulate().a, 0.0);
    layer->set_opaque(true);
    EXPECT_DOUBLE_EQ(layer->get_modulate().a, 1.0);
}

TEST_F(SkyObjectsTest, CricketsGatherAroundTreesAndBushesAndFadeAwayInASecond) {
    auto* container = level->add_child(std::make_unique<Node2D>("Objects"));
    auto* crickets = level->add_child(std::make_unique<Crickets>());
    crickets->set_container(container);
    // Plants are found by their group alone, so a bare node in the right group stands in for a
    // tree or a bush.
    auto place = [this](const char* group, Vector2 at) {
        auto* n = level->add_child(std::make_unique<Node2D>(group));
        n->add_to_group(group);
        n->set_position(at);
    };
    // Trees stand at y 0 and bushes at y 1000, each 100 apart, so a cricket's position alone tells
    // which kind of plant it belongs to.
    for (int i = 0; i < 30; ++i) place(Crickets::kTreeGroup, {i * 100.0, 0.0});
    for (int i = 0; i < 30; ++i) place(Crickets::kBushGroup, {i * 100.0, 1000.0});
    crickets->spawn_crickets();
    int by_trees = 0;
    int by_bushes = 0;
    for (Node* n : container->get_children()) {
        auto* c = dynamic_cast<Cricket*>(n);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->is_in_group(Cricket::kGroup));
        const Vector2 p = c->get_position();
        // Signed distance to the nearest plant in the row: x 312 gives 12 and x 290 gives -10.
        // This works while crickets stay within 50 of their plant.
        const double dx = p.x - std::round(p.x / 100.0) * 100.0;
        if (p.y < 500.0) {
            ++by_trees;
            EXPECT_LE(std::abs(dx), Crickets::kTreeHalfWidth);
            EXPECT_GE(p.y, Crickets::kTreeTop);
            EXPECT_LE(p.y, Crickets::kTreeBottom);
        } else {
            ++by_bushes;
            EXPECT_LE(std::abs(dx), Crickets::kBushHalfWidth);
            EXPECT_GE(p.y - 1000.0, Crickets::kBushTop);
            EXPECT_LE(p.y - 1000.0, Crickets::kBushBottom);
        }
    }
    // Rounded draws from 0 to 3 and 0 to 4 give 1.5 and 2 a plant on average.
    EXPECT_GT(by_trees, 20);
    // Thirty trees with at most 3 crickets give 90, thirty bushes with at most 4 give 120. The
    // expected numbers are about 45 and 60, so the lower bounds leave wide room for chance.
    EXPECT_LE(by_trees, 90);
    EXPECT_GT(by_bushes, by_trees / 2);
    EXPECT_LE(by_bushes, 120);
    EXPECT_NE(dynamic_cast<Cricket*>(container->get_child(0))->get_glow(), nullptr) << "each glows";

    crickets->despawn_crickets();
    run(Cricket::kDespawnSeconds / 2.0);
    // Crickets stay in the container while they fade and leave it only at the end, so the count
    // must not change halfway.
    EXPECT_EQ(container->get_child_count(), static_cast<size_t>(by_trees + by_bushes)) << "still fading";
    run(Cricket::kDespawnSeconds / 2.0 + 0.1);
    EXPECT_EQ(container->get_child_count(), 0u);
}

}  // namespace
}  // namespace qm::test
