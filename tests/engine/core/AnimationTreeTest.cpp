/*
 * Drives an AnimationTree over an AnimationPlayer and checks which state and clip play and how far
 * the clip has got. Actor builds the clips, states and transitions; a test then sets a start
 * state, activates the tree and moves it with travel(), set_blend_position() and advance(). Time
 * left over when a state ends goes to the state after it, which is why positions are compared as
 * well as names. Except in the last test the process callback is Manual, so time passes through
 * advance() alone.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationTree.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
using Mode = AnimationTree::SwitchMode;
using Names = std::vector<std::string>;

const Vector2 kDown(0, 1);
const Vector2 kUp(0, -1);
const Vector2 kLeft(-1, 0);
const Vector2 kRight(1, 0);

// The _down clip comes first in the list, and it is the one the tests see in a state whose blend
// position was never set.
std::vector<AnimationTree::BlendPoint> four_ways(const std::string& prefix) {
    return {{kDown, prefix + "_down"}, {kUp, prefix + "_up"}, {kLeft, prefix + "_left"}, {kRight, prefix + "_right"}};
}

// An actor that sleeps, gets up, idles and walks in four directions, and hatches once.
struct Actor {
    SceneTree tree;
    AnimationPlayer* player = tree.get_root()->add_child(std::make_unique<AnimationPlayer>());
    AnimationTree* states = tree.get_root()->add_child(std::make_unique<AnimationTree>());
    // Names of the states in the order they started, filled by the signal connected in the
    // constructor. That connection holds this, so an Actor has to stay where it was built.
    Names started;

    Actor() {
        // The third argument makes a clip loop; get_up and birth go without it and play once to
        // their end.
        player->add_animation("sleep", 1.0, true);
        player->add_animation("get_up", 0.5);
        player->add_animation("birth", 0.5);
        for (const char* way : {"_down", "_up", "_left", "_right"}) {
            player->add_animation(std::string("idle") + way, 0.4, true);
            player->add_animation(std::string("walk") + way, 0.6, true);
        }
        states->add_state("Sleep", "sleep");
        states->add_state("GetUp", "get_up");
        states->add_state("Birth", "birth");
        states->add_blend_state("Idle", four_ways("idle"));
        states->add_blend_state("Walk", four_ways("walk"));
        states->add_transition("Sleep", "GetUp");
        states->add_transition("GetUp", "Idle", Mode::AtEnd);
        states->add_transition("Idle", "Walk");
        states->add_transition("Walk", "Idle");
        states->add_transition("Idle", "Sleep", Mode::AtEnd);
        // The final true lets Birth move on to Idle at its end without a travel() call.
        states->add_transition("Birth", "Idle", Mode::AtEnd, true);
        states->set_animation_player(player);
        states->state_started.connect([this](const std::string& s) { started.push_back(s); });
        states->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
    }
    double position() const { return player->get_current_animation_position(); }
};
}  // namespace

TEST(AnimationTree, TravelGoesThroughTheStatesOnTheWayAndWaitsForAtEndTransitions) {
    Actor a;
    a.states->set_start_state("Sleep");
    a.states->set_active(true);
    EXPECT_EQ(a.states->get_current_state(), "Sleep");
    EXPECT_EQ(a.player->get_current_animation(), "sleep");

    ASSERT_TRUE(a.states->travel("Walk"));
    // Sleep -> GetUp is immediate; GetUp -> Idle waits for the end of getting up.
    EXPECT_EQ(a.states->get_current_state(), "GetUp");
    EXPECT_TRUE(a.states->is_traveling());
    EXPECT_EQ(a.states->get_travel_target(), "Walk");
    a.states->advance(0.3);
    EXPECT_EQ(a.states->get_current_state(), "GetUp");
    // 0.3 + 0.3 runs 0.1 past the 0.5 of get_up. Idle is entered and left within this call, since
    // Idle -> Walk does not wait, and walking gets the 0.1.
    a.states->advance(0.3);
    EXPECT_EQ(a.states->get_current_state(), "Walk");
    EXPECT_FALSE(a.states->is_traveling());
    EXPECT_EQ(a.player->get_current_animation(), "walk_down");
    // The part of the frame after getting up went to walking.
    EXPECT_NEAR(a.position(), 0.1, 1e-9);
    EXPECT_EQ(a.started, (Names{"Sleep", "GetUp", "Idle", "Walk"}));
}

TEST(AnimationTree, AnAtEndTransitionFromALoopWaitsForTheEndOfTheLap) {
    Actor a;
    a.states->set_start_state("Idle");
    a.states->set_active(true);
    a.states->advance(0.1);
    a.states->travel("Sleep");
    // 0.3 of the 0.4 lap has passed, so the request still waits. The next 0.2 reaches 0.5, which
    // ends the lap and leaves 0.1 for sleep.
    a.states->advance(0.2);
    EXPECT_EQ(a.states->get_current_state(), "Idle");
    a.states->advance(0.2);
    EXPECT_EQ(a.states->get_current_state(), "Sleep");
    EXPECT_NEAR(a.position(), 0.1, 1e-9);
}

TEST(AnimationTree, BlendPositionsPickTheNearestClipAndKeepThePlace) {
    Actor a;
    a.states->set_start_state("Walk");
    a.states->set_active(true);
    // The squared distance is 0.05 to right (0.01 + 0.04) and 1.45 to down (0.81 + 0.64), so right
    // is nearest.
    a.states->set_blend_position("Walk", Vector2(0.9, 0.2));
    EXPECT_EQ(a.states->get_current_clip(), "walk_right");
    a.states->advance(0.25);
    // The clip changes at once, but the place in it stays at 0.25 instead of going back to 0.
    a.states->set_blend_position("Walk", Vector2(-0.1, -1.0));
    EXPECT_EQ(a.player->get_current_animation(), "walk_up");
    EXPECT_NEAR(a.position(), 0.25, 1e-12);
    EXPECT_EQ(a.started, (Names{"Walk"}));  // turning is no new state
    // Another state's blend position waits until that state plays.
    a.states->set_blend_position("Idle", kLeft);
    EXPECT_EQ(a.player->get_current_animation(), "walk_up");
    a.states->travel("Idle");
    EXPECT_EQ(a.player->get_current_animation(), "idle_left");
    EXPECT_EQ(a.states->get_blend_position("Idle"), kLeft);
}

TEST(AnimationTree, OneDimensionalBlendLooksAtXOnly) {
    Actor a;
    a.player->add_animation("hop_left", 0.5, true);
    a.player->add_animation("hop_right", 0.5, true);
    // x = -0.3 lies 0.7 from the point at -1 and 1.3 from the one at 1, so hop_left is chosen
    // whatever y is.
    ASSERT_TRUE(a.states->add_blend_state_1d("Hop", {{-1.0, "hop_left"}, {1.0, "hop_right"}}));
    a.states->set_start_state("Hop");
    a.states->set_active(true);
    const std::vector<std::pair<Vector2, std::string>> cases = {
        {Vector2(-0.3, 5.0), "hop_left"},
        {Vector2(0.2, -7.0), "hop_right"},
        {Vector2(0.0, 0.0), "hop_left"},  // a tie goes to the first point
    };
    for (const auto& [position, clip] : cases) {
        a.states->set_blend_position("Hop", position);
        EXPECT_EQ(a.states->get_current_clip(), clip) << position.to_string();
    }
}

TEST(AnimationTree, UnreachableStatesAreJumpedToAndAutoAdvanceMovesOn) {
    Actor a;
    a.states->set_start_state("Walk");
    a.states->set_active(true);
    ASSERT_TRUE(a.states->travel("Birth"));  // no transition leads there
    EXPECT_EQ(a.states->get_current_state(), "Birth");
    a.states->advance(0.6);
    EXPECT_EQ(a.states->get_current_state(), "Idle");
    EXPECT_NEAR(a.position(), 0.1, 1e-9);
    // A known state with no way to it is jumped to, but a name that is no state is refused.
    EXPECT_FALSE(a.states->travel("Fly"));
    EXPECT_EQ(a.states->get_current_state(), "Idle");
}

TEST(AnimationTree, DrivesItsPlayerOnceAFrameInTheTree) {
    Actor a;
    int steps = 0;
    Animation* idle = a.player->get_animation("idle_down");
    const int track = idle->add_method_track(a.player);
    // The key at 0.15 falls between the two steps of 0.1, so one pass calls it once. If the player
    // and the tree both moved the clip, two steps would cover 0.4 and not 0.2.
    idle->add_method_key(track, 0.15, "footstep", [&] { ++steps; });
    a.states->set_process_callback(AnimationPlayer::ProcessCallback::Idle);
    a.states->set_start_state("Idle");
    a.states->set_active(true);
    a.tree.step(0.1);
    a.tree.step(0.1);
    EXPECT_NEAR(a.position(), 0.2, 1e-12);
    EXPECT_EQ(steps, 1);
    // Inactive, or gone, the player runs by itself again.
    a.states->set_active(false);
    a.tree.step(0.1);
    EXPECT_NEAR(a.position(), 0.3, 1e-12);
    // Without a restart here, the step after free() would go from 0.3 to 0.4, the end of the lap.
    a.states->set_active(true);
    a.states->free();
    a.tree.step(0.1);
    EXPECT_NEAR(a.position(), 0.1, 1e-12);  // activation had started the state's clip over
}
