/*
 * Checks how a cricket flees, glows and despawns, both by direct calls and by bringing it near the
 * player. cricket_at adds it to the items node and runs a frame before returning, so a test starts
 * with a cricket that is already in the scene. Fleeing and despawning both end with the cricket
 * removing itself, which is why a WeakRef is taken before time runs on.
 */
#include "Actor/Cricket.h"

#include <gtest/gtest.h>

#include "Actor/PlayerLayers.h"
#include "PlayerFixture.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/render/PointLight2D.h"

namespace qm::test {

class CricketTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Cricket::register_scene();
    }
    Cricket* cricket_at(const Vector2& at) {
        auto made = SceneRegistry::instance_as<Cricket>(Cricket::kSceneName);
        made->set_position(at);
        Cricket* c = items->add_child(std::move(made));
        frame();
        return c;
    }
};

TEST_F(CricketTest, ItHopsUpAndToTheSideThePlayerFaces) {
    struct Case {
        const char* what;
        Vector2 facing;
        Vector2 hop;
    };
    const double d = 10.0;
    // With d at 10, facing right gives (10, -5), facing up or down gives (0, -8) and the diagonal
    // (6, -6). Negative y is up, so even a player facing down makes it hop upwards.
    const Case cases[] = {
        {"right", {1.0, 0.0}, {d, -0.5 * d}},
        {"left", {-1.0, 0.0}, {-d, -0.5 * d}},
        {"up", {0.0, -1.0}, {0.0, -0.8 * d}},
        {"down", {0.0, 1.0}, {0.0, -0.8 * d}},
        {"diagonal", {0.6, 0.6}, {0.6 * d, -0.6 * d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 hop = Cricket::flee_offset(c.facing, d);
        EXPECT_NEAR(hop.x, c.hop.x, 1e-9);
        EXPECT_NEAR(hop.y, c.hop.y, 1e-9);
    }
    Cricket* cricket = cricket_at({200.0, 200.0});
    WeakRef<Cricket> ref(cricket);
    cricket->flee({1.0, 0.0});
    EXPECT_FALSE(cricket->active);
    seconds(Cricket::kFleeSeconds / 2.0);
    // Checked halfway through the hop, while the cricket still exists: its area no longer watches
    // for the player.
    EXPECT_FALSE(cricket->get_scare_area()->is_monitoring());
    EXPECT_GT(cricket->get_position().x, 200.0);
    EXPECT_LT(cricket->get_position().y, 200.0);
    seconds(Cricket::kFleeSeconds / 2.0 + 0.1);
    EXPECT_FALSE(ref.is_valid());
}

TEST_F(CricketTest, ThePlayerWalkingUpScaresItOnlyWhileActive) {
    // Starts 60 units away so that the frame inside cricket_at does not scare it before the mask
    // is checked and it is moved close.
    Cricket* cricket = cricket_at(player->get_global_position() + Vector2{60.0, 0.0});
    EXPECT_EQ(cricket->get_scare_area()->get_collision_mask(), PlayerLayers::kBodyBit);
    WeakRef<Cricket> ref(cricket);
    cricket->set_global_position(player->get_global_position() + Vector2{4.0, 0.0});
    frames(3);
    EXPECT_TRUE(cricket->is_fleeing());
    seconds(0.5);
    EXPECT_FALSE(ref.is_valid());

    Cricket* leaving = cricket_at(player->get_global_position() + Vector2{60.0, 0.0});
    // Must come before the move: the cricket has to be leaving already when the player's body
    // enters its area.
    leaving->despawn();
    leaving->set_global_position(player->get_global_position());
    frames(3);
    EXPECT_FALSE(leaving->is_fleeing()) << "leaving for the day, it no longer flees";
}

TEST_F(CricketTest, ItGlowsAfterItsSpawnTimerAndDespawnsInASecond) {
    Cricket* cricket = cricket_at({200.0, 200.0});
    EXPECT_GE(cricket->fly_speed, 0.0);
    EXPECT_LE(cricket->fly_speed, Cricket::kFlySpeedMost);
    // Waits out the longest possible spawn delay, so the glow must have begun whatever delay was
    // picked.
    seconds(Cricket::kSpawnGlowMost + 0.1);
    EXPECT_EQ(cricket->get_animation_player()->get_assigned_animation(), "glow");
    EXPECT_GT(cricket->get_glow()->get_energy(), 0.0);
    WeakRef<Cricket> ref(cricket);
    cricket->despawn();
    seconds(Cricket::kDespawnSeconds / 2.0);
    // At half time it must still exist but be visibly fainter, which tells a gradual fade from a
    // sudden removal.
    EXPECT_TRUE(ref.is_valid());
    EXPECT_LT(cricket->get_modulate().a, 0.9);
    seconds(Cricket::kDespawnSeconds / 2.0 + 0.1);
    EXPECT_FALSE(ref.is_valid());
}

}  // namespace qm::test
