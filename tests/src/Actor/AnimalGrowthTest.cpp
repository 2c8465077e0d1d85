/*
 * Drives mornings over eggs, chicks and calves and checks when each passes to its next stage. A
 * morning adds a fixed step to progress, 35 for eggs and chicks and 20 for calves. Once it reaches
 * a hundred, the animal sends a signal with its position and leaves the tree, though an egg also
 * needs allow_birth and a chick plays a transformation first. The raw pointer is stale after that,
 * so tests connect to the signal and take a WeakRef beforehand.
 */
#include <gtest/gtest.h>

#include "../Objects/AnimalsFixture.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/Timer.h"
#include "Actor/PlayerLayers.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"

namespace qm::test {

// Young animals and eggs on their own, grown by driven mornings.
class AnimalGrowthFixture : public AnimalsFixture {
protected:
    // Runs the set callback before the animal enters the tree, because values such as born decide
    // the state it starts in: a chick starts in Birth by default and in Idle when born is true.
    // The items node then owns the animal, and the returned pointer is good until the animal is
    // freed. The single frame lets it settle in the tree.
    template <typename T>
    T* alone(const Vector2& at, const std::function<void(T&)>& set = {}) {
        auto made = std::make_unique<T>();
        made->set_position(at);
        if (set) set(*made);
        T* t = items->add_child(std::move(made));
        frame();
        return t;
    }
};

class ChickenEggTest : public AnimalGrowthFixture {};

TEST_F(ChickenEggTest, AnEggWithRoomRollsFromThirtyFiveAndHatchesOnTheThirdMorning) {
    ChickenEgg* egg = alone<ChickenEgg>({300.0, 300.0}, [](ChickenEgg& e) { e.allow_birth = true; });
    std::vector<Vector2> hatched;
    egg->spawn_chick.connect([&hatched](Vector2 at) { hatched.push_back(at); });
    WeakRef<ChickenEgg> ref(egg);
    EXPECT_TRUE(egg->get_roll_timer()->is_stopped());
    const int progress[] = {35, 70};
    // Two mornings bring 35 and 70, still short of a hundred; the third, after the loop, makes 105
    // and hatches the egg.
    for (const int p : progress) {
        morning();
        ASSERT_TRUE(ref.is_valid());
        EXPECT_EQ(egg->progress, p);
        // Each morning starts the timer with a drawn wait, so the test checks its range, from zero
        // to kRollMost, and not an exact time.
        EXPECT_FALSE(egg->get_roll_timer()->is_stopped());
        EXPECT_GE(egg->get_roll_timer()->get_time_left(), 0.0);
        EXPECT_LE(egg->get_roll_timer()->get_time_left(), ChickenEgg::kRollMost);
        EXPECT_TRUE(hatched.empty());
    }
    // Waits a little longer than the longest possible draw, so the roll has begun whatever time
    // was drawn.
    seconds(ChickenEgg::kRollMost + 0.1);
    EXPECT_EQ(egg->get_animation_player()->get_assigned_animation(), "roll");
    morning();
    EXPECT_FALSE(ref.is_valid());
    ASSERT_EQ(hatched.size(), 1u);
    EXPECT_EQ(hatched[0], Vector2(300.0, 300.0));
}

TEST_F(ChickenEggTest, AnEggWithoutRoomNeverRollsNorHatches) {
    ChickenEgg* egg = alone<ChickenEgg>({300.0, 300.0});
    int hatched = 0;
    egg->spawn_chick.connect([&hatched](Vector2) { ++hatched; });
    // Six mornings take progress to 210, well past a hundred. It keeps counting, but with
    // allow_birth left at its default nothing hatches.
    mornings(6);
    EXPECT_EQ(egg->progress, 6 * 35);
    EXPECT_TRUE(egg->get_roll_timer()->is_stopped());
    EXPECT_EQ(hatched, 0);
    EXPECT_FALSE(egg->is_gone());
}

TEST_F(ChickenEggTest, OnePressGathersEveryEggInReachButOnlyThose) {
    player->set_global_position({300.0, 300.0});
    frame();
    ChickenEgg* near1 = alone<ChickenEgg>({304.0, 300.0});
    ChickenEgg* near2 = alone<ChickenEgg>({296.0, 302.0});
    ChickenEgg* far = alone<ChickenEgg>({400.0, 300.0});
    frame();
    EXPECT_TRUE(near1->player_nearby) << "laid by the player: near at once";
    EXPECT_FALSE(far->player_nearby);
    WeakRef<ChickenEgg> a(near1), b(near2), c(far);
    press("ui_interact");
    release("ui_interact");
    EXPECT_FALSE(a.is_valid());
    EXPECT_FALSE(b.is_valid());
    EXPECT_TRUE(c.is_valid());
    // The drops, the experience and the sound all count per egg gathered, not per press.
    EXPECT_EQ(drops()[ItemIds::chicken_egg_id], 2);
    EXPECT_NEAR(story->farming_exp, 2 * ChickenEgg::kGatherExp, 1e-9);
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 2);
    // Its area sees the player's body alone.
    EXPECT_EQ(far->get_area()->get_collision_mask(), PlayerLayers::kBodyBit);
}

class ChickenBabyTest : public AnimalGrowthFixture {};

TEST_F(ChickenBabyTest, ANewChickHatchesFirstThenGrowsIntoAHenOnTheThirdMorning) {
    ChickenBaby* chick = alone<ChickenBaby>({300.0, 300.0}, [](ChickenBaby& c) { c.tween_appear = false; });
    EXPECT_FALSE(chick->born);
    EXPECT_TRUE(chick->get_birth_sprite()->is_visible());
    EXPECT_FALSE(chick->get_sprite()->is_visible());
    EXPECT_EQ(chick->get_animation_tree()->get_current_state(), "Birth");
    // Long enough for the birth animation to end, which sets born and swaps the two sprites.
    seconds(2.0);
    EXPECT_TRUE(chick->born);
    EXPECT_FALSE(chick->get_birth_sprite()->is_visible());
    EXPECT_TRUE(chick->get_sprite()->is_visible());
    EXPECT_EQ(cues.plays_of("creatures/chick_pop.wav"), 1);

    std::vector<Vector2> grown;
    chick->transformed_signal.connect([&grown](Vector2 at) { grown.push_back(at); });
    WeakRef<ChickenBaby> ref(chick);
    mornings(2);
    EXPECT_EQ(chick->progress, 70);
    EXPECT_FALSE(chick->transforming);
    morning();
    EXPECT_TRUE(chick->transforming);
    EXPECT_EQ(chick->get_animation_tree()->get_travel_target(), "Transform");
    // Taken once the change has begun, so comparing it with the signalled position also shows that
    // the chick did not move meanwhile.
    const Vector2 at = chick->get_global_position();
    // Transforming, it ignores the mornings and stands still.
    morning();
    EXPECT_EQ(chick->progress, 105);
    finish_transforms();
    EXPECT_FALSE(ref.is_valid());
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0], at);
}

TEST_F(ChickenBabyTest, ARestoredChickAtAHundredTurnsTheNextMorning) {
    // Set up as a save would leave it. Progress is already at the limit, yet the change waits for
    // a morning to look at it.
    ChickenBaby* chick = alone<ChickenBaby>({300.0, 300.0}, [](ChickenBaby& c) {
        c.born = true;
        c.progress = 100;
    });
    EXPECT_EQ(chick->get_animation_tree()->get_current_state(), "Idle");
    morning();
    EXPECT_TRUE(chick->transforming);
}

class CowBabyTest : public AnimalGrowthFixture {};

TEST_F(CowBabyTest, ACalfBecomesACowOnItsFifthMorning) {
    CowBaby* calf = alone<CowBaby>({300.0, 300.0});
    int grown = 0;
    calf->transformed_signal.connect([&grown](Vector2) { ++grown; });
    WeakRef<CowBaby> ref(calf);
    // Four mornings, 20 to 80. The fifth reaches exactly 100, which is enough.
    for (int p = 20; p < 100; p += 20) {
        morning();
        ASSERT_TRUE(ref.is_valid());
        EXPECT_EQ(calf->progress, p);
    }
    EXPECT_EQ(grown, 0);
    morning();
    // The calf changes within the morning itself; unlike the chick it has no transformation to
    // finish first.
    EXPECT_EQ(grown, 1);
    EXPECT_FALSE(ref.is_valid());
}

}  // namespace qm::test
