/*
 * Drives the cue player on a clock the tests advance by hand and compares what it is asked to play
 * with the plays recorded at the mixer. A cue call either starts a play with a random pitch, or is
 * dropped by a rate limit or by the focus suppression, so the tests step time with run() between
 * calls to get past those waits or to stay inside them. Volumes and playing states are read from
 * the stream players themselves, and loudness from samples mixed into a buffer.
 */
#include "Utils/SFXPlayerNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "../ServicesFixture.h"
#include "CueRecorder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"

namespace qm::test {
namespace {

// The cue singleton on a driven clock, with every play the mixer starts written down.
class SFXPlayerNodeTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        sfx = add(std::make_unique<SFXPlayerNode>());
    }
    // The tree goes first, while cues still exists: members are destroyed only after TearDown
    // returns. From here on sfx must not be used.
    void TearDown() override {
        tree.reset();
        ServicesFixture::TearDown();
    }
    int plays_of(const std::string& file) const { return cues.plays_of(file); }

    CueRecorder cues;
    // An alias of the recorder's own list, so clearing it clears the recorder. It has to stay
    // declared after cues, since members are initialised in order of declaration.
    std::vector<AudioVoiceInfo>& plays = cues.plays;
    SFXPlayerNode* sfx = nullptr;
};

// Forty plays per cue make a constant pitch show up: with a range of 0.9 to 1.1 the lowest and
// highest must lie more than 0.1 apart. The comparison is strict, so a cue whose pitch_min equals
// pitch_max fails here.
TEST_F(SFXPlayerNodeTest, EveryCueSoundsItsOwnFileAtAPitchInItsRange) {
    std::set<std::string> players;
    for (const SFXPlayerNode::Cue& cue : SFXPlayerNode::cues()) {
        players.insert(cue.player);
        AudioStreamPlayer* player = sfx->get_player(cue.player);
        ASSERT_NE(player, nullptr) << cue.name;
        ASSERT_NE(player->get_stream(), nullptr) << cue.name << " has no sound";
        EXPECT_EQ(player->get_bus(), "SFX");
        // Both start on the wrong side of real pitches, so the first play replaces them both.
        double lowest = 10.0;
        double highest = 0.0;
        for (int i = 0; i < 40; ++i) {
            // Emptied each round so that plays[0] is the play of this round.
            plays.clear();
            ASSERT_TRUE(sfx->play_cue(cue.name));
            ASSERT_EQ(plays.size(), 1u) << cue.name;
            lowest = std::min(lowest, plays[0].pitch_scale);
            highest = std::max(highest, plays[0].pitch_scale);
            EXPECT_GE(plays[0].pitch_scale, cue.pitch_min) << cue.name;
            EXPECT_LE(plays[0].pitch_scale, cue.pitch_max) << cue.name;
            run(0.2);  // past every rate limit
        }
        EXPECT_GT(highest - lowest, (cue.pitch_max - cue.pitch_min) / 2.0) << cue.name << ": the pitch varies";
    }
    // The set counts distinct players, so cues that share a player count once. A cue with a new
    // player needs this number raised.
    EXPECT_EQ(players.size(), 31u);
    EXPECT_FALSE(sfx->play_cue("nothing"));
}

// What the sound device would hear: each cue alone, mixed for its first half second.
TEST_F(SFXPlayerNodeTest, EveryCueIsHeard) {
    AudioMixer& mixer = AudioMixer::get();
    for (const SFXPlayerNode::Cue& cue : SFXPlayerNode::cues()) {
        // Without the reset, the tail of the cue before could lift the peak and hide a silent one.
        mixer.reset();
        run(0.2);
        ASSERT_TRUE(sfx->play_cue(cue.name));
        // Two floats per frame: at a rate of 44100 this is 22050 frames in 44100 floats. mix()
        // takes the count in frames, hence the halving below.
        std::vector<float> out(static_cast<size_t>(mixer.get_mix_rate()) / 2 * 2);
        mixer.mix(out.data(), static_cast<int>(out.size() / 2));
        float peak = 0.0f;
        for (float v : out) peak = std::max(peak, std::abs(v));
        // The swing plays 15 dB down; everything else at the file's own level.
        EXPECT_GT(peak, std::string(cue.name) == "swoosh" ? 0.01f : 0.05f) << cue.name << " is silent";
    }
}

TEST_F(SFXPlayerNodeTest, AReplayCutsTheSoundingPlayInsteadOfQueueing) {
    sfx->error();
    // Must stay shorter than the sound, or the first play would have ended by itself and one
    // active voice would prove nothing.
    run(0.05);
    sfx->error();
    EXPECT_EQ(plays_of("ui/error.wav"), 2) << "both sound";
    EXPECT_EQ(AudioMixer::get().get_active_voices().size(), 1u) << "the second cut the first";
}

// Calls come at 0, 0.6 and 1.2 waits. The third is past the wait counted from the first call, but
// only 0.6 waits after the refused one, so it sounds only if the refusal left the timer alone.
TEST_F(SFXPlayerNodeTest, TheBusyCuesDropRepeatsInsideTheirWaitWithoutRestartingIt) {
    struct Case {
        const char* cue;
        const char* file;
        double wait;
    };
    for (const Case& c : {Case{"click", "ui/click.wav", SFXPlayerNode::kClickLimitSeconds},
                          Case{"focus", "ui/focus.wav", SFXPlayerNode::kFocusLimitSeconds},
                          Case{"popup", "ui/popup.wav", SFXPlayerNode::kPopupLimitSeconds},
                          Case{"popdown", "ui/popdown.wav", SFXPlayerNode::kPopdownLimitSeconds}}) {
        plays.clear();
        sfx->play_cue(c.cue);
        run(c.wait * 0.6);
        sfx->play_cue(c.cue);
        EXPECT_EQ(plays_of(c.file), 1) << c.file << ": the repeat inside the wait is dropped";
        // Had the refused call restarted the wait, this one would be refused too.
        run(c.wait * 0.6);
        sfx->play_cue(c.cue);
        EXPECT_EQ(plays_of(c.file), 2) << c.file;
        run(1.0);
    }
}

// If the timers stood still with the tree, the second click would be refused and the suppression
// would never end. The extra 0.02 seconds put the clock clearly past each limit.
TEST_F(SFXPlayerNodeTest, TheLimitsAndTheSuppressionRunWhileTheGameIsPaused) {
    tree->set_paused(true);
    sfx->click();
    run(SFXPlayerNode::kClickLimitSeconds + 0.02);
    sfx->click();
    EXPECT_EQ(plays_of("ui/click.wav"), 2);
    sfx->surpress_focus();
    run(SFXPlayerNode::kSurpressFocusSeconds + 0.02);
    EXPECT_FALSE(sfx->focus_surpressed);
}

TEST_F(SFXPlayerNodeTest, ASuppressedFocusIsSwallowedOnceAndStartsNoWait) {
    sfx->surpress_focus();
    EXPECT_TRUE(sfx->focus_surpressed);
    sfx->focus();
    EXPECT_EQ(plays_of("ui/focus.wav"), 0);
    EXPECT_FALSE(sfx->focus_surpressed);
    // A swallowed focus must not start the wait, or the real focus right after it would be refused
    // as a repeat.
    EXPECT_TRUE(sfx->get_limit_timer(SFXPlayerNode::Limit::Focus)->is_stopped());
    sfx->focus();
    EXPECT_EQ(plays_of("ui/focus.wav"), 1) << "the second focus sounds at once";

    // A suppression nothing consumed runs out by itself.
    run(1.0);
    sfx->surpress_focus();
    run(SFXPlayerNode::kSurpressFocusSeconds + 0.02);
    sfx->focus();
    EXPECT_EQ(plays_of("ui/focus.wav"), 2);

    // A suppression while the focus wait runs: swallowed first, then the wait still refuses.
    run(1.0);
    // Of these three calls only the first sounds, taking the count from 2 to 3. The second uses up
    // the suppression although the wait would have refused it anyway; the third meets the wait
    // alone.
    sfx->focus();
    sfx->surpress_focus();
    sfx->focus();
    EXPECT_FALSE(sfx->focus_surpressed);
    sfx->focus();
    EXPECT_EQ(plays_of("ui/focus.wav"), 3);
}

TEST_F(SFXPlayerNodeTest, AHitSilencesTheSwingAndTheNextSwingIsHeardAgain) {
    AudioStreamPlayer* swing = sfx->get_player("SwooshSound");
    sfx->swoosh();
    EXPECT_DOUBLE_EQ(swing->get_volume_db(), SFXPlayerNode::kSwingVolumeDb);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_DOUBLE_EQ(plays[0].volume_db, SFXPlayerNode::kSwingVolumeDb);
    // Each round swings again first, which brings the volume back up, so every hit has to do its
    // own muting.
    for (const char* hit : {"drop", "pop_remove", "axe_hit", "axe_hit_fence", "stone_hit", "stone_crush"}) {
        sfx->swoosh();
        sfx->play_cue(hit);
        EXPECT_DOUBLE_EQ(swing->get_volume_db(), SFXPlayerNode::kSwingMutedDb) << hit;
        EXPECT_TRUE(swing->is_playing()) << hit << ": the swing goes on, unheard";
    }
    sfx->swoosh();
    EXPECT_DOUBLE_EQ(swing->get_volume_db(), SFXPlayerNode::kSwingVolumeDb);
    // Cues that are not hits leave the swing alone.
    for (const SFXPlayerNode::Cue& cue : SFXPlayerNode::cues()) {
        // The swing was made audible just above, so a muted volume in this loop can only come from
        // the cue just played.
        if (cue.mutes_swing) continue;
        run(0.2);
        sfx->play_cue(cue.name);
        EXPECT_NE(swing->get_volume_db(), SFXPlayerNode::kSwingMutedDb) << cue.name;
    }
}

}  // namespace
}  // namespace qm::test
