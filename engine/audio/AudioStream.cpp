/*
 * Turns WAV files, Ogg Vorbis files and program-made floats into shared streams. load() picks a
 * reader by the file's name or first bytes: load_wav() converts to 16-bit samples through SDL,
 * while load_ogg() either decodes everything at once or keeps the compressed bytes for
 * open_decoder() to read later. A stream therefore holds either samples_ or compressed_, and
 * whether compressed_ is empty tells which. A reader that fails logs the reason and returns null.
 */
#include "engine/audio/AudioStream.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"

namespace qm {

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Only the text is lowered, so the suffix must be given in lower case: "CLICK.OGG" matches ".ogg".
bool ends_with(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    }
    return true;
}

// A file that cannot be opened or holds fewer than 4 bytes counts as no match; load() then passes
// it to load_wav(), which logs the failure.
bool starts_with_magic(const std::string& path, const char magic[4]) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char head[4] = {};
    const bool ok = std::fread(head, 1, 4, f) == 4 && std::memcmp(head, magic, 4) == 0;
    std::fclose(f);
    return ok;
}

// Both readers call this before any size is worked out from the rate or the channel count. The
// rate limits themselves are accepted.
bool usable_format(int channels, long rate, const std::string& path) {
    if (channels < 1 || channels > 2 || rate < kMinRate || rate > kMaxRate) {
        Log::error("The sound " + path + " has " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                   " Hz; only mono or stereo sounds are played");
        return false;
    }
    return true;
}

}  // namespace

// Drops an incomplete last frame, so that samples_ holds exactly frame_count_ * channels_ values:
// 7 samples in stereo become 6, which is 3 frames. The rate is kept at kMinRate or above, so
// get_length() never divides by zero.
AudioStream::AudioStream(std::vector<int16_t> samples, int channels, int mix_rate, std::string name)
    : samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)), mix_rate_(std::max(mix_rate, kMinRate)),
      name_(std::move(name)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    frame_count_ = samples_.size() / static_cast<size_t>(channels_);
}

// Takes its values unchecked; load_ogg() has already passed the channels and rate through
// usable_format() and capped the frames.
AudioStream::AudioStream(std::string compressed, int channels, int mix_rate, size_t frames, std::string name)
    : compressed_(std::move(compressed)), frame_count_(frames), channels_(channels), mix_rate_(mix_rate),
      name_(std::move(name)) {}

// The decoder reads straight from compressed_ without a copy, so whoever holds it must keep this
// stream alive as well.
std::unique_ptr<OggDecoder> AudioStream::open_decoder() const {
    if (compressed_.empty()) return nullptr;
    return OggDecoder::open(reinterpret_cast<const unsigned char*>(compressed_.data()), compressed_.size());
}

std::shared_ptr<const AudioStream> AudioStream::from_float(const std::vector<float>& samples, int channels,
                                                           int mix_rate, std::string name) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // A NaN sample (a broken synthesis) is silence, not whatever lround makes of it.
        const float s = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within 16 bits: 1.0 gives 32767, -1.0 gives -32767 and
        // 0.5 gives 16384.
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return std::make_shared<const AudioStream>(std::move(pcm), channels, mix_rate, std::move(name));
}

std::shared_ptr<const AudioStream> AudioStream::load(const std::string& path, LoadMode mode) {
    // A known extension decides without opening the file. Any other name is Ogg if it starts with
    // the magic bytes, and is tried as WAV if not.
    if (ends_with(path, ".ogg") || (!ends_with(path, ".wav") && starts_with_magic(path, "OggS"))) {
        return load_ogg(path, mode);
    }
    return load_wav(path);
}

std::shared_ptr<const AudioStream> AudioStream::load_wav(const std::string& path) {
    SDL_AudioSpec wav_format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav_format, &buffer, &length)) {
        Log::error("Could not read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    if (!usable_format(wav_format.channels, wav_format.freq, path)) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Only the sample format changes; channels and rate stay the file's own, as a stream keeps its
    // own rate.
    if (SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_S16SYS, wav_format.channels, wav_format.freq) < 0) {
        Log::error("Could not convert the sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
    // len_mult. 8-bit sound, for one, doubles in size on its way to 16-bit.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::error("Could not convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // When no conversion is needed the bytes are already 16-bit samples in native order and
    // len_cvt is not filled in, so the loaded length counts instead.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    // The limit counts samples, not frames: 900 s of stereo at 44100 Hz is 39690000 frames or
    // 79380000 samples. Multiplying by the channels last keeps the cut on a frame boundary.
    const size_t limit = static_cast<size_t>(kMaxSeconds * wav_format.freq) * wav_format.channels;
    if (samples.size() > limit) samples.resize(limit);
    return std::make_shared<const AudioStream>(std::move(samples), wav_format.channels, wav_format.freq, path);
}

std::shared_ptr<const AudioStream> AudioStream::load_ogg(const std::string& path, LoadMode mode) {
    std::optional<std::string> bytes = FileAccess::read(path);
    if (!bytes) {
        Log::error("Could not read the Ogg Vorbis sound " + path);
        return nullptr;
    }
    auto decoder = OggDecoder::open(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    if (!decoder) {
        Log::error("The sound " + path + " is not Ogg Vorbis");
        return nullptr;
    }
    const int channels = decoder->get_channels();
    const int rate = decoder->get_mix_rate();
    if (!usable_format(channels, rate, path)) return nullptr;
    const auto limit = static_cast<int64_t>(kMaxSeconds * rate);
    // This is -1 when the length is unknown. Such a sound is always decoded here, whatever the
    // mode, because a compressed stream has to be told its frame count.
    const int64_t total = decoder->get_frame_count();
    // At 48000 Hz the border is 480000 frames; a sound of exactly that length is still decoded in
    // Auto mode.
    const bool long_sound = total > static_cast<int64_t>(kCompressAboveSeconds * rate);
    if (total > 0 && (mode == LoadMode::Compressed || (mode == LoadMode::Auto && long_sound))) {
        decoder.reset();  // it points into the bytes that move into the stream
        // The constructor for compressed sounds is private, out of reach of std::make_shared,
        // hence the plain new.
        return std::shared_ptr<const AudioStream>(
            new AudioStream(std::move(*bytes), channels, rate, static_cast<size_t>(std::min(total, limit)), path));
    }
    std::vector<int16_t> samples;
    if (total > 0) samples.reserve(static_cast<size_t>(std::min(total, limit)) * static_cast<size_t>(channels));
    constexpr int kChunkFrames = 4096;
    int64_t frames = 0;
    while (frames < limit) {
        const size_t old = samples.size();
        // Makes room for a full chunk, then shrinks to what was really read, so no zero-filled
        // tail is left in the sound.
        samples.resize(old + static_cast<size_t>(kChunkFrames) * static_cast<size_t>(channels));
        const int got = decoder->read(samples.data() + old, kChunkFrames);
        samples.resize(old + static_cast<size_t>(got) * static_cast<size_t>(channels));
        frames += got;
        // read() comes back short only when it cannot go on, so a short chunk ends the sound.
        if (got < kChunkFrames) break;
    }
    // The last chunk may run past the limit: at 44100 Hz, 9690 chunks make 39690240 frames, and
    // the extra 240 are cut here.
    if (frames > limit) samples.resize(static_cast<size_t>(limit) * static_cast<size_t>(channels));
    if (samples.empty()) {
        Log::error("The Ogg Vorbis sound " + path + " holds no samples");
        return nullptr;
    }
    // A sound cut at the limit is not damaged, so the warning needs fewer frames than both the
    // header's total and the limit.
    if (total > 0 && frames < total && frames < limit) {
        Log::warning("The Ogg Vorbis sound " + path + " is damaged; playing what could be read");
    }
    return std::make_shared<const AudioStream>(std::move(samples), channels, rate, path);
}

}  // namespace qm
