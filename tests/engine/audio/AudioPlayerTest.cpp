/*
 * Checks sound playback from the player nodes down to the mixed samples. Players in the fixture's
 * tree start voices in the shared mixer, and the tests observe them in two ways. Some step whole
 * frames, so that positions, tweens, pauses and finished signals move on by a known time with the
 * null device. Others read the mix itself through settled_level, which renders blocks without
 * running a frame. The pan and distance curve is also checked as a plain function, and the last
 * test lets a device thread pull the mix in real time.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Tween.h"

using namespace qm;

namespace {

// One frame of the game as the frame loop runs it, with the null sound device.
struct Frames {
    SceneTree& tree;
    AudioServer server{true};
    // At the default step 6 frames make 0.1 s and 30 make 0.5 s. The server comes last, so it
    // works from the state the tree has reached in this same frame.
    void run(int count, double delta = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            tree.process_frame(delta);
            tree.end_frame();
            server.end_frame(tree);
        }
    }
};

}  // namespace

TEST_F(AudioTest, FinishedOnceAtTheEndOfAOneShotNeverForALoopOrAStop) {
    Frames frames{tree};
    auto* once = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Once"));
    auto* loop = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Loop"));
    auto* stopped = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Stopped"));
    int once_done = 0, loop_done = 0, stopped_done = 0;
    once->finished.connect([&] { ++once_done; });
    loop->finished.connect([&] { ++loop_done; });
    stopped->finished.connect([&] { ++stopped_done; });
    // All three share a 0.2 s sound, so the two checkpoints at 0.1 s and 0.3 s fall on either side
    // of its end.
    for (auto* p : {once, loop, stopped}) p->set_stream(steady(0.2));
    loop->set_looping(true);
    for (auto* p : {once, loop, stopped}) p->play();

    frames.run(6);  // 0.1 s
    EXPECT_EQ(once_done, 0);
    EXPECT_TRUE(once->is_playing());
    EXPECT_NEAR(once->get_playback_position(), 0.1, 1e-3);
    // Stopped at 0.1 s, halfway through, so a finished signal from this player could come only
    // from the stop or from a voice left running.
    stopped->stop();
    frames.run(12);  // 0.3 s
    EXPECT_EQ(once_done, 1);
    EXPECT_FALSE(once->is_playing());
    EXPECT_TRUE(loop->is_playing());
    // At 0.8 s in total the loop has come round several times without a signal, and the ended
    // one-shot has not signalled again.
    frames.run(30);
    EXPECT_EQ(once_done, 1);
    EXPECT_EQ(loop_done, 0);
    EXPECT_EQ(stopped_done, 0);
}

TEST_F(AudioTest, PlayCutsTheCurrentPlayAndStartsFromTheBeginning) {
    Frames frames{tree};
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>());
    int done = 0;
    player->finished.connect([&] { ++done; });
    player->set_stream(steady(0.3));
    std::vector<AudioVoiceInfo> started;
    AudioMixer::get().voice_started.connect([&](const AudioVoiceInfo& i) { started.push_back(i); });
    player->play();
    frames.run(12);  // 0.2 s
    // The restart comes at 0.2 s of a 0.3 s sound. The first play would have ended at 0.3 s, while
    // the second runs until 0.5 s.
    player->play();
    EXPECT_NEAR(player->get_playback_position(), 0.0, 1e-9);
    EXPECT_EQ(AudioMixer::get().get_active_voices().size(), 1u) << "never two plays of one player";
    frames.run(12);  // 0.4 s since the first play: the first would have ended
    EXPECT_EQ(done, 0);
    // 12 + 6 frames since the restart are 0.3 s, the whole length of the second play. The single
    // signal therefore belongs to that play, and the play that was cut gave none.
    frames.run(6);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[1].started_at - started[0].started_at, 0.2, 1e-3) << "when each play started";
    player->play(0.25);
    EXPECT_NEAR(player->get_playback_position(), 0.25, 1e-9) << "a play can start part-way";
}

TEST_F(AudioTest, NullDeviceReportsWhatPlaysWhereAndAtWhichPitch) {
    Frames frames{tree};
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Cue"));
    player->set_stream(steady(1.0));
    player->set_bus("SFX");
    player->set_volume_db(-15.0);
    player->set_pitch_scale(1.5);
    player->play();
    frames.run(30);
    const auto voices = AudioMixer::get().get_active_voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].stream, "steady");
    EXPECT_EQ(voices[0].bus, "SFX");
    EXPECT_EQ(voices[0].volume_db, -15.0);
    EXPECT_EQ(voices[0].pitch_scale, 1.5);
    // Position counts seconds of the sound, so pitch scales it: 30 frames are 0.5 s, times 1.5 is
    // 0.75 s. The mixer's own time, checked next, stays at 0.5 s whatever the pitch.
    EXPECT_NEAR(voices[0].position, 0.75, 1e-3) << "half a second at pitch 1.5";
    EXPECT_NEAR(AudioMixer::get().get_time(), 0.5, 1e-3);
}

TEST_F(AudioTest, PlayersSwitchBusWhilePlaying) {
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>());
    player->set_stream(steady(1.0));
    player->set_looping(true);
    player->set_bus("Ambience");
    player->play();
    // No frame runs in this test. Mute and bus changes have to reach the playing voice directly,
    // since settled_level does nothing but render the mix.
    AudioMixer::get().set_bus_mute(bus("Ambience"), true);
    EXPECT_EQ(settled_level(), 0.0);
    player->set_bus("Indoors");
    EXPECT_EQ(settled_level(), 0.0) << "indoors still goes through the ambience bus";
    player->set_bus("Music");
    EXPECT_NEAR(settled_level(), 0.5, 1e-3);
    EXPECT_EQ(AudioMixer::get().get_active_voices()[0].bus, "Music");
    // An unknown name does not silence or stop the voice: it is reported on Master.
    player->set_bus("NoSuchBus");
    EXPECT_EQ(AudioMixer::get().get_active_voices()[0].bus, "Master");
}

TEST_F(AudioTest, VolumeChangesApplyToThePlayUnderWayAndTween) {
    Frames frames{tree};
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>());
    player->set_stream(steady(5.0));
    player->play();
    player->set_volume_db(-80.0);
    // -80 dB is a factor of 0.0001, so the 0.5 level of the sound comes out near 0.00005, under
    // the limit.
    EXPECT_LT(settled_level(), 1e-4) << "a swing muted mid-play cannot be heard";
    player->set_volume_db(-60.0);
    auto tween = Tween::create(player);
    // From -60 to 0 dB in one second is 1 dB a frame. After 30 frames the volume is near -30, and
    // the tolerance of 1.5 allows for one frame more or less.
    tween->tween_property(player->volume_db_property(), 0.0, 1.0);
    frames.run(30);
    EXPECT_NEAR(player->get_volume_db(), -30.0, 1.5);
    // 70 frames pass the tween's one second, so the volume must rest at exactly 0.0 and not
    // overshoot.
    frames.run(40);
    EXPECT_EQ(player->get_volume_db(), 0.0);
    EXPECT_NEAR(settled_level(), 0.5, 1e-3);
}

TEST_F(AudioTest, PausedTreeHoldsPausablePlayersOnly) {
    Frames frames{tree};
    auto* game = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Game"));
    auto* menu = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>("Menu"));
    // The one difference between the two players. During the 30 paused frames the menu sound goes
    // from 0.1 to 0.6 s, while the game sound stays at 0.1 s.
    menu->set_process_mode(ProcessMode::Always);
    for (auto* p : {game, menu}) {
        p->set_stream(steady(2.0));
        p->play();
    }
    frames.run(6);
    tree.set_paused(true);
    frames.run(30);
    EXPECT_NEAR(game->get_playback_position(), 0.1, 2e-3) << "held while paused";
    EXPECT_NEAR(menu->get_playback_position(), 0.6, 2e-3);
    // Held is not stopped: the player still counts as playing, and goes on from 0.1 to 0.2 s once
    // the tree resumes, without another play().
    EXPECT_TRUE(game->is_playing());
    tree.set_paused(false);
    frames.run(6);
    EXPECT_NEAR(game->get_playback_position(), 0.2, 2e-3);
}

TEST_F(AudioTest, FreedOrRemovedPlayersFallSilent) {
    Frames frames{tree};
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>());
    player->set_stream(steady(1.0));
    player->play();
    // The returned pointer owns the node while it is outside the tree, which keeps the raw pointer
    // valid for the next check. Leaving the tree ends the play, so it needs a new play() after it
    // is added back.
    auto detached = tree.get_root()->remove_child(player);
    EXPECT_FALSE(player->is_playing());
    tree.get_root()->add_child(std::move(detached));
    player->play();
    player->free();
    // The voice must be gone as soon as free() returns, before a frame has run. The frames that
    // follow run the tree and the server with the node gone. The raw pointer must not be used from
    // here on.
    EXPECT_TRUE(AudioMixer::get().get_active_voices().empty());
    frames.run(3);
}

TEST_F(AudioTest, AutoplayStartsOnEnteringTheTree) {
    auto player = std::make_unique<AudioStreamPlayer>();
    player->set_stream(steady(1.0));
    player->set_autoplay(true);
    // Stream and autoplay are set before this call because entering the tree is what starts the
    // sound. No frame is needed, and the raw pointer replaces the one moved away.
    auto* raw = tree.get_root()->add_child(std::move(player));
    EXPECT_TRUE(raw->is_playing());
}

TEST_F(AudioTest, PositionalSoundsPanAndFadeWithDistanceFromTheListener) {
    Frames frames{tree};
    auto* source = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer2D>());
    source->set_stream(steady(5.0, 0.5f));
    source->set_max_distance(2000.0);
    AudioMixer& mixer = AudioMixer::get();
    mixer.set_listener_position({100.0, 100.0});
    source->set_position({100.0, 100.0});
    source->play();
    EXPECT_NEAR(settled_level(0), 0.5, 1e-3) << "at the listener: full and centred";
    EXPECT_NEAR(settled_level(1), 0.5, 1e-3);

    source->set_position({100.0 + AudioMixer::kDefaultPanHalfWidth, 100.0});
    // A frame has to run after the source or the listener moves, so that the new gains reach the
    // voice before the level is read.
    frames.run(1);
    // Loudness falls in a straight line to zero at the maximum distance of 2000. The near side
    // gets this factor alone, the far side also kMinSideGain.
    const double reach = 1.0 - AudioMixer::kDefaultPanHalfWidth / 2000.0;
    EXPECT_NEAR(settled_level(1), 0.5 * reach, 1e-3) << "right of the listener: the right side is louder";
    EXPECT_NEAR(settled_level(0), 0.5 * reach * AudioMixer::kMinSideGain, 1e-3);

    mixer.set_listener_position({100.0 + 2 * AudioMixer::kDefaultPanHalfWidth, 100.0});
    frames.run(1);
    EXPECT_GT(settled_level(0), settled_level(1)) << "the listener moved past it: now on the left";

    // The vertical offset alone is 4900, well past 2000, so the exact zero does not depend on
    // where the listener was left.
    source->set_position({5000.0, 5000.0});
    frames.run(1);
    EXPECT_EQ(settled_level(0), 0.0) << "out of reach";
}

TEST_F(AudioTest, ListenerFollowsTheViewTheServerIsGiven) {
    // A zoomed-in view 320 pixels wide centred on (1000, 500): its edge is 160 pixels aside.
    std::optional<Rect2> view = Rect2(840.0, 410.0, 320.0, 180.0);
    // The callback captures the optional by reference, so resetting it below changes what the next
    // end_frame is given.
    AudioServer server(true, [&](SceneTree&) { return view; });
    auto* source = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer2D>());
    source->set_stream(steady(5.0, 0.5f));
    source->set_position({1160.0, 500.0});
    source->play();
    server.end_frame(tree);
    EXPECT_EQ(AudioMixer::get().get_listener_position(), Vector2(1000.0, 500.0));
    // The source is 160 to the right of the centre, half the view's width, and that already gives
    // the full pan. So the pan width follows the view. Dividing the two sides cancels the loss by
    // distance, which is the same for both.
    EXPECT_NEAR(settled_level(0) / settled_level(1), AudioMixer::kMinSideGain, 1e-3) << "at the view's right edge";
    view.reset();
    server.end_frame(tree);
    EXPECT_EQ(AudioMixer::get().get_listener_position(), Vector2(1000.0, 500.0)) << "no view: the listener stays";
}

TEST(AudioPanTest, GainsForOffsets) {
    struct Case {
        Vector2 offset;
        double left;
        double right;
    };
    const double edge = AudioMixer::kMinSideGain;
    // With a pan half width of 640 and a reach of 2000, an offset of 320 gives 1 - 320/2000 = 0.84
    // on the near side. The far side is halfway from 1 to kMinSideGain, as 320 is half of 640. At
    // -640 the sides swap and the far one has the full cut.
    const Case cases[] = {
        {{0, 0}, 1.0, 1.0},
        {{0, 500}, 0.75, 0.75},  // straight below: quieter, centred
        {{320, 0}, 0.84 * (1.0 - 0.5 * (1.0 - edge)), 0.84},
        {{-640, 0}, 0.68, 0.68 * edge},
        {{-3000, 0}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        float l = 0, r = 0;
        AudioStreamPlayer2D::gains_for(c.offset, 640.0, 2000.0, 1.0, l, r);
        EXPECT_NEAR(l, c.left, 1e-6) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(r, c.right, 1e-6) << c.offset.x << "," << c.offset.y;
    }
    float l = 0, r = 0;
    // The fourth argument is an exponent on the distance factor: at 1000 of 2000 that is 0.5, and
    // 0.5 squared is 0.25.
    AudioStreamPlayer2D::gains_for({0, 1000}, 640.0, 2000.0, 2.0, l, r);
    EXPECT_NEAR(l, 0.25, 1e-6) << "a steeper curve falls faster";
}

TEST_F(AudioTest, RealDeviceThreadPlaysWhileTheGameChangesVoices) {
    // SDL's dummy sound driver pulls the mix from its own thread in real time, and plays
    // nothing aloud.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioServer server(false);
    if (!server.has_device()) GTEST_SKIP() << "no sound device here";
    auto* player = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer>());
    auto* busy = tree.get_root()->add_child(std::make_unique<AudioStreamPlayer2D>());
    busy->set_stream(steady(1.0));
    busy->set_looping(true);
    busy->play();
    int done = 0;
    player->finished.connect([&] { ++done; });
    player->set_stream(steady(0.05));
    player->play();
    // The game thread keeps changing things while the device thread mixes.
    for (int i = 0; i < 2000 && done == 0; ++i) {
        // Pitch runs through 0.5 to 1.4 and the position changes on each pass, with a restart
        // every 50 passes. The loop ends when the 0.05 s sound has finished, or after 2000 passes
        // if the signal does not come.
        busy->set_pitch_scale(0.5 + (i % 10) * 0.1);
        busy->set_position({static_cast<double>(i % 300), 0.0});
        if (i % 50 == 0) busy->play();
        server.end_frame(tree);
        SDL_Delay(1);
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(busy->is_playing());
}
