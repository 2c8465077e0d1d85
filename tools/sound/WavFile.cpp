/*
 * Converts clips to and from 16-bit PCM WAV bytes. Writing builds the whole file in memory, a
 * fixed 44-byte header followed by the samples, and saves it in one go. Reading walks the chunks
 * in file order, takes the format from one and the samples from a later one, and skips the rest.
 */
#include "tools/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace qm::sound {

namespace {

// WAV numbers are little-endian: 0x1234 is stored as 34 12. Bits above the lowest 16 are dropped.
void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
// Tags are exactly four characters, written without a terminator.
void put_tag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// The caller must make sure the bytes exist, as these reads do not check the range.
uint32_t get16(const std::vector<unsigned char>& in, size_t at) { return in[at] | (in[at + 1] << 8); }
uint32_t get32(const std::vector<unsigned char>& in, size_t at) { return get16(in, at) | (get16(in, at + 2) << 16); }

}  // namespace

std::vector<unsigned char> WavFile::encode(const Clip& clip) {
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t data_bytes = static_cast<uint32_t>(clip.samples().size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The 36 counts what follows this field besides the samples: 4 for the form type, 24 for the
    // format chunk and 8 for the data header. A stereo clip of 100 frames has 400 data bytes and
    // stores 436.
    put32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, Clip::RATE);
    put32(out, Clip::RATE * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    put_tag(out, "data");
    put32(out, data_bytes);
    for (float s : clip.samples()) {
        // Clamping first makes a too loud sample stick at full scale instead of wrapping to the
        // opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    return out;
}

bool WavFile::write(const std::string& path, const Clip& clip) {
    const std::vector<unsigned char> bytes = encode(clip);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check after the write covers a failed open as well.
    if (!file) {
        Log::error("sound: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<Clip> WavFile::read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and is refused here too.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        Log::error("sound: " + path + " is not a WAV file");
        return std::nullopt;
    }
    uint32_t channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= in.size();) {
        const uint32_t size = get32(in, at + 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file holds ends the search, which keeps the
        // reads below in range.
        if (body + size > in.size()) break;
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (get16(in, body) != 1) break;
            channels = get16(in, body + 2);
            bits = get16(in, body + 14);
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && bits == 16 && (channels == 1 || channels == 2)) {
            // Samples are accepted only once a format chunk has set the bit depth and channels.
            // The division drops an incomplete last frame.
            Clip clip(static_cast<int>(channels), size / (2 * channels));
            auto samples = clip.samples();
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<int16_t>(get16(in, body + 2 * i)) / 32767.0f;
            return clip;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    Log::error("sound: " + path + " is not a 16-bit PCM WAV file");
    return std::nullopt;
}

}  // namespace qm::sound
