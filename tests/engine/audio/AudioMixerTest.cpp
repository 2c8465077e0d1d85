/*
 * Plays generated sounds through the shared AudioMixer and measures the samples it mixes, so no
 * sound device is needed to judge the result. A test starts voices, mixes a chosen number of
 * frames to move time on, then reads levels, positions or the list of active voices. Bus settings
 * and voices live in the one mixer that AudioMixer::get() returns, so the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestFixture.h"

using namespace qm;

namespace {

// Output frames that carry sound, mixing in small blocks until the voice has ended.
int sounding_frames(const std::shared_ptr<const AudioStream>& stream, double pitch) {
    AudioMixer& mixer = AudioMixer::get();
    AudioVoiceParams params;
    params.pitch_scale = pitch;
    const VoiceId voice = mixer.start_voice(stream, 0.0, params, nullptr);
    int frames = 0;
    // The guard ends the loop after 10000 blocks of 256 frames, so a voice that never finishes
    // fails the length check and does not hang the test.
    for (int guard = 0; guard < 10000 && mixer.is_voice_playing(voice); ++guard) {
        std::vector<float> out(256 * 2);
        mixer.mix(out.data(), 256);
        // Samples are interleaved in pairs, so a step of two looks at the first channel of each
        // frame. A sample of exactly zero counts as silence, which is why the callers pass a
        // steady level and not a wave that crosses zero.
        for (size_t i = 0; i < out.size(); i += 2) frames += out[i] != 0.0f ? 1 : 0;
    }
    mixer.dispatch_finished();
    return frames;
}

}  // namespace

TEST_F(AudioTest, PitchScalesHowLongASoundPlays) {
    struct Case {
        double seconds;
        int rate;
        double pitch;
        double expected_seconds;
    };
    const Case cases[] = {
        {0.5, kRate, 1.0, 0.5},
        {0.5, kRate, 2.0, 0.25},   // an octave up: half as long
        {0.5, kRate, 0.5, 1.0},    // an octave down: twice as long
        {0.5, 24000, 1.0, 0.5},    // a sound at another rate keeps its length
        {0.5, 24000, 2.0, 0.25},
    };
    for (const Case& c : cases) {
        const int frames = sounding_frames(steady(c.seconds, 0.5f, c.rate), c.pitch);
        // The expected length is the seconds divided by the pitch, whatever the source rate: 12000
        // source frames at 24000 Hz last 0.5 s, and 0.25 s at pitch 2. Two frames of slack allow
        // for rounding at the end.
        EXPECT_NEAR(frames, c.expected_seconds * kRate, 2.0) << c.rate << " Hz at pitch " << c.pitch;
    }
}

TEST_F(AudioTest, APitchOfNaNPlaysAtTheLowestPitch) {
    // 0.01 s at the lowest pitch (0.01) lasts a second.
    const int frames = sounding_frames(steady(0.01, 0.5f, kRate), std::nan(""));
    // NaN compares false with every number, so it can slip through a careless range check. The
    // full second shows that it ended up at the lower bound.
    EXPECT_NEAR(frames, 1.0 * kRate, 2.0);
}

TEST_F(AudioTest, BusVolumeInDecibelsLinearVolumeAndMute) {
    AudioMixer& mixer = AudioMixer::get();
    AudioVoiceParams params;
    params.looping = true;
    params.bus = bus("SFX");
    mixer.start_voice(steady(0.1), 0.0, params, nullptr);
    EXPECT_NEAR(settled_level(), 0.5, 1e-3);

    // -6.0206 dB is a factor of 10^(-6.0206/20), about 0.5, so the level of 0.5 drops to 0.25.
    mixer.set_bus_volume_db(bus("SFX"), -6.0206);
    EXPECT_NEAR(settled_level(), 0.25, 1e-3);
    // The linear and decibel setters change the same volume: 0.1 reads back as 20 * log10(0.1) =
    // -20 dB, and 0.5 * 0.1 gives 0.05.
    mixer.set_bus_volume_linear(bus("SFX"), 0.1);
    EXPECT_NEAR(mixer.get_bus_volume_db(bus("SFX")), -20.0, 1e-9);
    EXPECT_NEAR(settled_level(), 0.05, 1e-3);
    mixer.set_bus_volume_linear(bus("SFX"), 0.0);
    EXPECT_EQ(settled_level(), 0.0) << "a linear volume of 0 is silence";

    // The volume goes back to full first, so that the silence checked next can come only from the
    // mute.
    mixer.set_bus_volume_db(bus("SFX"), 0.0);
    mixer.set_bus_mute(bus("SFX"), true);
    EXPECT_EQ(settled_level(), 0.0);
    mixer.set_bus_mute(bus("SFX"), false);
    // Other buses leave it alone; the master bus carries everything.
    mixer.set_bus_volume_db(bus("Music"), -40.0);
    EXPECT_NEAR(settled_level(), 0.5, 1e-3);
    mixer.set_bus_volume_db(0, -6.0206);
    EXPECT_NEAR(settled_level(), 0.25, 1e-3);
}

TEST_F(AudioTest, DefaultBusesByNumberAndName) {
    AudioMixer& mixer = AudioMixer::get();
    EXPECT_EQ(mixer.get_bus_name(0), "Master");
    EXPECT_EQ(mixer.get_bus_name(1), "Music");
    EXPECT_EQ(mixer.get_bus_name(2), "SFX");
    EXPECT_EQ(mixer.get_bus_name(3), "Ambience");
    EXPECT_EQ(bus("Indoors"), 4);
    EXPECT_EQ(mixer.get_bus_send(bus("Indoors")), bus("Ambience")) << "indoor ambience follows the ambience volume";
    EXPECT_EQ(bus("Nowhere"), -1);
    // add_bus reports a refusal with -1, the same value that looking up an unknown name gives.
    EXPECT_EQ(mixer.add_bus("Ambience", 0), -1) << "names are unique";
    EXPECT_EQ(mixer.add_bus("Loop", 7), -1) << "a bus sends only into an earlier one";
    EXPECT_EQ(AudioMixer::linear_to_db(1.0), 0.0);
    EXPECT_TRUE(std::isinf(AudioMixer::linear_to_db(0.0)));
    // isinf accepts either sign, but only minus infinity decibels comes back as a factor of
    // exactly 0.
    EXPECT_EQ(AudioMixer::db_to_linear(AudioMixer::linear_to_db(0.0)), 0.0);
}

TEST_F(AudioTest, IndoorsBusMufflesHighFrequencies) {
    AudioMixer& mixer = AudioMixer::get();
    EXPECT_EQ(mixer.get_bus_low_pass(bus("Indoors")), AudioMixer::kIndoorsCutoffHz);
    auto loudness = [&](double hz, const std::string& bus_name) {
        // Each measurement starts from a reset mixer, so the loops of earlier calls do not add to
        // the sum.
        mixer.reset();
        AudioVoiceParams params;
        params.looping = true;
        params.bus = bus(bus_name);
        mixer.start_voice(sine(hz, 1.0), 0.0, params, nullptr);
        render(4096);  // past the filter's settling
        // A quarter of a second holds whole cycles of both tones, 1500 at 6000 Hz and 30 at 120
        // Hz, so the result does not depend on the phase at which it starts.
        return rms(render(kRate / 4));
    };
    const double high_outside = loudness(6000.0, "Ambience");
    const double high_inside = loudness(6000.0, "Indoors");
    const double low_outside = loudness(120.0, "Ambience");
    const double low_inside = loudness(120.0, "Indoors");
    EXPECT_LT(high_inside, high_outside * 0.05) << "six kilohertz falls by more than 26 dB";
    EXPECT_GT(low_inside, low_outside * 0.95) << "low sounds pass";
    // The checks above are ratios to the Ambience level, so this one makes sure that the reference
    // itself is a loud signal.
    EXPECT_GT(high_outside, 0.3);
}

TEST_F(AudioTest, LoopingVoiceWrapsAndOneShotEnds) {
    AudioMixer& mixer = AudioMixer::get();
    AudioVoiceParams params;
    params.looping = true;
    const VoiceId loop = mixer.start_voice(steady(0.1), 0.0, params, nullptr);
    params.looping = false;
    const VoiceId once = mixer.start_voice(steady(0.1), 0.0, params, nullptr);
    // A quarter of a second is two full rounds of the 0.1 s loop plus 0.05 s, and well past the
    // end of the one-shot.
    render(kRate / 4);
    EXPECT_TRUE(mixer.is_voice_playing(loop));
    EXPECT_NEAR(mixer.get_voice_position(loop), 0.05, 1e-6) << "0.25 s into a 0.1 s loop";
    EXPECT_FALSE(mixer.is_voice_playing(once));
    EXPECT_NEAR(level(render(1024), 0), 0.5, 1e-3) << "the loop sounds without a gap";
    mixer.dispatch_finished();
    ASSERT_EQ(mixer.get_active_voices().size(), 1u);
    EXPECT_EQ(mixer.get_active_voices()[0].id, loop);
}

TEST_F(AudioTest, VoicesStartWhereAskedAndStopCleanly) {
    AudioMixer& mixer = AudioMixer::get();
    // 0 is the id for no voice, so a caller can tell that nothing was started.
    EXPECT_EQ(mixer.start_voice(nullptr, 0.0, {}, nullptr), 0u);
    EXPECT_EQ(mixer.start_voice(steady(0.0), 0.0, {}, nullptr), 0u) << "an empty sound gives no voice";
    const VoiceId voice = mixer.start_voice(steady(1.0), 0.75, {}, nullptr);
    EXPECT_NEAR(mixer.get_voice_position(voice), 0.75, 1e-9);
    mixer.seek_voice(voice, 5.0);
    EXPECT_LT(mixer.get_voice_position(voice), 1.0) << "a seek past the end stays inside the sound";
    mixer.stop_voice(voice);
    EXPECT_FALSE(mixer.is_voice_playing(voice));
    // Nothing of this voice had been mixed before the stop, so there is no fade and the very next
    // block is silent.
    EXPECT_EQ(level(render(512), 0), 0.0);
}

TEST_F(AudioTest, StoppingASoundingVoiceFadesItOutOverOneBlock) {
    AudioMixer& mixer = AudioMixer::get();
    const VoiceId voice = mixer.start_voice(steady(1.0), 0.0, {}, nullptr);
    // One block has to be mixed first so that the voice is sounding, otherwise the stop would have
    // nothing to fade.
    render(256);
    mixer.stop_voice(voice);
    // The voice counts as stopped at once, although its fade is still to be mixed in the next
    // block.
    EXPECT_FALSE(mixer.is_voice_playing(voice));
    EXPECT_TRUE(mixer.get_active_voices().empty());
    const auto fade = render(256);
    EXPECT_NEAR(fade[0], 0.5, 0.01) << "no jump at the cut";
    // The second sample from the end is the first channel of the last frame, where the fade has
    // all but reached zero.
    EXPECT_LT(fade[fade.size() - 2], 0.01);
    EXPECT_EQ(level(render(256), 0), 0.0);
    mixer.dispatch_finished();
    const auto next = mixer.start_voice(steady(1.0), 0.0, {}, nullptr);
    EXPECT_NE(next, voice);
    EXPECT_EQ(mixer.get_active_voices().size(), 1u) << "the faded voice is gone";
}

TEST_F(AudioTest, OutputIsClippedNotWrapped) {
    AudioMixer& mixer = AudioMixer::get();
    AudioVoiceParams params;
    params.looping = true;
    // Four voices at 0.9 add up to 3.6, far beyond the range of -1 to 1. The level of 1.0 below
    // shows that the sum is held at the limit.
    for (int i = 0; i < 4; ++i) mixer.start_voice(steady(0.1, 0.9f), 0.0, params, nullptr);
    const auto out = render(512);
    for (float s : out) ASSERT_LE(std::fabs(s), 1.0f);
    EXPECT_NEAR(level(out, 0), 1.0, 1e-6);
}
