/*
 * Moves sound between a Clip and an Ogg Vorbis file. Writing feeds samples to the encoder, which
 * yields blocks, then packets, then Ogg pages that go to disk as they fill. Reading lets
 * vorbisfile decode into a Clip sized beforehand from the stream's own length. Both directions
 * convert between the clip's interleaved samples and the library's one array per channel.
 */
#include "tools/sound/OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace qm::sound {

namespace {

// Frames handed to the encoder at a time.
constexpr size_t BLOCK = 4096;

// Pageout gives a page only once enough packets have gathered; flush also forces out a part-filled
// one. A page points into the stream's own memory, so it is written before the next call.
void write_pages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

bool OggFile::write(const std::string& path, const Clip& clip, float quality, uint32_t serial) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        Log::error("sound: cannot write " + path);
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, clip.channels(), Clip::RATE, quality) != 0) {
        vorbis_info_clear(&info);
        Log::error("sound: the Vorbis encoder refused the settings for " + path);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quillmoor sound_build");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Vorbis wants its three headers in this order and the audio to begin on a fresh page, hence
    // the forced flush.
    write_pages(stream, out, true);

    auto samples = clip.samples();
    const int channels = clip.channels();
    // 10000 frames go in as 4096, 4096, 1808 and then 0. The empty turn tells the encoder that the
    // sound is over, and an empty clip goes straight to it.
    for (size_t frame = 0;; frame += BLOCK) {
        const size_t count = frame < clip.frames() ? std::min(BLOCK, clip.frames() - frame) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = std::clamp(samples[(frame + i) * channels + c], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        bool ended = false;
        // One submission may complete no block or several, so both loops drain whatever is ready.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                write_pages(stream, out, false);
                if (packet.e_o_s) ended = true;
            }
        }
        if (count == 0 || ended) break;
    }
    write_pages(stream, out, true);
    // Torn down against the order of dependence: the block leans on the dsp state, and that on the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) {
        Log::error("sound: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<Clip> OggFile::read(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::error("sound: " + path + " is not an Ogg Vorbis file");
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (channels < 1 || channels > 2 || total < 0) {
        ov_clear(&file);
        Log::error("sound: " + path + " has an unexpected layout");
        return std::nullopt;
    }
    Clip clip(channels, static_cast<size_t>(total));
    auto samples = clip.samples();
    size_t frame = 0;
    int section = 0;
    while (frame < clip.frames()) {
        float** pcm = nullptr;
        // The decoder may return fewer frames than asked, so the loop counts what came. Capping
        // the request at the frames left keeps the writes inside the clip.
        const long got = ov_read_float(&file, &pcm, static_cast<int>(std::min<size_t>(BLOCK, clip.frames() - frame)),
                                       &section);
        // Zero is the end and a negative value an error; either leaves the count short, which is
        // refused below.
        if (got <= 0) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) samples[(frame + i) * channels + c] = pcm[c][i];
        frame += static_cast<size_t>(got);
    }
    ov_clear(&file);
    if (frame != clip.frames()) {
        Log::error("sound: " + path + " ends early");
        return std::nullopt;
    }
    return clip;
}

}  // namespace qm::sound
