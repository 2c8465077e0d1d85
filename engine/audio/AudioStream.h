#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qm {

// A sound held in memory as 16-bit samples, mono or stereo, at its own sample rate.
// Streams are shared and never change once made, so the mixer thread can read them while
// the game hands them around.
class AudioStream {
public:
    // Longest sound we decode; a damaged header cannot make us fill the memory.
    static constexpr double kMaxSeconds = 900.0;

    // A WAV or Ogg Vorbis file (by its extension, else by its first bytes). Empty, with a
    // logged line, when the file is missing or cannot be decoded.
    static std::shared_ptr<const AudioStream> load(const std::string& path);
    // A sound made by the program: interleaved samples from -1 to 1.
    static std::shared_ptr<const AudioStream> from_float(const std::vector<float>& samples, int channels,
                                                         int mix_rate, std::string name);

    const std::string& get_name() const { return name_; }
    int get_channels() const { return channels_; }
    int get_mix_rate() const { return mix_rate_; }
    size_t get_frame_count() const { return samples_.size() / static_cast<size_t>(channels_); }
    double get_length() const { return static_cast<double>(get_frame_count()) / mix_rate_; }
    const int16_t* data() const { return samples_.data(); }

    AudioStream(std::vector<int16_t> samples, int channels, int mix_rate, std::string name);

private:
    static std::shared_ptr<const AudioStream> load_wav(const std::string& path);
    static std::shared_ptr<const AudioStream> load_ogg(const std::string& path);

    std::vector<int16_t> samples_;
    int channels_ = 1;
    int mix_rate_ = 44100;
    std::string name_;
};

}  // namespace qm
