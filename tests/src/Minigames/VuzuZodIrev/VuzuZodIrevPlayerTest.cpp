/*
 * Drives an arena player through its starting stats, upgrades, level-ups, a snapshot handed to the
 * next player, hits, death and pickups. The tests get their player from `add_player`, which goes
 * through the shared globals, then change its stats or areas and check the resulting numbers,
 * signals and nodes. Many expected values rest on difficulty 1, which starts at 20 health. Contact
 * and death are checked after played frames, so the order of `play` calls matters there.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaLayers.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/PlayerPickupArea.h"
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "engine/physics/CollisionShape.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using vuzuzodirev::Player;

class VuzuZodIrevPlayerTest : public ArenaFixture {
protected:
    // Difficulty and wave go into the globals before the player exists, because its starting stats
    // depend on them. The game node owns the player; the returned pointer is good until the player
    // is freed.
    Player* add_player(int difficulty, int wave = 1) {
        globals->current_difficulty = difficulty;
        globals->current_wave = wave;
        Player* player = game->add_child(std::make_unique<Player>());
        play(kFrame);
        return player;
    }
};

// The HP upgrade raises health and maximum together, to one and a half times the start in whole
// numbers: 20 to 30, 12 to 18, and 15 to 23 rather than 22.5.
TEST_F(VuzuZodIrevPlayerTest, FirstWaveStatsByDifficulty) {
    const struct {
        int difficulty;
        double health, exp_factor, speed, after_hp;
    } cases[] = {{1, 20, 2.0, 80, 30}, {2, 15, 2.3, 70, 23}, {3, 12, 2.5, 60, 18}};
    for (const auto& c : cases) {
        Player* player = add_player(c.difficulty);
        EXPECT_DOUBLE_EQ(player->stats()->get_health(), c.health);
        EXPECT_DOUBLE_EQ(player->stats()->max_health, c.health);
        EXPECT_DOUBLE_EQ(player->stats()->exp_factor, c.exp_factor);
        EXPECT_DOUBLE_EQ(player->stats()->speed, c.speed);
        player->apply_upgrade(G::HP);
        EXPECT_DOUBLE_EQ(player->stats()->get_health(), c.after_hp);
        EXPECT_DOUBLE_EQ(player->stats()->max_health, c.after_hp);
        player->free();
    }
}

TEST_F(VuzuZodIrevPlayerTest, StatUpgradesAndTheirBounds) {
    Player* player = add_player(1);
    player->add_stat(G::EXP);
    EXPECT_DOUBLE_EQ(player->stats()->exp_factor, 1.7);
    // A lower factor is the better one here. Steps of 0.3 lead from 1.7 over 1.4, 1.1 and 0.8 to
    // 0.5, so four of these twenty reach the floor and the rest must change nothing.
    for (int i = 0; i < 20; ++i) player->add_stat(G::EXP);
    EXPECT_DOUBLE_EQ(player->stats()->exp_factor, 0.5);
    player->stats()->speed = 180;
    player->add_stat(G::SPEED);
    EXPECT_DOUBLE_EQ(player->stats()->speed, 200);
    const double radius = player->get_pickup_radius();
    player->add_stat(G::PICKUP_AREA);
    EXPECT_DOUBLE_EQ(player->get_pickup_radius(), radius * 1.5);
    // The level-up bonus may pass the cap; the next stat upgrade brings it back.
    player->stats()->max_health = 9997;
    player->stats()->set_health(9997);
    // 4 experience reaches level 1, whose bonus of 4 lifts the maximum from 9997 to 10001.
    player->stats()->set_current_exp(4.0);
    EXPECT_DOUBLE_EQ(player->stats()->max_health, 10001);
    player->add_stat(G::SPEED);
    EXPECT_DOUBLE_EQ(player->stats()->max_health, 9999);
    EXPECT_DOUBLE_EQ(player->stats()->get_health(), 9999);
}

// The signal is connected before `loaded_in`, so the opening emission of level 0 is recorded too.
// The bonus follows the signal and not the number of levels: three levels in one gain add 4 once,
// from 20 to 24.
TEST_F(VuzuZodIrevPlayerTest, LevelUpsComeOnceAndTheLoadInOpensWithoutABonus) {
    Player* player = add_player(1);
    std::vector<int> levels;
    player->stats()->level_up.connect([&](int l) { levels.push_back(l); });
    player->loaded_in();
    EXPECT_DOUBLE_EQ(player->stats()->max_health, 20);
    // Levels 1 to 3 at 4, 12 and 24 experience: one signal for a gain over all three.
    player->stats()->set_current_exp(24.0);
    EXPECT_EQ(levels, (std::vector<int>{0, 3}));
    EXPECT_DOUBLE_EQ(player->stats()->max_health, 24);
}

TEST_F(VuzuZodIrevPlayerTest, SnapshotCarriesWeaponsInOrderAtFullHealth) {
    Player* player = add_player(2);
    player->add_weapon(G::STARFIRE, 4);
    player->add_weapon(G::LUNAS_GUARDIAN);
    // Adding a weapon already held takes no new slot, so MOAI_TAI still fits as the third.
    player->add_weapon(G::LUNAS_GUARDIAN);
    player->add_weapon(G::MOAI_TAI);
    player->add_weapon(G::RANDOM_STUFF);  // a fourth is refused
    player->stats()->max_health = 40;
    player->stats()->set_health(5);
    player->stats()->set_current_exp(30);
    player->add_stat(G::PICKUP_AREA);
    const Value snapshot = player->save_to_snapshot();
    ASSERT_EQ(snapshot["weapons"].size(), 3u);

    // The second player joins on wave 2 while the first stays alive, since its pickup radius is
    // compared below.
    Player* next = add_player(2, 2);
    int level_ups = 0;
    next->stats()->level_up.connect([&](int) { ++level_ups; });
    next->load_from_snapshot(snapshot);
    EXPECT_EQ(next->get_weapons(), snapshot["weapons"]);
    EXPECT_EQ(next->get_weapon_level(G::LUNAS_GUARDIAN), 1);
    EXPECT_EQ(next->get_weapon_level(G::STARFIRE), 4);
    // Compared with the snapshot's own maximum and not with 40, as the jump to 30 experience can
    // add a level-up bonus. The 5 health left before saving is not carried over.
    EXPECT_DOUBLE_EQ(next->stats()->get_health(), snapshot["max_health"].get<double>());
    EXPECT_DOUBLE_EQ(next->stats()->max_health, snapshot["max_health"].get<double>());
    EXPECT_DOUBLE_EQ(next->stats()->get_current_exp(), 30);
    EXPECT_DOUBLE_EQ(next->get_pickup_radius(), player->get_pickup_radius());
    // Restoring 30 experience must not count as a gain, or the bonus would be paid again each
    // wave. Leveling has to be open again afterwards.
    EXPECT_EQ(level_ups, 0);
    EXPECT_FALSE(next->stats()->prevent_leveling);
}

TEST_F(VuzuZodIrevPlayerTest, OneContactCostsOneHitAndDeathDropsTheWeapons) {
    Player* player = add_player(1);
    player->add_weapon(G::LUNAS_GUARDIAN);
    Stats stats;
    stats.damage = 3;
    auto* slime_box = game->add_child(std::make_unique<vuzuzodirev::Hurtbox>());
    slime_box->stats = &stats;
    slime_box->set_collision_layer(vuzuzodirev::ArenaLayers::kEnemyHurtbox);
    slime_box->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(4.0)));
    slime_box->set_position(player->get_position());
    play(kFrame * 2);
    // The slime's own blow on the same entry lands in the untouchable moment.
    slime_box->send_attack();
    EXPECT_DOUBLE_EQ(player->stats()->get_health(), 17);
    // Staying in contact for this second costs nothing: the next blow takes health from 17 to 14,
    // a single hit of 3.
    play(1.0);
    EXPECT_FALSE(player->invulnerable);
    EXPECT_TRUE(player->hitbox()->overlaps_area(slime_box));
    slime_box->send_attack();
    EXPECT_DOUBLE_EQ(player->stats()->get_health(), 14);
    int slain = 0;
    player->slain_signal.connect([&] { ++slain; });
    player->stats()->set_health(0);
    // A second drop to zero must not announce the death again.
    player->stats()->set_health(0);
    play(kFrame);
    EXPECT_EQ(slain, 1);
    EXPECT_TRUE(player->slain);
    EXPECT_EQ(player->hitbox(), nullptr);
    EXPECT_EQ(player->weapons(), nullptr);
    EXPECT_EQ(player->get_weapons_count(), 0);
}

// One experience is short of the 4 needed for level 1, so the maximum is still 20 and the health
// pickup meets a full bar.
TEST_F(VuzuZodIrevPlayerTest, PickupsGiveOneAndHealthStaysUnderItsMaximum) {
    Player* player = add_player(1);
    player->pickup_area()->pickup_material(1);
    EXPECT_DOUBLE_EQ(player->stats()->get_current_exp(), 1);
    player->pickup_area()->pickup_health(1);
    EXPECT_DOUBLE_EQ(player->stats()->get_health(), 20);
}

}  // namespace
}  // namespace qm::test
