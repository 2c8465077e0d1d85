/*
 * Checks how farm animals walk: when a walk ends, what blocks it, and that a resting animal gets
 * up before it moves. The tests give an animal a destination by hand and step frames, with its
 * tick timer stopped so that it does not interfere. A short ray ahead of the animal finds
 * obstacles on the world layer, and its length depends on the kind of animal.
 */
#include <gtest/gtest.h>

#include "../Objects/AnimalsFixture.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/StaticBody.h"

namespace qm::test {

// Walking on the ground of the fixture, with a fence post the test may put in the way.
class FarmAnimalTest : public AnimalsFixture {
protected:
    // Places an animal with a walk area of 100 by 100 px centred on it and no appearing tween. The
    // timer is stopped on both sides of the first frame, so it is at rest on return even if that
    // frame starts it.
    template <typename Animal>
    Animal* standing(const Vector2& at) {
        auto made = std::make_unique<Animal>();
        made->set_position(at);
        made->walk_area = Rect2{at - Vector2{50.0, 50.0}, {100.0, 100.0}};
        made->tween_appear = false;
        Animal* a = items->add_child(std::move(made));
        a->get_tick_timer()->stop();
        frame();
        a->get_tick_timer()->stop();
        return a;
    }
    // A fence post on the world layer, 4 px wide, its left side at `left_x`.
    StaticBody* fence(double left_x, double y) {
        auto* post = level->add_child(std::make_unique<StaticBody>("Fence"));
        post->set_collision_layer(1u << GameUtils::WORLD_BIT);
        post->set_position({left_x + 2.0, y});
        // The rectangle takes half extents: 2 by 20 makes a post 4 px wide and 40 px tall, which
        // is why the centre lies 2 px right of left_x.
        post->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({2.0, 20.0})));
        return post;
    }
};

TEST_F(FarmAnimalTest, ATargetUnderHalfAPixelEndsTheWalkAtTheFirstTick) {
    Chicken* hen = standing<Chicken>({300.0, 100.0});
    hen->set_destination(hen->get_global_position() + Vector2{0.4, 0.0});
    frame();
    EXPECT_FALSE(hen->has_destination());
    EXPECT_EQ(hen->get_animation_tree()->get_current_state(), "Idle");
}

TEST_F(FarmAnimalTest, AFenceEndsTheWalkAtItsFirstTouchAndTheNextWalkLeavesIt) {
    for (const bool cow : {false, true}) {
        SCOPED_TRACE(cow ? "cow" : "hen");
        // The cow walks 100 px below the hen, clear of the hen's post, which stays in the level
        // and reaches only 20 px up and down.
        const Vector2 start{300.0, 200.0 + (cow ? 100.0 : 0.0)};
        // The cast gives both branches a common pointer type; Cow* and Chicken* alone would not
        // convert to each other.
        FarmAnimal* animal = cow ? static_cast<FarmAnimal*>(standing<Cow>(start)) : standing<Chicken>(start);
        const double reach = cow ? 5.0 : 2.0;
        fence(start.x + 12.0, start.y);
        animal->set_destination(start + Vector2{40.0, 0.0});
        int ticks = 0;
        double last_gap = 1e9;
        // The target lies 28 px beyond the post's left side, so only the post can end the walk
        // this early. The limit of 600 frames keeps a walk that never ends from hanging the test.
        while (animal->has_destination() && ticks < 600) {
            last_gap = start.x + 12.0 - animal->get_global_position().x;
            frame();
            ++ticks;
        }
        ASSERT_FALSE(animal->has_destination());
        const double gap = start.x + 12.0 - animal->get_global_position().x;
        EXPECT_GT(gap, 0.0) << "never through the fence";
        // The walk ended on the first tick whose ray reached the post.
        EXPECT_LE(gap, reach + 0.5);
        // last_gap was measured before the final frame. For the cow, with a reach of 5, the walk
        // must end at a gap of at most 5.5 px, having still been more than 4.5 px away one frame
        // earlier.
        EXPECT_GT(last_gap, reach - 0.5);
        EXPECT_EQ(animal->get_animation_tree()->get_travel_target(), "Idle");
        // Facing the post still, a walk away is not ended by that old hit.
        const Vector2 before = animal->get_global_position();
        // The ray's last result is still the post when this walk begins, so the hit must not count
        // until the animal has turned.
        animal->set_destination(before - Vector2{30.0, 0.0});
        seconds(0.5);
        EXPECT_LT(animal->get_global_position().x, before.x - 2.0);
        EXPECT_TRUE(animal->has_destination());
    }
}

TEST_F(FarmAnimalTest, GettingUpComesBeforeAnyStep) {
    Cow* cow = standing<Cow>({300.0, 400.0});
    cow->go_rest();
    seconds(2.0);
    ASSERT_EQ(cow->get_animation_tree()->get_current_state(), "Sleep");
    const Vector2 before = cow->get_global_position();
    cow->set_destination(before + Vector2{30.0, 0.0});
    frame();
    int still = 0;
    // Until the state is Walk the position must stay exactly the same. The count also guards the
    // check: without a single pass through the loop nothing would have been compared.
    while (cow->get_animation_tree()->get_current_state() != "Walk" && still < 120) {
        EXPECT_EQ(cow->get_global_position(), before) << "in " << cow->get_animation_tree()->get_current_state();
        frame();
        ++still;
    }
    EXPECT_GT(still, 0) << "it got up first";
    seconds(0.5);
    EXPECT_GT(cow->get_global_position().x, before.x + 1.0);
}

TEST_F(FarmAnimalTest, AnimalsAreSeenByNoOneAndMeetOnlyTheWorld) {
    Chicken* hen = standing<Chicken>({300.0, 500.0});
    // Layer 0 keeps other bodies and rays from finding the animal, while its own mask still lets
    // it collide with the world.
    EXPECT_EQ(hen->get_collision_layer(), 0u);
    EXPECT_EQ(hen->get_collision_mask(), 1u << GameUtils::WORLD_BIT);
    EXPECT_EQ(hen->get_facing_checker()->get_collision_mask(), 1u << GameUtils::WORLD_BIT);
    // The ray looks ahead by the facing, 2 px for birds and 5 px for cattle.
    hen->update_blend_position({-1.0, 0.0});
    EXPECT_EQ(hen->get_facing_checker()->get_cast_to(), Vector2(-2.0, 0.0));
    Cow* cow = standing<Cow>({300.0, 550.0});
    cow->update_blend_position({0.0, 1.0});
    EXPECT_EQ(cow->get_facing_checker()->get_cast_to(), Vector2(0.0, 5.0));
}

}  // namespace qm::test
