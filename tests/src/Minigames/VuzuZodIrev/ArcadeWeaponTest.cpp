/*
 * Checks the arcade weapons against their levels: damage, push, periods, and how many pots,
 * clouds, mushrooms or shards appear. A weapon is made from its type number through the scene
 * registry, given its level and added to the arena game. What it throws or drops goes into a
 * separate container found by its group, so the tests count pieces there and not under the weapon.
 * Some effects show at once and others after a frame or a startup time, which decides where play()
 * is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Hurtbox.h"
#include "Minigames/VuzuZodIrev/Weapons/AngryCloud.h"
#include "Minigames/VuzuZodIrev/Weapons/AuraWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/CazyPot.h"
#include "Minigames/VuzuZodIrev/Weapons/CrazyPotSingle.h"
#include "Minigames/VuzuZodIrev/Weapons/MoaiStatue.h"
#include "Minigames/VuzuZodIrev/Weapons/MoaiTai.h"
#include "Minigames/VuzuZodIrev/Weapons/PoisonShroom.h"
#include "Minigames/VuzuZodIrev/Weapons/RandomStuff.h"
#include "Minigames/VuzuZodIrev/Weapons/RandomStuffItem.h"
#include "Minigames/VuzuZodIrev/Weapons/Starfire.h"
#include "Minigames/VuzuZodIrev/Weapons/StarfireShard.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using namespace vuzuzodirev;

class ArcadeWeaponTest : public ArenaFixture {
protected:
    // The container has to be in its group before a weapon makes its first piece. Pieces put there
    // are not children of the weapon and stay when it is freed.
    void SetUp() override {
        ArenaFixture::SetUp();
        pieces = game->add_child(std::make_unique<Node2D>("WeaponsContainer"));
        pieces->add_to_group(ArcadeWeapon::kPiecesGroup);
    }
    // Level and enabled state are set before the weapon enters the game, so it starts with them;
    // one frame then lets it settle. The game owns the weapon and the caller gets a borrowed
    // pointer.
    template <typename T>
    T* add_weapon(int type, int level) {
        auto made = SceneRegistry::instance_as<T>(ArcadeWeapon::scene_of(type));
        made->set_level(level);
        made->set_enabled(true);
        T* weapon = game->add_child(std::move(made));
        play(kFrame);
        return weapon;
    }
    // Collects the living pieces of one type in the order they were added. Asking for Node2D takes
    // in pieces of different types.
    template <typename T>
    std::vector<T*> pieces_of() const {
        std::vector<T*> out;
        for (size_t i = 0; i < pieces->get_child_count(); ++i)
            if (auto* p = dynamic_cast<T*>(pieces->get_child(i)); p && !p->is_queued_for_deletion()) out.push_back(p);
        return out;
    }
    Node2D* pieces = nullptr;
};

TEST_F(ArcadeWeaponTest, EveryRowSetsDamageAndPush) {
    const struct {
        int type, level;
        double damage, knockback;
    } cases[] = {
        {G::LUNAS_GUARDIAN, 0, 1, 60},   {G::LUNAS_GUARDIAN, 10, 5, 120}, {G::SPRINKLER_SPRAY, 6, 2, 100},
        {G::CRAZY_POT, 4, 5, 50},        {G::ANGRY_CLOUD, 9, 10, 160},    {G::MOAI_TAI, 10, 30, 180},
        {G::POISON_SHROOM, 7, 3, 20},    {G::STARFIRE, 3, 5, 120},        {G::RANDOM_STUFF, 8, 8, 90},
    };
    for (const auto& c : cases) {
        auto* weapon = add_weapon<ArcadeWeapon>(c.type, c.level);
        // The cloud weapon is compared only after its startup time, when its clouds are out.
        if (c.type == G::ANGRY_CLOUD) play(AngryCloud::kStartupSeconds + kFrame);
        EXPECT_DOUBLE_EQ(weapon->get_stats()->damage, c.damage) << ArcadeWeapon::scene_of(c.type) << " " << c.level;
        EXPECT_DOUBLE_EQ(weapon->get_stats()->knockback_strength, c.knockback) << ArcadeWeapon::scene_of(c.type);
        // Freed at once, so that the weapons of earlier cases don't go on working beside the next
        // one.
        weapon->free();
    }
}

TEST_F(ArcadeWeaponTest, LevelsAreHeldWithinZeroAndTen) {
    auto* weapon = add_weapon<AuraWeapon>(G::LUNAS_GUARDIAN, 0);
    weapon->set_level(11);
    EXPECT_EQ(weapon->get_level(), 10);
    // The size belonging to level 10: a level that is too high takes effect as the highest one.
    EXPECT_DOUBLE_EQ(weapon->visual_container()->get_scale().x, 2.0);
    weapon->set_level(-1);
    EXPECT_EQ(weapon->get_level(), 0);
}

TEST_F(ArcadeWeaponTest, APeriodChangeTakesEffectFromTheNextCycle) {
    auto* weapon = add_weapon<AuraWeapon>(G::LUNAS_GUARDIAN, 3);
    Timer* timer = weapon->persistent_damage_timer();
    // No frame runs between this reading and the comparison, so the time left must be exactly the
    // same; the new 0.3 shows only in the wait time.
    const double left = timer->get_time_left();
    weapon->set_level(10);
    EXPECT_DOUBLE_EQ(timer->get_time_left(), left);
    EXPECT_DOUBLE_EQ(timer->get_wait_time(), 0.3);
}

TEST_F(ArcadeWeaponTest, PotsSpreadEvenlyOnTheirRing) {
    auto* pots = add_weapon<CazyPot>(G::CRAZY_POT, 10);
    play(kFrame);
    EXPECT_EQ(pots->enabled_pots, 8);
    int enabled = 0;
    // Counts the pots that are really switched on, besides the number the weapon reports.
    for (CrazyPotSingle* pot : pots->pots()) enabled += pot->is_enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 8);
    EXPECT_DOUBLE_EQ(pots->visual_container()->get_scale().x, 1.2);
    // With fewer than two pots this falls back to the zero vector, which then fails the length
    // check instead of reading a child that isn't there.
    const Vector2 second = pots->pivot()->get_child_count() > 1
                               ? static_cast<Node2D*>(pots->pivot()->get_child(1))->get_position()
                               : Vector2{};
    // Eight pots share the full circle, 2 * pi / 8 = pi / 4 from one to the next, so the second
    // stands at that angle.
    EXPECT_NEAR(second.angle(), M_PI / 4.0, 1e-9);
    EXPECT_NEAR(second.length(), CazyPot::spin_range, 1e-9);
    pots->set_level(0);
    play(kFrame);
    // The first pot stands at angle zero, which puts it straight to the right at the ring's radius
    // of 30.
    const Vector2 first = static_cast<Node2D*>(pots->pivot()->get_child(0))->get_position();
    EXPECT_NEAR(first.x, 30.0, 1e-9);
    EXPECT_NEAR(first.y, 0.0, 1e-9);
}

TEST_F(ArcadeWeaponTest, CloudsComeWithTheirLevels) {
    // Level 4 has one cloud, level 5 two and level 8 three, the same as level 10.
    auto* clouds = add_weapon<AngryCloud>(G::ANGRY_CLOUD, 8);
    EXPECT_EQ(clouds->get_cloud_count(), 0u);
    play(AngryCloud::kStartupSeconds + kFrame);
    EXPECT_EQ(clouds->get_cloud_count(), 3u);
    auto* growing = add_weapon<AngryCloud>(G::ANGRY_CLOUD, 4);
    play(AngryCloud::kStartupSeconds + kFrame);
    EXPECT_EQ(growing->get_cloud_count(), 1u);
    // After the startup a new level brings its cloud at once, with no frame between.
    growing->set_level(5);
    EXPECT_EQ(growing->get_cloud_count(), 2u);
    growing->set_level(10);
    // Setting the same level again must not add another cloud.
    growing->set_level(10);
    EXPECT_EQ(growing->get_cloud_count(), 3u);
}

TEST_F(ArcadeWeaponTest, TenMushroomsAtMost) {
    auto* shrooms = add_weapon<PoisonShroom>(G::POISON_SHROOM, 10);
    // No frame runs in this loop, so no mushroom can wither and make room: four of the 14 calls
    // have to be turned down.
    for (int i = 0; i < 14; ++i) shrooms->spawn_shroom();
    EXPECT_EQ(shrooms->alive, 10);
    EXPECT_EQ(pieces_of<Node2D>().size(), 10u);
    // Long enough for some mushrooms to go, which must lower the count again.
    play(5.0 + 0.6);
    EXPECT_LT(shrooms->alive, 10);
}

TEST_F(ArcadeWeaponTest, StarfireDropsItsShardsNearThePlayer) {
    auto* stars = add_weapon<Starfire>(G::STARFIRE, 10);
    // The shards are measured from this place, up to 40 to each side on both axes.
    stars->set_position({100, 100});
    stars->drop_shards();
    const auto shards = pieces_of<StarfireShard>();
    ASSERT_EQ(shards.size(), 5u);
    EXPECT_DOUBLE_EQ(shards[0]->delay, 0.0);
    // Delays are random, so only their range is checked: the fifth shard comes after four gaps,
    // and 0.4 to 1.2 fits gaps of 0.1 to 0.3.
    EXPECT_GE(shards[4]->delay, 0.4);
    EXPECT_LE(shards[4]->delay, 1.2);
    for (StarfireShard* shard : shards) {
        EXPECT_DOUBLE_EQ(shard->get_scale().x, 0.35);
        EXPECT_LE(std::abs(shard->get_position().x - 100), 40.0);
        EXPECT_LE(std::abs(shard->get_position().y - 100), 40.0);
    }
}

TEST_F(ArcadeWeaponTest, ThrownStuffFliesLeftUnlessThePlayerFacesRight) {
    globals->current_wave = 2;
    Player* player = game->add_child(std::make_unique<Player>());
    auto* stuff = add_weapon<RandomStuff>(G::RANDOM_STUFF, 0);
    // Facing down is neither left nor right and still throws to the left; only the second facing
    // turns the throw round.
    for (const Vector2 facing : {Vector2{0, 1}, Vector2{1, 0}}) {
        player->update_blend_position(facing);
        stuff->throw_stuff();
        play(kFrame);
        // The first throw may still be in flight in the second round, so the last item is the one
        // just thrown.
        const auto items = pieces_of<RandomStuffItem>();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back()->velocity.x > 0.0, facing.x > 0.0);
        // The y axis points down, so a negative speed means that the item starts upwards.
        EXPECT_LT(items.back()->velocity.y, 0.0);
    }
}

TEST_F(ArcadeWeaponTest, TheStatuesHopSpeedsUpOnlyAtTheTop) {
    const struct {
        int level;
        // The speeds fit 3.0 / period, never below 1: a period of 2.8 gives about 1.07, 2.4 gives
        // 1.25 and 2.0 gives 1.5.
        double speed;
    } cases[] = {{0, 1.0}, {7, 1.0}, {8, 3.0 / 2.8}, {9, 1.25}, {10, 1.5}};
    for (const auto& c : cases) EXPECT_NEAR(MoaiStatue::jump_speed(MoaiTai::kPeriod[static_cast<size_t>(c.level)]), c.speed, 1e-9);
}

TEST_F(ArcadeWeaponTest, AFreedWeaponsPiecesHitWithNothing) {
    auto* stars = add_weapon<Starfire>(G::STARFIRE, 10);
    stars->drop_shards();
    StarfireShard* shard = pieces_of<StarfireShard>().front();
    EXPECT_DOUBLE_EQ(shard->hurtbox()->get_damage(), 12);
    // free() deletes the weapon at once, while the shard lives on in the container. Its hurtbox
    // has to notice that the weapon is gone and answer 0 in place of the 12 from before.
    stars->free();
    EXPECT_DOUBLE_EQ(shard->hurtbox()->get_damage(), 0);
    EXPECT_DOUBLE_EQ(shard->hurtbox()->get_knockback_strength(), 0);
}

}  // namespace
}  // namespace qm::test
