#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/OggDecoder.h"

namespace qm {

// A sound held in memory, mono or stereo, at its own sample rate: as 16-bit samples, or for
// long Ogg Vorbis sounds (music, long ambience) as the compressed file, which each play
// decodes as it goes. Streams are shared and never change once made, so the mixer thread can
// read them while the game hands them around.
class AudioStream {
public:
    // Longest sound we play; a damaged header cannot make us fill the memory.
    static constexpr double kMaxSeconds = 900.0;
    // Ogg Vorbis sounds longer than this stay compressed.
    static constexpr double kCompressAboveSeconds = 10.0;

    enum class LoadMode { Auto, Decoded, Compressed };

    // A WAV or Ogg Vorbis file (by its extension, else by its first bytes). Empty, with a
    // logged line, when the file is missing or cannot be decoded.
    static std::shared_ptr<const AudioStream> load(const std::string& path, LoadMode mode = LoadMode::Auto);
    // A sound made by the program: interleaved samples from -1 to 1.
    static std::shared_ptr<const AudioStream> from_float(const std::vector<float>& samples, int channels,
                                                         int mix_rate, std::string name);

    const std::string& get_name() const { return name_; }
    int get_channels() const { return channels_; }
    int get_mix_rate() const { return mix_rate_; }
    size_t get_frame_count() const { return frame_count_; }
    double get_length() const { return static_cast<double>(frame_count_) / mix_rate_; }
    // The samples, interleaved; null for a compressed sound.
    const int16_t* data() const { return compressed_.empty() ? samples_.data() : nullptr; }
    bool is_compressed() const { return !compressed_.empty(); }
    // A decoder at the start of a compressed sound; null for a decoded one.
    std::unique_ptr<OggDecoder> open_decoder() const;

    AudioStream(std::vector<int16_t> samples, int channels, int mix_rate, std::string name);

private:
    AudioStream(std::string compressed, int channels, int mix_rate, size_t frames, std::string name);
    static std::shared_ptr<const AudioStream> load_wav(const std::string& path);
    static std::shared_ptr<const AudioStream> load_ogg(const std::string& path, LoadMode mode);

    std::vector<int16_t> samples_;
    std::string compressed_;
    size_t frame_count_ = 0;
    int channels_ = 1;
    int mix_rate_ = 44100;
    std::string name_;
};

}  // namespace qm
