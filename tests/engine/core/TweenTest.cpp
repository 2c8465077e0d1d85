/*
 * Checks the easing curves against worked values, then the tweens that use them to move a node's
 * property over time. Each tween test builds its steps on a Slider, runs the tree for a counted
 * number of frames and reads `x`. Several tests let two runs write the same property, to fix which
 * of them wins. The frame counts matter: they place each check before, at or after the end of a
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Easing.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"

using namespace qm;

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct EasingCase {
    TransitionType trans;
    EaseType ease;
    double t;
    double expected;
};

// A node with one real property, "x".
struct Slider : Node {
    using Node::Node;
    double x = 0.0;
    // The getter and setter capture `this`, so the property may be used only while the slider
    // lives. All calls on one slider give the same node and the same name, and so mean the same
    // property to the tweens.
    NodeProperty<double> prop() {
        return NodeProperty<double>(this, "x", [this] { return x; }, [this](const double& v) { x = v; });
    }
};

void run_frames(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.step(kFrame);
}
}  // namespace

TEST(Easing, CurvesMatchKnownValues) {
    using T = TransitionType;
    using E = EaseType;
    // The split eases run two half-size curves. Quart out-in at 0.75 is halfway through its
    // second, ease-in half: 0.5^4 = 0.0625, halved and raised by 0.5 gives 0.53125. Back and
    // Elastic leave the range 0 to 1 on purpose, and Bounce in is Bounce out mirrored: 1 -
    // 0.765625 = 0.234375.
    const std::vector<EasingCase> cases = {
        {T::Linear, E::In, 0.25, 0.25},
        {T::Linear, E::InOut, 0.3, 0.3},
        {T::Sine, E::In, 0.5, 1.0 - std::sqrt(0.5)},
        {T::Sine, E::Out, 0.5, std::sqrt(0.5)},
        {T::Quad, E::In, 0.5, 0.25},
        {T::Quad, E::Out, 0.5, 0.75},
        {T::Cubic, E::InOut, 0.25, 0.0625},
        {T::Cubic, E::InOut, 0.75, 0.9375},
        {T::Quart, E::OutIn, 0.75, 0.53125},
        {T::Quart, E::OutIn, 0.25, 0.46875},
        {T::Quint, E::In, 0.5, 0.03125},
        {T::Expo, E::In, 0.5, 0.03125},
        {T::Expo, E::Out, 0.5, 0.96875},
        {T::Circ, E::In, 0.5, 1.0 - std::sqrt(0.75)},
        {T::Back, E::In, 0.5, -0.0876975},
        {T::Back, E::Out, 0.5, 1.0876975},
        {T::Elastic, E::Out, 0.5, 1.015625},
        {T::Elastic, E::In, 0.5, -0.015625},
        {T::Bounce, E::Out, 0.5, 0.765625},
        {T::Bounce, E::In, 0.5, 0.234375},
        {T::Bounce, E::Out, 0.9, 0.988125},
    };
    for (const EasingCase& c : cases) {
        EXPECT_NEAR(Easing::apply(c.trans, c.ease, c.t), c.expected, 1e-9)
            << "transition " << static_cast<int>(c.trans) << " ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Bounce and OutIn serve as the last values of their enums; one placed after them would not be
    // visited.
    for (int trans = 0; trans <= static_cast<int>(TransitionType::Bounce); ++trans) {
        for (int ease = 0; ease <= static_cast<int>(EaseType::OutIn); ++ease) {
            const auto t = static_cast<TransitionType>(trans);
            const auto e = static_cast<EaseType>(ease);
            // The ends are compared exactly, not nearly, and times outside 0 to 1 are held to the
            // nearest end.
            EXPECT_EQ(Easing::apply(t, e, 0.0), 0.0);
            EXPECT_EQ(Easing::apply(t, e, 1.0), 1.0);
            EXPECT_EQ(Easing::apply(t, e, -3.0), 0.0);
            EXPECT_EQ(Easing::apply(t, e, 7.0), 1.0);
            // The halves of in-out and out-in meet in the middle.
            if (e == EaseType::InOut || e == EaseType::OutIn) {
                EXPECT_NEAR(Easing::apply(t, e, 0.5), 0.5, 1e-12);
            }
        }
    }
}

TEST(Tween, SetsTheFinalValueExactlyAndFinishesOnce) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    int finished = 0;
    auto tween = Tween::create(s);
    tween->tween_property(s->prop(), 1.0, 0.1).set_trans(TransitionType::Sine);
    tween->finished.connect([&] { ++finished; });
    // Three of the six frames that 0.1 s takes, so the value must be strictly between its ends.
    run_frames(tree, 3);
    EXPECT_GT(s->x, 0.0);
    EXPECT_LT(s->x, 1.0);
    // More frames than the tween needs, to show that `finished` is not sent again.
    run_frames(tree, 10);
    EXPECT_EQ(s->x, 1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, StepsRunInSequenceAndParallelOnesSideBySide) {
    SceneTree tree;
    auto* a = tree.get_root()->add_child(std::make_unique<Slider>("A"));
    auto* b = tree.get_root()->add_child(std::make_unique<Slider>("B"));
    auto* c = tree.get_root()->add_child(std::make_unique<Slider>("C"));
    std::vector<double> b_when_called;
    auto tween = Tween::create(a);
    tween->tween_property(a->prop(), 1.0, 0.5);
    // parallel() puts the next tweener beside the one before it, so `c` runs along with `a`. The
    // call for `b` below has no parallel() and opens a new step, which waits for the longer of the
    // two.
    tween->parallel().tween_property(c->prop(), 2.0, 0.25);
    tween->tween_property(b->prop(), 1.0, 0.5);
    tween->tween_callback([&] { b_when_called.push_back(b->x); });
    run_frames(tree, 15);
    EXPECT_NEAR(a->x, 0.5, 1e-9);
    EXPECT_EQ(c->x, 2.0);
    EXPECT_EQ(b->x, 0.0);
    run_frames(tree, 15);
    EXPECT_EQ(a->x, 1.0);
    // Only nearly zero: rounding over 30 added frames may already hand a sliver of time to the
    // step of `b`.
    EXPECT_NEAR(b->x, 0.0, 1e-9);
    run_frames(tree, 30);
    // The callback ran once and saw `b` at its final value, so a step writes its end before the
    // next one begins.
    EXPECT_EQ(b_when_called, (std::vector<double>{1.0}));
}

TEST(Tween, ALaterTweenTakesThePropertyOver) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    bool first_went_on = false;
    auto first = Tween::create(s);
    first->tween_property(s->prop(), 10.0, 1.0);
    first->tween_callback([&] { first_went_on = true; });
    run_frames(tree, 30);
    // Halfway to 10 after half a second, as the default transition is linear.
    EXPECT_NEAR(s->x, 5.0, 1e-9);

    auto second = Tween::create(s);
    second->tween_property(s->prop(), 0.0, 0.25);
    run_frames(tree, 2);
    // The first tween let go of "x" and went on with its next step.
    EXPECT_TRUE(first_went_on);
    EXPECT_LT(s->x, 5.0);
    // The first tween had 0.5 s left, so if it still held "x" it would write 10 within these 60
    // frames.
    run_frames(tree, 60);
    EXPECT_EQ(s->x, 0.0);
}

TEST(Tween, ADelayedStepOfTheSameTweenDoesNotCancelItsEarlierOne) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    std::vector<double> seen;
    auto tween = Tween::create(s);
    tween->tween_property(s->prop(), 10.0, 1.0);
    tween->parallel().tween_method<double>([&](const double& v) { seen.push_back(v); }, 0.0, 1.0, 0.2);
    // Writes "x" from 0.5 s to 0.7 s, inside the one-second run started above. Both belong to one
    // tween, so the takeover between tweens must not apply.
    tween->parallel().tween_property(s->prop(), -5.0, 0.2).set_delay(0.5);
    run_frames(tree, 70);
    // The long run went on writing after the delayed one and ended where it was headed.
    EXPECT_EQ(s->x, 10.0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0);
}

TEST(Tween, AnotherTweenStillTakesOverOnceTheDelayedStepHasEnded) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    auto first = Tween::create(s);
    first->tween_property(s->prop(), 10.0, 1.0);
    first->parallel().tween_property(s->prop(), -5.0, 0.1).set_delay(0.2);
    run_frames(tree, 30);  // the delayed run is over, the long one goes on
    auto second = Tween::create(s);
    second->tween_property(s->prop(), -1.0, 0.1);
    // The long run would end 30 frames into these 60 and leave 10 behind. Finding -1 shows that it
    // could still be displaced after the delayed run on the same property had ended.
    run_frames(tree, 60);
    EXPECT_EQ(s->x, -1.0);
}

TEST(Tween, DiesWithItsNodeWithoutFinishedAndStandsStillWhilePaused) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    auto* other = tree.get_root()->add_child(std::make_unique<Slider>("Other"));
    int finished = 0;
    auto tween = Tween::create(s);
    // The tween is bound to `s` but moves `other`, so the moved node is still there to read after
    // `s` is freed.
    tween->tween_property(other->prop(), 1.0, 0.5);
    tween->finished.connect([&] { ++finished; });
    run_frames(tree, 6);
    tree.set_paused(true);
    const double held = other->x;
    run_frames(tree, 30);
    EXPECT_EQ(other->x, held);
    tree.set_paused(false);
    run_frames(tree, 6);
    EXPECT_GT(other->x, held);
    s->free();
    run_frames(tree, 60);
    // Only 0.2 s of the 0.5 s had run when `s` went, so `other` must stay short of its goal.
    EXPECT_LT(other->x, 1.0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, LoopsAndStopRestart) {
    SceneTree tree;
    auto* s = tree.get_root()->add_child(std::make_unique<Slider>("S"));
    int rounds = 0;
    int finished = 0;
    auto tween = Tween::create(s);
    tween->set_loops(3);
    // from(0.0) makes each round climb from 0 again, though the round before left `x` at 1.
    tween->tween_property(s->prop(), 1.0, 0.25).from(0.0);
    tween->tween_callback([&] { ++rounds; });
    tween->finished.connect([&] { ++finished; });
    // Three rounds take 45 frames; the rest would expose a fourth round or a second `finished`.
    run_frames(tree, 120);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(finished, 1);

    // An endless loop that takes no time is caught, not run forever.
    auto endless = Tween::create(s);
    // Zero loops means no limit. With nothing but a callback no round uses up any time, so a
    // single step could go round forever; the tween is made invalid instead.
    endless->set_loops(0);
    endless->tween_callback([] {});
    run_frames(tree, 2);
    EXPECT_FALSE(endless->is_valid());
}
