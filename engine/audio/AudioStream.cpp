#include "engine/audio/AudioStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace qm {

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

bool ends_with(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    }
    return true;
}

bool starts_with_magic(const std::string& path, const char magic[4]) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char head[4] = {};
    const bool ok = std::fread(head, 1, 4, f) == 4 && std::memcmp(head, magic, 4) == 0;
    std::fclose(f);
    return ok;
}

bool usable_format(int channels, long rate, const std::string& path) {
    if (channels < 1 || channels > 2 || rate < kMinRate || rate > kMaxRate) {
        Log::error("The sound " + path + " has " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                   " Hz; only mono or stereo sounds are played");
        return false;
    }
    return true;
}

}  // namespace

AudioStream::AudioStream(std::vector<int16_t> samples, int channels, int mix_rate, std::string name)
    : samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)), mix_rate_(std::max(mix_rate, kMinRate)),
      name_(std::move(name)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<const AudioStream> AudioStream::from_float(const std::vector<float>& samples, int channels,
                                                           int mix_rate, std::string name) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return std::make_shared<const AudioStream>(std::move(pcm), channels, mix_rate, std::move(name));
}

std::shared_ptr<const AudioStream> AudioStream::load(const std::string& path) {
    if (ends_with(path, ".ogg") || (!ends_with(path, ".wav") && starts_with_magic(path, "OggS"))) {
        return load_ogg(path);
    }
    return load_wav(path);
}

std::shared_ptr<const AudioStream> AudioStream::load_wav(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::error("Could not read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    if (!usable_format(spec.channels, spec.freq, path)) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
        Log::error("Could not convert the sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::error("Could not convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    const size_t limit = static_cast<size_t>(kMaxSeconds * spec.freq) * spec.channels;
    if (samples.size() > limit) samples.resize(limit);
    return std::make_shared<const AudioStream>(std::move(samples), spec.channels, spec.freq, path);
}

std::shared_ptr<const AudioStream> AudioStream::load_ogg(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        Log::error("Could not read the Ogg Vorbis sound " + path);
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || !usable_format(info->channels, info->rate, path)) {
        ov_clear(&vf);
        return nullptr;
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    const size_t limit = static_cast<size_t>(kMaxSeconds * rate) * static_cast<size_t>(channels);
    std::vector<int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) samples.reserve(std::min(limit, static_cast<size_t>(total) * static_cast<size_t>(channels)));
    char chunk[8192];
    int section = 0;
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    bool damaged = false;
    while (samples.size() < limit) {
        const long got = ov_read(&vf, chunk, sizeof(chunk), big_endian, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data: carry on after it
        if (got < 0) {
            damaged = true;
            break;
        }
        // A chained file may switch to another layout; we keep the first one's.
        const vorbis_info* now = ov_info(&vf, section);
        if (now && (now->channels != channels || now->rate != info->rate)) break;
        const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
        const size_t old = samples.size();
        samples.resize(old + count);
        std::memcpy(samples.data() + old, chunk, count * sizeof(int16_t));
    }
    ov_clear(&vf);
    if (samples.size() > limit) samples.resize(limit);
    if (damaged) Log::warning("The Ogg Vorbis sound " + path + " is damaged; playing what could be read");
    if (samples.empty()) {
        Log::error("The Ogg Vorbis sound " + path + " holds no samples");
        return nullptr;
    }
    return std::make_shared<const AudioStream>(std::move(samples), channels, rate, path);
}

}  // namespace qm
