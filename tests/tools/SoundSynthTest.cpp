/*
 * Tests the building blocks of sound rendering: envelopes, synth voices, filters, clip levels and
 * panning, reverb, and the WAV and Ogg files. Signals are made from known sines or seeded synths,
 * then measured by period, RMS, peak or sample value. Looping is tested in several places by
 * rendering once circularly and once flat, so that the flat result shows the measurement can fail.
 * The SoundFiles fixture gives each file test its own folder and a stereo clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "tools/sound/Biquad.h"
#include "tools/sound/Envelope.h"
#include "tools/sound/OggFile.h"
#include "tools/sound/Reverb.h"
#include "tools/sound/Synth.h"
#include "tools/sound/WavFile.h"

namespace qm::sound {
namespace {

// The strongest period of a signal by autocorrelation, in samples, searched from `low` to `high`.
double period_of(const std::vector<float>& x, size_t from, int low, int high) {
    // The same 4096 products are summed at each lag, which keeps the sums comparable. The signal
    // must reach at least from + 4096 + high samples, as no bounds are checked. On a tie the
    // shorter lag wins.
    double best = -1.0;
    int best_lag = low;
    for (int lag = low; lag <= high; ++lag) {
        double sum = 0.0;
        for (size_t i = from; i < from + 4096; ++i) sum += double(x[i]) * x[i + lag];
        if (sum > best) {
            best = sum;
            best_lag = lag;
        }
    }
    return best_lag;
}

// Level of one window of the signal, so callers can skip an onset. The window must lie inside the
// signal and count must not be zero.
double rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / count);
}

// Full-scale sine starting at phase zero. It is a true loop only when freq * seconds is a whole
// number.
std::vector<float> sine(double freq, double seconds) {
    std::vector<float> x(Clip::frames_of(seconds));
    for (size_t i = 0; i < x.size(); ++i) x[i] = float(std::sin(2.0 * std::numbers::pi * freq * i / Clip::RATE));
    return x;
}

TEST(SoundEnvelope, RisesHoldsAndEndsOnSilence) {
    // The third value is a level and the others are times: 0.01 + 0.1 + 0.2 + 0.1 gives the length
    // of 0.41, and the level 0.5 is what remains at 0.2 s.
    const Envelope held{0.01, 0.1, 0.5, 0.2, 0.1};
    EXPECT_DOUBLE_EQ(held.length(), 0.41);
    EXPECT_DOUBLE_EQ(held.at(0.0), 0.0);
    EXPECT_NEAR(held.at(0.01), 1.0, 1e-9);
    EXPECT_NEAR(held.at(0.2), 0.5, 1e-9);
    EXPECT_LT(held.at(0.4), 0.01);
    // Sampled just before the end, where the release must already have reached silence, since a
    // cut from a higher value would click.
    EXPECT_NEAR(held.at(0.41 - 1e-12), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(held.at(0.5), 0.0);
    const Envelope hit = Envelope::percussive(0.001, 0.5);
    EXPECT_DOUBLE_EQ(hit.length(), 0.501);
    // After the 0.001 s rise, 0.251 is the middle of the 0.5 s decay. exp(-6.9) is about 0.001, or
    // -60 dB, so half of the exponent is about 0.032, or -30 dB.
    EXPECT_NEAR(hit.at(0.251), std::exp(-6.9 * 0.5), 1e-6);  // half way down to -60 dB
    EXPECT_NEAR(hit.at(0.5005), 0.0, 1e-3);
}

TEST(SoundSynth, PluckedStringsAreInTune) {
    // A tuning error of a sample in the string's delay would put a high note a third of a
    // semitone off; the allpass must make up the fraction.
    for (double freq : {110.0, 440.0, 1046.5}) {
        Clip c = Clip::mono(1.0);
        Synth s(c, 7);
        const std::vector<float> note = s.render_pluck(freq, 1.0, 0.5, 0.8);
        const double expected = Clip::RATE / freq;
        // Starts 2000 samples in, past the attack. Searching only 10 percent either side of the
        // expected period keeps the result from settling on a multiple of it.
        const double found = period_of(note, 2000, int(expected * 0.9), int(expected * 1.1) + 1);
        EXPECT_NEAR(found, expected, 1.0) << freq;
    }
}

TEST(SoundSynth, SameSeedSameSoundOtherSeedOtherSound) {
    // Noise and pluck share one seeded synth, so both take part in the comparison. The samples are
    // copied out because the clip ends with the lambda.
    auto make = [](uint64_t seed) {
        Clip c = Clip::mono(0.2);
        Synth s(c, seed);
        s.noise({.env = Envelope::percussive(0.001, 0.15), .gain = 0.5});
        s.pluck(220.0, 0.0, 0.2, 0.4, 0.5);
        return std::vector<float>(c.samples().begin(), c.samples().end());
    };
    EXPECT_EQ(make(3), make(3));
    EXPECT_NE(make(3), make(4));
}

TEST(SoundSynth, DroneJoinsItselfAtTheLoopSeam) {
    Clip c = Clip::mono(1.0);
    // The third argument makes the synth treat the clip as a circle. The cases below rely on it
    // both for fitting a drone's frequency to the length and for wrapping a tone past the end.
    Synth s(c, 1, true);
    s.drone({.freq = 100.3, .gain = 0.5});  // 100.3 does not fit a second; 100 does
    EXPECT_TRUE(c.joins_smoothly(0));
    Clip raw = Clip::mono(1.0);
    raw.add(sine(100.25, 1.0), 0);  // ends a quarter wave short: a click at the seam
    EXPECT_FALSE(raw.joins_smoothly(0));
}

TEST(SoundSynth, WrappedSoundsRingOnIntoTheStart) {
    Clip c = Clip::mono(1.0);
    Synth s(c, 1, true);
    // The tone starts at 0.9 s and lasts 0.501 s, so in a clip of one second its last 0.4 s
    // continue from the start.
    s.tone({.freq = 300.0, .start = 0.9, .env = Envelope::percussive(0.001, 0.5), .gain = 0.5});
    // A 300 Hz wave moves on by about 108 degrees in a millisecond, so the two frames cannot both
    // be near a zero crossing. Squaring removes the sign.
    EXPECT_GT(c.at(Clip::frames_of(0.05)) * c.at(Clip::frames_of(0.05)) + c.at(Clip::frames_of(0.051)) *
                                                                             c.at(Clip::frames_of(0.051)),
              1e-4f);
    Clip flat = Clip::mono(1.0);
    Synth(flat, 1, false).tone({.freq = 300.0, .start = 0.9, .env = Envelope::percussive(0.001, 0.5), .gain = 0.5});
    // Exactly zero, not merely quiet: without wrapping nothing is written before 0.9 s.
    EXPECT_EQ(flat.at(Clip::frames_of(0.05)), 0.0f);
}

TEST(SoundBiquad, LowAndHighPassKeepTheirSide) {
    const struct {
        Biquad::Type type;
        double freq;
        bool kept;
    } cases[] = {
        {Biquad::Type::LowPass, 200.0, true},  {Biquad::Type::LowPass, 8000.0, false},
        {Biquad::Type::HighPass, 200.0, false}, {Biquad::Type::HighPass, 8000.0, true},
        {Biquad::Type::BandPass, 1000.0, true}, {Biquad::Type::BandPass, 8000.0, false},
    };
    for (const auto& c : cases) {
        std::vector<float> x = sine(c.freq, 0.5);
        // Both levels are taken from frame 4000 on, which leaves out the filter's settling at the
        // start.
        const double before = rms(x, 4000, 8000);
        Biquad(c.type, 1000.0, 0.7071).run(x);
        const double ratio = rms(x, 4000, 8000) / before;
        // A kept tone may lose about 3 dB (a ratio of 0.7). A rejected one must fall by about 14
        // dB (0.2).
        if (c.kept) EXPECT_GT(ratio, 0.7) << c.freq;
        else EXPECT_LT(ratio, 0.2) << c.freq;
    }
}

TEST(SoundBiquad, CircularRunHasNoSeam) {
    std::vector<float> x = sine(440.0, 0.1);  // 44 whole periods: a true loop
    Biquad(Biquad::Type::LowPass, 600.0).run(x, true);
    // The step from the last sample back to the first is held against an ordinary step next to it.
    // Filter state starting from silence would make the seam step stand out.
    const float jump = std::abs(x.front() - x.back());
    const float step = std::abs(x[1] - x[0]);
    EXPECT_LE(jump, step * 1.5f + 1e-4f);
}

TEST(SoundClip, NormalizeMeetsTheLevelButNeverThePeakCap) {
    Clip c = Clip::mono(0.5);
    const std::vector<float> x = sine(440.0, 0.5);
    c.add(x, 0, 0.1f);
    // Here the level decides: a steady sine at -20 dB stays far below the -1 dB cap.
    c.normalize(-20.0, -1.0, 0.05);
    EXPECT_NEAR(20.0 * std::log10(c.loudness()), -20.0, 0.05);
    Clip spiky = Clip::mono(0.5);
    spiky.add(x, 0, 0.01f);
    // One spike of 0.5 over a very quiet sine. Bringing the whole clip up to -6 dB would push the
    // spike over full scale, so gain stops at the cap: -3 dB is about 0.708, a gain of only 1.42.
    spiky.at(100) = 0.5f;
    spiky.normalize(-6.0, -3.0, 0.0);
    EXPECT_NEAR(spiky.peak(), std::pow(10.0, -3.0 / 20.0), 1e-5);
    // Silence has no level to scale from, so it must stay zero instead of turning into infinities
    // or NaN.
    Clip silent = Clip::mono(0.1);
    silent.normalize(-20.0, -1.0, 0.05);
    EXPECT_EQ(silent.peak(), 0.0f);
}

TEST(SoundClip, StereoPanKeepsPowerAndSides) {
    Clip c = Clip::stereo(0.01);
    const std::vector<float> one(c.frames(), 1.0f);
    c.add(one, 0, 1.0f, -1.0f);
    // Full left gives sqrt(2) on one side and 0 on the other, a power of 2, the same as 1 and 1 in
    // the centre. A sound therefore keeps its strength wherever it is panned.
    EXPECT_NEAR(c.at(0, 0), std::numbers::sqrt2, 1e-5);
    EXPECT_NEAR(c.at(0, 1), 0.0, 1e-5);
    Clip centre = Clip::stereo(0.01);
    centre.add(one, 0, 1.0f, 0.0f);
    EXPECT_NEAR(centre.at(0, 0), 1.0, 1e-5);
    EXPECT_NEAR(centre.at(0, 1), 1.0, 1e-5);
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests of this fixture can run side by
        // side without deleting each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("quillmoor_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        clip_ = Clip::stereo(0.75);
        Synth s(clip_, 5);
        // The tone leans left and the noise right, which makes the channels differ; swapped
        // channels would fail the round trip.
        s.tone({.freq = 330.0, .env = Envelope::percussive(0.01, 0.7), .gain = 0.6, .pan = -0.5f});
        s.noise({.env = Envelope::percussive(0.001, 0.2), .gain = 0.3, .pan = 0.5f});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    Clip clip_;
};

TEST_F(SoundFiles, WavRoundTripKeepsEverySampleTo16Bits) {
    const std::string path = (dir_ / "x.wav").string();
    ASSERT_TRUE(WavFile::write(path, clip_));
    const auto back = WavFile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels(), 2);
    ASSERT_EQ(back->frames(), clip_.frames());
    for (size_t i = 0; i < clip_.samples().size(); ++i)
        ASSERT_NEAR(back->samples()[i], clip_.samples()[i], 1.0 / 32767);
    // A 44-byte header, then two bytes for each sample. samples() holds both channels, so frames
    // are not multiplied again.
    EXPECT_EQ(std::filesystem::file_size(path), 44 + clip_.samples().size() * 2);
}

TEST_F(SoundFiles, WavClampsInsteadOfWrappingAround) {
    Clip loud = Clip::mono(0.001);
    loud.at(0) = 1.7f;
    loud.at(1) = -2.0f;
    const auto bytes = WavFile::encode(loud);
    // Sample data starts at byte 44, low byte first. Both ends clamp symmetrically, so -2.0
    // becomes -32767 and not -32768.
    EXPECT_EQ(bytes[44] | (bytes[45] << 8), 32767);
    EXPECT_EQ(static_cast<int16_t>(bytes[46] | (bytes[47] << 8)), -32767);
}

TEST_F(SoundFiles, OggRoundTripIsSampleExactInLengthAndPlace) {
    // Tones only: a coder may drop noise it deems unheard, but a tone that comes back
    // shifted by even a few samples would show as a large error.
    Clip tones = Clip::stereo(0.75);
    Synth s(tones, 5);
    s.tone({.freq = 330.0, .env = Envelope::percussive(0.01, 0.7), .gain = 0.6, .pan = -0.5f});
    s.tone({.freq = 523.0, .start = 0.1, .env = Envelope::percussive(0.01, 0.6), .gain = 0.4, .pan = 0.5f});
    const std::string path = (dir_ / "x.ogg").string();
    ASSERT_TRUE(OggFile::write(path, tones, 0.3f, 1234));
    const auto back = OggFile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels(), 2);
    ASSERT_EQ(back->frames(), tones.frames());
    double error = 0.0, signal = 0.0;
    for (size_t i = 0; i < tones.samples().size(); ++i) {
        // Samples are compared index by index, which is why channels and frames were asserted
        // equal first.
        const double d = back->samples()[i] - tones.samples()[i];
        error += d * d;
        signal += double(tones.samples()[i]) * tones.samples()[i];
    }
    EXPECT_LT(error / signal, 0.001);  // better than 30 dB signal to noise
    EXPECT_TRUE(OggFile::write((dir_ / "y.ogg").string(), tones, 0.3f, 1234));
    // A second write with the same arguments must give a file of the same size. Only the sizes are
    // compared here.
    EXPECT_EQ(std::filesystem::file_size(path), std::filesystem::file_size(dir_ / "y.ogg"));
}

TEST_F(SoundFiles, UnreadableFilesGiveNothing) {
    const std::string path = (dir_ / "bad.wav").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Has RIFF and WAVE where a WAV header carries them but no valid chunks after them, so
    // checking the signature alone would accept it. The Ogg reader gets the same file and must
    // refuse it too.
    std::fputs("RIFF....WAVEjunk", f);
    std::fclose(f);
    EXPECT_FALSE(WavFile::read(path));
    EXPECT_FALSE(OggFile::read(path));
    EXPECT_FALSE(WavFile::read((dir_ / "missing.wav").string()));
}

TEST(SoundReverb, CircularTailRingsIntoTheStart) {
    std::vector<float> send(Clip::frames_of(1.0), 0.0f);
    send[send.size() - 10] = 1.0f;  // a click just before the end
    // Each run gets a new Reverb, so no tail can pass from the first into the second.
    const Clip looped = Reverb(0.8, 0.4).process(send, true);
    const Clip plain = Reverb(0.8, 0.4).process(send, false);
    double looped_start = 0.0, plain_start = 0.0;
    for (size_t i = 0; i < 4410; ++i) {
        looped_start += std::abs(looped.at(i, 0));
        plain_start += std::abs(plain.at(i, 0));
    }
    EXPECT_GT(looped_start, 0.01);
    // In the flat run the click lies near the end, so nothing can sound in the first 4410 frames
    // and the sum is exactly zero.
    EXPECT_EQ(plain_start, 0.0);
}

}  // namespace
}  // namespace qm::sound
