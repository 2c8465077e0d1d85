/*
 * Checks which keys an animation player fires as its position moves, and in what order. Most tests
 * use a one-second clip whose method keys write their names into a list. They move the player by
 * hand with advance() and then compare and empty that list. Looping, playing backwards, seeking,
 * speed, pausing and freeing nodes are all judged by the calls that come out. A later test covers
 * tracks that set values, with the scene tree driving the player.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
using Names = std::vector<std::string>;

// A clip of one second with method keys at the quarters: "a" at 0, "b", "c", "d".
struct Fixture {
    SceneTree tree;
    // The tree owns the player and must be declared before it, since members are initialised in
    // order of declaration.
    AnimationPlayer* player = tree.get_root()->add_child(std::make_unique<AnimationPlayer>());
    Names calls;
    std::vector<std::string> finished;

    explicit Fixture(bool loop, bool key_at_start = true) {
        Animation& clip = player->add_animation("clip", 1.0, loop);
        const int track = clip.add_method_track(player);
        const std::vector<std::pair<double, std::string>> keys = {{0.0, "a"}, {0.25, "b"}, {0.5, "c"}, {0.75, "d"}};
        for (const auto& [time, name] : keys) {
            if (time == 0.0 && !key_at_start) continue;
            // The name is copied into the callback because the list of keys is gone once the
            // constructor returns.
            clip.add_method_key(track, time, name, [this, n = name] { calls.push_back(n); });
        }
        // In manual mode time passes through advance() alone, so each test decides the exact
        // steps.
        player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
        player->animation_finished.connect([this](const std::string& name) { finished.push_back(name); });
    }
    // Hands over the calls and leaves the list empty, so each check covers what happened since the
    // one before.
    Names take() { return std::exchange(calls, {}); }
};
}  // namespace

TEST(AnimationPlayer, MethodKeysAcrossTheLoopWrapAndALongFrameFireOnceInOrder) {
    Fixture f(true);
    ASSERT_TRUE(f.player->play("clip"));
    f.player->advance(0.1);
    EXPECT_EQ(f.take(), (Names{"a"}));  // the key where playing starts
    f.player->advance(0.5);
    EXPECT_EQ(f.take(), (Names{"b", "c"}));
    f.player->advance(0.5);  // 0.6 -> 1.1: over the end and on from the start
    EXPECT_EQ(f.take(), (Names{"d", "a"}));
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.1, 1e-12);
    // 0.1 + 2.7 = 2.8, which ends at 0.8. Walked in full this would cross eleven keys, but a key
    // fires at most once per advance, in the order first met from 0.1.
    f.player->advance(2.7);  // a stalled frame of almost three laps
    EXPECT_EQ(f.take(), (Names{"b", "c", "d", "a"}));
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.8, 1e-9);
    EXPECT_TRUE(f.finished.empty());
    EXPECT_TRUE(f.player->is_playing());
}

TEST(AnimationPlayer, ExactlyAtTheEndOfALapTheStartKeyComesWithTheNextMove) {
    Fixture f(true);
    f.player->play("clip");
    // Steps of 0.25 add up to exactly 1.0 in binary. A step includes the key it lands on, so the
    // first one gives both a and b. The a of the next lap waits for the advance after the loop.
    for (int i = 0; i < 4; ++i) f.player->advance(0.25);
    EXPECT_EQ(f.take(), (Names{"a", "b", "c", "d"}));
    f.player->advance(0.25);
    EXPECT_EQ(f.take(), (Names{"a", "b"}));
}

TEST(AnimationPlayer, ALongFrameOnAClipThatDoesNotLoopEndsIt) {
    Fixture f(false);
    f.player->play("clip");
    // The clip uses 1 of the 5 seconds, and the rest is returned.
    EXPECT_DOUBLE_EQ(f.player->advance(5.0), 4.0);  // the time the clip did not use
    EXPECT_EQ(f.take(), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(f.finished, (Names{"clip"}));
    EXPECT_FALSE(f.player->is_playing());
    // The end clears the current clip but leaves it assigned. Advancing further fires no key and
    // does not signal the end twice.
    EXPECT_EQ(f.player->get_current_animation(), "");
    EXPECT_EQ(f.player->get_assigned_animation(), "clip");
    f.player->advance(1.0);
    EXPECT_TRUE(f.take().empty());
    EXPECT_EQ(f.finished.size(), 1u);
    // Played again after its end, it starts over.
    f.player->play("clip");
    f.player->advance(0.3);
    EXPECT_EQ(f.take(), (Names{"a", "b"}));
}

TEST(AnimationPlayer, SeekingFiresNothingNotEvenTheKeySoughtTo) {
    Fixture f(false);
    f.player->play("clip");
    f.player->seek(0.5);
    f.player->seek(0.9);
    // The last seek lands on b at 0.25. That key stays silent, and the advance that follows starts
    // just after it, so c is the first to fire.
    f.player->seek(0.25);
    EXPECT_TRUE(f.take().empty());
    f.player->advance(0.3);  // 0.25 -> 0.55
    EXPECT_EQ(f.take(), (Names{"c"}));
    f.player->seek(0.0);
    // Unlike play(), which fires the key it starts on, a seek to 0 leaves a out.
    f.player->advance(0.1);
    EXPECT_TRUE(f.take().empty());  // the start key was not crossed after the seek
}

TEST(AnimationPlayer, PlaysBackwardsAcrossTheStartOfALoop) {
    Fixture f(true);
    f.player->play_backwards("clip");
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 1.0);
    f.player->advance(0.3);
    EXPECT_EQ(f.take(), (Names{"d"}));
    // Crosses c, b and a on the way down to 0, then wraps to 0.8. The d at 0.75 is still ahead in
    // that lap.
    f.player->advance(0.9);  // 0.7 -> -0.2, which is 0.8 of the next lap
    EXPECT_EQ(f.take(), (Names{"c", "b", "a"}));
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.8, 1e-12);
}

TEST(AnimationPlayer, BackwardsToTheStartFinishes) {
    Fixture f(false);
    f.player->play_backwards("clip");
    f.player->advance(2.0);
    // The key at 0 counts as reached when a backwards play ends there, and that end signals
    // finished like a forward one.
    EXPECT_EQ(f.take(), (Names{"d", "c", "b", "a"}));
    EXPECT_EQ(f.finished, (Names{"clip"}));
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0.0);
}

TEST(AnimationPlayer, SpeedScaleAndPlaySpeedMultiply) {
    Fixture f(true);
    f.player->set_speed_scale(2.0);
    f.player->play("clip", 0.25);
    // 2.0 * 0.25 = 0.5, so one second moves the clip to 0.5, landing on c. The remaining half of
    // the clip takes 1.0 s at that speed, which is what get_time_to_end reports.
    EXPECT_DOUBLE_EQ(f.player->get_playing_speed(), 0.5);
    f.player->advance(1.0);
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0.5);
    EXPECT_EQ(f.take(), (Names{"a", "b", "c"}));
    EXPECT_DOUBLE_EQ(f.player->get_time_to_end(), 1.0);
    // Playing the clip that plays already goes on where it is, at the new speed.
    f.player->play("clip", -1.0);
    f.player->advance(0.125);
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0.25);
    EXPECT_EQ(f.take(), (Names{"b"}));
}

TEST(AnimationPlayer, PauseHoldsAndStopStartsOver) {
    Fixture f(false, false);
    f.player->play("clip");
    f.player->advance(0.3);
    f.player->pause();
    f.player->advance(0.5);
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0.3);
    // Without a name it goes on from 0.3 to 0.6. The b in the list below fired before the pause,
    // the c after it.
    f.player->play();
    f.player->advance(0.3);
    EXPECT_EQ(f.take(), (Names{"b", "c"}));
    f.player->stop();
    f.player->play("clip");
    // Starting over gives b at 0.25. Going on from 0.6 would have reached 0.9 and given d.
    f.player->advance(0.3);
    EXPECT_EQ(f.take(), (Names{"b"}));
}

TEST(AnimationPlayer, ACallThatStopsOrFreesThePlayerEndsTheFramesCalls) {
    Fixture f(false);
    Animation* clip = f.player->get_animation("clip");
    // Track 0 is the fixture's own track. The key at 0.4 falls between b and c, so the same
    // advance must drop c and d once the callback has stopped the player.
    clip->add_method_key(0, 0.4, "stop", [&] {
        f.calls.push_back("stop");
        f.player->stop();
    });
    f.player->play("clip");
    f.player->advance(1.0);
    EXPECT_EQ(f.take(), (Names{"a", "b", "stop"}));
    EXPECT_TRUE(f.finished.empty());

    clip->add_method_key(0, 0.6, "free", [&] {
        f.calls.push_back("free");
        f.player->free();
    });
    WeakRef<Node> alive(f.player);
    f.player->play("clip");
    // Skips a, b and the stop key without firing them, so the run gets as far as the key at 0.6.
    f.player->seek(0.45);
    f.player->advance(1.0);
    // The player is freed in the middle of its own advance(), and d must not follow. From here the
    // raw pointer is dead, so the weak reference is asked instead.
    EXPECT_FALSE(alive.is_valid());
    EXPECT_EQ(f.take(), (Names{"c", "free"}));
}

TEST(AnimationPlayer, KeysOfAFreedTargetAreSkipped) {
    Fixture f(false, false);
    Node* target = f.tree.get_root()->add_child(std::make_unique<Node>("Target"));
    Animation* clip = f.player->get_animation("clip");
    const int track = clip->add_method_track(target);
    // The callback itself does not touch the target. It is left out because its track is bound to
    // the freed node, while the keys bound to the player still fire.
    clip->add_method_key(track, 0.5, "target", [&] { f.calls.push_back("target"); });
    target->free();
    f.player->play("clip");
    f.player->advance(1.0);
    EXPECT_EQ(f.take(), (Names{"b", "c", "d"}));
}

TEST(AnimationPlayer, ValueTracksBlendOrHoldTheirKeys) {
    SceneTree tree;
    auto* player = tree.get_root()->add_child(std::make_unique<AnimationPlayer>());
    // -1 is a value no key holds, so the checks after play() prove that the tracks have written.
    double alpha = -1.0;
    int frame = -1;
    Animation& clip = player->add_animation("fade", 1.0);
    const int a = clip.add_value_track<double>(player, "modulate:a", [&](const double& v) { alpha = v; });
    clip.add_key(a, 0.0, 0.0);
    clip.add_key(a, 1.0, 10.0);
    const int f = clip.add_value_track<int>(player, "frame", [&](const int& v) { frame = v; },
                                            Animation::UpdateMode::Discrete);
    clip.add_key(f, 0.0, 3);
    clip.add_key(f, 0.5, 4);
    // The key is refused with false and not rounded, and the track keeps its two keys.
    EXPECT_FALSE(clip.add_key(f, 0.7, 1.5));  // a real on a track of whole numbers

    player->play("fade");
    EXPECT_DOUBLE_EQ(alpha, 0.0);  // the first pose shows at once
    EXPECT_EQ(frame, 3);
    tree.step(0.25);  // the player moves on in the frame by itself
    // A quarter of the way from 0 to 10. The discrete track holds 3 until its key at 0.5 is
    // reached.
    EXPECT_DOUBLE_EQ(alpha, 2.5);
    EXPECT_EQ(frame, 3);
    // Seeking sets the values at once, though it fires no method keys.
    player->seek(0.6);
    EXPECT_NEAR(alpha, 6.0, 1e-12);
    EXPECT_EQ(frame, 4);
    // 0.6 + 1.0 is past the end, so the value stops at the last key's 10 and the player stops too.
    tree.step(1.0);
    EXPECT_DOUBLE_EQ(alpha, 10.0);
    EXPECT_FALSE(player->is_playing());
}

TEST(AnimationPlayer, UnknownClipIsRefused) {
    AnimationPlayer player;
    EXPECT_FALSE(player.play("missing"));
    // Without a name, play() needs a clip assigned earlier, and here there is none.
    EXPECT_FALSE(player.play());
    EXPECT_FALSE(player.is_playing());
}
