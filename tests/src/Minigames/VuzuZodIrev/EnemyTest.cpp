/*
 * Checks single slimes without a level: how toughness scales them, how hits push and kill them,
 * what they drop, and how they chase, wander and dash. The fixture supplies what a level would, a
 * node in the materials group for the drops and a weapon hurtbox with chosen numbers. Enemies
 * appear first and become active some frames later, so most tests pass through activate() before
 * they hit, kill or steer one. The score and the wave are shared through the fixture's globals.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/RewardMaterial.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using namespace vuzuzodirev;

class EnemyTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // Enemies are not handed this node; the group is what ties their drops to it, and
        // count_materials() reads its children.
        materials = game->add_child(std::make_unique<Node2D>("Materials"));
        materials->add_to_group(Enemy::kMaterialsGroup);
    }
    Enemy* add_enemy(const char* scene, Vector2 at = {}, double toughness = 1.0) {
        auto made = SceneRegistry::instance_as<Enemy>(std::string("src/Minigames/VuzuZodIrev/") + scene);
        // Toughness and position are set before the enemy enters the tree, so its stats are scaled
        // from the right multiplier.
        made->toughness_multiplier = toughness;
        made->set_position(at);
        return game->add_child(std::move(made));
    }
    void activate(Enemy* enemy) {
        // Gives up after 120 frames, two seconds, without failing, so tests that depend on
        // activation check the flag themselves.
        for (int i = 0; i < 120 && !enemy->active; ++i) play(kFrame);
    }
    Hurtbox* weapon(double damage, double knockback, Vector2 at) {
        // All weapons share the fixture's one Stats object: a later call also changes the damage
        // and push of earlier boxes. The boxes keep a pointer to it, so it has to outlive them.
        stats.damage = damage;
        stats.knockback_strength = knockback;
        auto* box = Hurtbox::add_weapon_hurtbox(*game, 2.0);
        box->stats = &stats;
        box->set_position(at);
        return box;
    }
    int count_materials(bool health) const {
        int n = 0;
        for (size_t i = 0; i < materials->get_child_count(); ++i)
            if (auto* m = dynamic_cast<RewardMaterial*>(materials->get_child(i)); m && m->is_health == health) ++n;
        return n;
    }
    Stats stats;
    Node2D* materials = nullptr;
};

TEST_F(EnemyTest, ToughnessRoundsHalvesAwayFromZero) {
    // The green slime's 3 health and 1 damage: 1.5 x gives 4.5 and 1.5, rounded up to 5 and 2.
    Enemy* enemy = add_enemy("GreenSlime", {}, 1.5);
    // The scaled stats are read after one frame in the tree.
    play(kFrame);
    EXPECT_DOUBLE_EQ(enemy->stats()->max_health, 5);
    EXPECT_DOUBLE_EQ(enemy->stats()->damage, 2);
    EXPECT_DOUBLE_EQ(enemy->stats()->get_health(), 5);
}

TEST_F(EnemyTest, KnockbackIsHeldWithinZeroAndThreeHundred) {
    const struct {
        const char* scene;
        double push, expected;
    } cases[] = {{"GreenSlime", 120, 120}, {"KingSlime", 120, 0}, {"GreenSlime", 900, 300}};
    for (const auto& c : cases) {
        // The weapon stands at x = 90 and the slime at 100, so a push must point towards positive
        // x. With no damage the hit tests the push alone.
        Enemy* enemy = add_enemy(c.scene, {100, 0}, 100.0);
        activate(enemy);
        enemy->hit(weapon(0, c.push, {90, 0}));
        // The same push of 120 moves the green slime in full and the king not at all, while 900 is
        // cut to 300.
        EXPECT_NEAR(enemy->knockback.length(), c.expected, 1e-9) << c.scene << " " << c.push;
        // A push of zero has no direction to check.
        if (c.expected > 0) {
            EXPECT_GT(enemy->knockback.x, 0.0);
        }
        enemy->free();
    }
}

TEST_F(EnemyTest, DropsByItsRewards) {
    const struct {
        // Plain materials come in the exact number given. For health the last column is an upper
        // bound: of 30 asked for, at most 10 may drop.
        int materials, health, max_health;
    } cases[] = {{0, 0, 0}, {200, 30, 10}};
    for (const auto& c : cases) {
        while (materials->get_child_count() > 0) materials->get_child(0)->free();
        Enemy* enemy = add_enemy("GreenSlime");
        // The rewards are replaced while the slime still lives, since they are read on its death.
        enemy->rewards = {c.materials, c.health};
        activate(enemy);
        int slain = 0;
        enemy->slain.connect([&] { ++slain; });
        enemy->stats()->set_health(0);
        // The drops and the signal are counted once the slain time is over, with a tenth of a
        // second to spare.
        play(Enemy::kSlainSeconds + 0.1);
        EXPECT_EQ(slain, 1);
        EXPECT_EQ(count_materials(false), c.materials);
        EXPECT_LE(count_materials(true), c.max_health);
    }
}

TEST_F(EnemyTest, DespawnWaitsForAnActiveSlimeAndADeathCountsOnce) {
    Enemy* appearing = add_enemy("GreenSlime");
    // A despawn asked of a slime that is still appearing is dropped, not remembered: the flag
    // stays false and the slime goes on to become active.
    appearing->despawn();
    EXPECT_FALSE(appearing->despawning);
    activate(appearing);
    EXPECT_TRUE(appearing->active);

    Enemy* enemy = add_enemy("GreenSlime", {50, 0});
    activate(enemy);
    // Both signals feed one counter, so a slime that is despawning and then killed must report one
    // end, not two.
    int ends = 0;
    enemy->slain.connect([&] { ++ends; });
    enemy->despawned.connect([&] { ++ends; });
    enemy->despawn();
    ASSERT_TRUE(enemy->despawning);
    enemy->stats()->set_health(0);
    // No frame has been played since the health was set, so the score for the kill comes at once,
    // even for a slime already despawning.
    const double before = globals->get_current_score();
    EXPECT_GT(before, 0.0);
    play(1.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(EnemyTest, HitsLandWhileAppearingButDeathWaitsForActivation) {
    Enemy* enemy = add_enemy("GreenSlime", {30, 0});
    enemy->hit(weapon(10, 0, {30, 0}));
    EXPECT_DOUBLE_EQ(enemy->stats()->get_health(), 0);
    // The health is at zero but the slain timer has not started: a slime that is still appearing
    // does not die yet.
    EXPECT_TRUE(enemy->slain_timer()->is_stopped());
    activate(enemy);
    EXPECT_TRUE(enemy->active);
    play(0.5);
    // Activation alone does not finish the slime either; the next hit, with the health already at
    // zero, does.
    enemy->hit(weapon(1, 0, {30, 0}));
    EXPECT_FALSE(enemy->active);
}

TEST_F(EnemyTest, ChasesAttacksInReachAndTheGoldOneWanders) {
    globals->current_wave = 2;
    Player* player = game->add_child(std::make_unique<Player>());
    player->set_position({0, 0});
    Enemy* chaser = add_enemy("GreenSlime", {60, 0});
    activate(chaser);
    const double start = chaser->get_position().x;
    play(0.5);
    EXPECT_LT(chaser->get_position().x, start);
    // Five pixels from the player is within the slime's reach, so it turns from chasing to
    // attacking.
    chaser->set_position({5, 0});
    play(kFrame * 2);
    EXPECT_TRUE(chaser->attacking);

    Enemy* gold = add_enemy("GoldSlime", {0, 80});
    gold->target_points = {{3, 5}};
    activate(gold);
    play(kFrame);
    ASSERT_TRUE(gold->target_position.has_value());
    // Target points are cells, and the slime walks to a cell's centre: 3 x 16 + 8 = 56 and 5 x 16
    // + 8 = 88.
    EXPECT_EQ(*gold->target_position, (Vector2{56, 88}));
    // With a single point in the list, picking again must give the same place.
    EXPECT_EQ(gold->pick_next_target_position(), (Vector2{56, 88}));
    gold->target_points.clear();
    // An empty list gives the origin instead of failing.
    EXPECT_EQ(gold->pick_next_target_position(), (Vector2{0, 0}));
}

TEST_F(EnemyTest, TheRedSlimeWindsUpAndDashes) {
    globals->current_wave = 2;
    Player* player = game->add_child(std::make_unique<Player>());
    player->set_position({0, 0});
    Enemy* red = add_enemy("RedSlime", {40, 0});
    activate(red);
    ASSERT_FALSE(red->charge_timer_node()->is_stopped());
    EXPECT_GT(red->charge_timer_node()->get_time_left(), 0.0);
    // The slime's own wait is cut to one frame, so the dash follows at a known time.
    red->charge_timer_node()->start(kFrame);
    play(kFrame * 2);
    EXPECT_TRUE(red->charging);
    // The two flags are two stages: charging is set while the slime winds up, in_charging once the
    // wind-up time has passed and it dashes.
    EXPECT_FALSE(red->in_charging);
    play(Enemy::kChargeWindUp + 0.05);
    EXPECT_TRUE(red->in_charging);
}

TEST_F(EnemyTest, AMaterialGivesExactlyOne) {
    Player* player = game->add_child(std::make_unique<Player>());
    auto material = SceneRegistry::instance_as<RewardMaterial>(RewardMaterial::kSceneName);
    // Four pixels away is close enough to be picked up without moving the player; two seconds are
    // ample for it to count twice if it could.
    material->set_position({4, 0});
    game->add_child(std::move(material));
    play(2.0);
    EXPECT_DOUBLE_EQ(player->stats()->get_current_exp(), 1);
}

}  // namespace
}  // namespace qm::test
