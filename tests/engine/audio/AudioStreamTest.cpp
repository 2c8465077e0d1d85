/*
 * Checks how sounds get from files or raw samples into a stream, and from there through the mixer.
 * The helpers write real WAV and Ogg Vorbis files into a directory made for the test, and the
 * loaders read them back. The tests compare samples, lengths, cache sharing and the handling of
 * bad input. The longest one mixes the same Ogg file decoded and compressed, and requires the two
 * outputs to agree.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/core/LogCapture.h"

using namespace qm;

namespace {

class AudioStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this class do not share files within
        // one run.
        dir_ = std::filesystem::temp_directory_path() /
               ("quillmoor-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // The cache is static and outlives a test, so it is emptied here to keep entries from
        // reaching the next one.
        AudioStreamCache::clear();
        std::filesystem::remove_all(dir_);
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

// Low byte first, as WAV needs, whatever the byte order of the machine: 0x1234 is written as 34
// 12. put32 builds on this by writing the low half first.
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// A 16-bit PCM WAV file of interleaved samples.
void write_wav(const std::string& path, const std::vector<int16_t>& samples, int channels, int rate) {
    std::string out = "RIFF";
    const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples. Eight samples give 36 + 16 = 52.
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per frame; both use two bytes per sample. They must
    // agree with the channels and rate written above.
    put32(out, static_cast<uint32_t>(rate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    // The cast keeps the bit pattern of negative samples: -1000 becomes 64536, which reads back as
    // -1000.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // caller loads it.
    std::ofstream(path, std::ios::binary) << out;
}

// An Ogg Vorbis file of a tone (a fifth higher on the right), encoded with the reference encoder.
void write_ogg(const std::string& path, double seconds, int rate, int channels = 1) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A failed ASSERT leaves this helper but not the test that called it. gtest allows it here
    // because the function returns void.
    ASSERT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number tells apart streams that share a file. There is one stream here, so a
    // fixed number will do.
    ogg_stream_init(&os, 7);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto write_page = [&](const ogg_page& page) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f);
    };
    ogg_packet header, comments, codebooks;
    // The three header packets must come before the audio, in this order. The flush loop below
    // then writes them out even if their page is not full, so the audio starts on a new page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) write_page(page);
    const int total = static_cast<int>(seconds * rate);
    int done = 0;
    bool eos = false;
    while (!eos) {
        // Feeds up to 1024 frames at a time. For 0.5 s at 44100 the total is 22050: 21 full
        // blocks, one of 546, and then n is 0.
        const int n = std::min(1024, total - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int c = 0; c < channels; ++c) {
                const float hz = 440.0f * (c == 0 ? 1.0f : 1.5f);
                // done + i counts from the start of the file, so the wave runs on without a jump
                // between blocks.
                for (int i = 0; i < n; ++i) buffer[c][i] = 0.5f * std::sin(2.0f * 3.14159265f * hz * (done + i) / rate);
            }
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Zero frames tell the encoder that the input is over. It then marks the last packet,
            // whose page sets eos and ends the outer loop; without this call the loop would not
            // end.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                // Gives a page once enough data has gathered, or when the stream ends, so many
                // packets pass without a write.
                while (ogg_stream_pageout(&os, &page) != 0) {
                    write_page(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    std::fclose(f);
    // The info is cleared last because the encoder state set up from it still refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

}  // namespace

TEST_F(AudioStreamTest, WavFilesKeepTheirSamplesChannelsAndRate) {
    const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 5, 6, 7};
    write_wav(file("stereo.wav"), samples, 2, 22050);
    auto stream = AudioStream::load(file("stereo.wav"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->get_channels(), 2);
    EXPECT_EQ(stream->get_mix_rate(), 22050);
    // A frame is one sample per channel, so 8 samples in stereo are 4 frames. data() still holds
    // all 8, interleaved.
    EXPECT_EQ(stream->get_frame_count(), 4u);
    EXPECT_EQ(std::vector<int16_t>(stream->data(), stream->data() + 8), samples);
}

TEST_F(AudioStreamTest, MadeSamplesAreClampedAndNaNIsSilence) {
    auto stream = AudioStream::from_float({0.5f, 2.0f, -3.0f, std::nanf("")}, 1, 22050, "made");
    ASSERT_TRUE(stream);
    // The values fit a scale of 32767 with rounding: 0.5 gives 16383.5, stored as 16384. 2.0 and
    // -3.0 are first limited to 1 and -1, which is why the lowest value is -32767 and not -32768.
    EXPECT_EQ(std::vector<int16_t>(stream->data(), stream->data() + 4), (std::vector<int16_t>{16384, 32767, -32767, 0}));
}

TEST_F(AudioStreamTest, OggVorbisFilesDecodeToTheirLength) {
    write_ogg(file("tone.ogg"), 0.5, 44100);
    auto stream = AudioStream::load(file("tone.ogg"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->get_channels(), 1);
    EXPECT_EQ(stream->get_mix_rate(), 44100);
    // Vorbis is lossy, so the level is compared with a tolerance, and the length is given a little
    // room too.
    EXPECT_NEAR(stream->get_length(), 0.5, 0.01);
    int peak = 0;
    // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
    for (size_t i = 0; i < stream->get_frame_count(); ++i) peak = std::max(peak, std::abs(int{stream->data()[i]}));
    EXPECT_NEAR(peak / 32768.0, 0.5, 0.05) << "the tone comes back at its level";

    // Named without the extension, it is known by its first bytes.
    std::filesystem::copy_file(file("tone.ogg"), file("tone.snd"));
    EXPECT_TRUE(AudioStream::load(file("tone.snd")));
}

TEST_F(AudioStreamTest, MissingOrDamagedFilesGiveNothingAndSaySo) {
    LogCapture log;
    EXPECT_FALSE(AudioStream::load(file("absent.ogg")));
    EXPECT_FALSE(AudioStream::load(file("absent.wav")));
    std::ofstream(file("junk.ogg"), std::ios::binary) << "OggS but nothing else of use";
    EXPECT_FALSE(AudioStream::load(file("junk.ogg")));
    std::ofstream(file("junk.wav"), std::ios::binary) << "RIFF\x10\0\0\0WAVEjunk";
    EXPECT_FALSE(AudioStream::load(file("junk.wav")));
    // A well-formed file of 10 frames with six channels, so the channel count is the one thing to
    // refuse.
    write_wav(file("six.wav"), std::vector<int16_t>(60, 0), 6, 44100);
    EXPECT_FALSE(AudioStream::load(file("six.wav"))) << "only mono and stereo";
    // Five loads fail above, and the log must hold at least that many lines.
    EXPECT_GE(log.lines().size(), 5u);
}

TEST_F(AudioStreamTest, CacheSharesLoadedSoundsWhileTheyAreHeld) {
    write_wav(file("click.wav"), std::vector<int16_t>(100, 300), 1, 44100);
    auto first = AudioStreamCache::load(file("click.wav"));
    auto second = AudioStreamCache::load(file("click.wav"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(AudioStreamCache::live_count(), 1u);
    // Both holders have to let go before the count drops, so the cache's own entry does not keep
    // the sound alive.
    first.reset();
    second.reset();
    EXPECT_EQ(AudioStreamCache::live_count(), 0u) << "the cache does not keep sounds nobody uses";
    EXPECT_EQ(Paths::resolve_data("/abs/x.ogg"), "/abs/x.ogg");
    EXPECT_NE(Paths::resolve_data("assets/x.ogg"), "assets/x.ogg") << "relative names live in the data folder";
}

TEST_F(AudioStreamTest, LongOggSoundsStayCompressedAndPlayTheSame) {
    write_ogg(file("music.ogg"), 1.0, 44100, 2);
    auto decoded = AudioStream::load(file("music.ogg"), AudioStream::LoadMode::Decoded);
    auto compressed = AudioStream::load(file("music.ogg"), AudioStream::LoadMode::Compressed);
    ASSERT_TRUE(decoded && compressed);
    EXPECT_FALSE(decoded->is_compressed());
    EXPECT_TRUE(compressed->is_compressed());
    // Looping and ending depend on the length, so the compressed form must know the exact frame
    // count too.
    EXPECT_EQ(compressed->get_frame_count(), decoded->get_frame_count());
    EXPECT_EQ(AudioStream::load(file("music.ogg"))->is_compressed(), false) << "one second is decoded whole";

    // Each way, played looping across the loop's end, one-shot to its end, and from a seek.
    AudioMixer& mixer = AudioMixer::get();
    struct Play {
        bool looping;
        double pitch;
        double from;
    };
    // Over two seconds these reach the end of the one-second sound in different ways. At pitch
    // 1.37 the loop wraps twice, and from 0.9 at 2.5 it first wraps after 0.04 s. The one-shots
    // end after 1.25 s and 0.5 s, so both are over before the output is.
    for (const Play& play : {Play{true, 1.37, 0.0}, Play{false, 0.8, 0.0}, Play{true, 2.5, 0.9}, Play{false, 1.0, 0.5}}) {
        std::vector<std::vector<float>> outputs;
        std::vector<bool> ended;
        for (const auto& stream : {decoded, compressed}) {
            // Starting from an empty mixer leaves this voice alone in the output, so the two runs
            // can be compared sample by sample.
            mixer.reset();
            AudioVoiceParams params;
            params.looping = play.looping;
            params.pitch_scale = play.pitch;
            const VoiceId voice = mixer.start_voice(stream, play.from, params, nullptr);
            std::vector<float> out(static_cast<size_t>(AudioMixer::kDefaultMixRate) * 2 * 2);
            // The index counts floats, two per frame, hence 700 * 2. The last block is cut to the
            // frames that remain, so the mix does not run past the buffer.
            for (size_t at = 0; at < out.size(); at += 700 * 2) {
                mixer.mix(out.data() + at, static_cast<int>(std::min<size_t>(700, (out.size() - at) / 2)));
            }
            outputs.push_back(out);
            ended.push_back(!mixer.is_voice_playing(voice));
        }
        EXPECT_EQ(ended[0], ended[1]);
        EXPECT_EQ(ended[0], !play.looping);
        double worst = 0.0;
        double loudest = 0.0;
        for (size_t i = 0; i < outputs[0].size(); ++i) {
            worst = std::max(worst, double{std::fabs(outputs[0][i] - outputs[1][i])});
            loudest = std::max(loudest, double{std::fabs(outputs[0][i])});
        }
        // Two silent outputs would also agree, so the comparison below counts only if something
        // was heard.
        EXPECT_GT(loudest, 0.3);
        EXPECT_LT(worst, 1e-3) << "looping " << play.looping << " pitch " << play.pitch << " from " << play.from;
    }

    // A seek while a compressed sound plays lands where asked.
    mixer.reset();
    const VoiceId voice = mixer.start_voice(compressed, 0.0, {}, nullptr);
    std::vector<float> out(2048);
    mixer.mix(out.data(), 1024);
    mixer.seek_voice(voice, 0.75);
    mixer.mix(out.data(), 1024);
    // The 1024 frames mixed before the seek leave no trace: the position is the target plus the
    // 1024 frames mixed since, at pitch 1.
    EXPECT_NEAR(mixer.get_voice_position(voice), 0.75 + 1024.0 / AudioMixer::kDefaultMixRate, 1e-6);
    // This fixture does not reset the shared mixer by itself, so the voice still playing is
    // cleared here.
    mixer.reset();
}
