#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace qm::sound {

// A piece of sound being made: one or two channels of float samples (interleaved when
// stereo) at the game's rate, nominally within -1..1.
class Clip {
public:
    static constexpr int RATE = 44100;

    Clip() = default;
    Clip(int channels, size_t frames);
    static Clip mono(double seconds);
    static Clip stereo(double seconds);
    // The frame count of `seconds`, rounded to the nearest frame.
    static size_t frames_of(double seconds);

    int channels() const { return channels_; }
    size_t frames() const { return frames_; }
    double seconds() const { return double(frames_) / RATE; }
    bool empty() const { return frames_ == 0; }

    std::span<float> samples() { return samples_; }
    std::span<const float> samples() const { return samples_; }
    float& at(size_t frame, int channel = 0) { return samples_[frame * channels_ + channel]; }
    float at(size_t frame, int channel = 0) const { return samples_[frame * channels_ + channel]; }

    // Adds a mono signal from `frame` on, with a gain and a pan (-1 left .. 1 right, equal
    // power; ignored for mono). With `wrap` the part past the end goes on at the start, which
    // is how the tails of a loop's last notes ring into its first bar.
    void add(std::span<const float> mono, size_t frame, float gain = 1.0f, float pan = 0.0f, bool wrap = false);
    // Adds another clip of the same channel count frame by frame from `frame` on.
    void add(const Clip& other, size_t frame, float gain = 1.0f, bool wrap = false);
    void scale(float gain);

    // Mono samples of one channel.
    std::vector<float> channel(int index) const;

    float peak() const;
    double rms() const;
    // The loudest stretch: the highest RMS over windows of `window` seconds. Short cues and
    // long loops compare fairly by it.
    double loudness(double window = 0.05) const;
    // The mean of every sample: what a speaker would be pushed off its rest by.
    double dc_offset() const;
    // Scales the clip so its loudness (over `window` seconds, 0: the whole clip) is `rms_db`
    // dBFS, unless that would lift its peak above `peak_db`; then the peak lands on `peak_db`.
    // Silence is left alone.
    void normalize(double rms_db, double peak_db, double window);
    // Whether, played as a loop, the last frame flows into the first like any other
    // neighbours: the jump at the seam is no bigger than half again the largest step in the
    // few milliseconds either side of it (plus `slack`, for coding noise).
    bool joins_smoothly(int channel, float slack = 1e-4f) const;
    // Short fades at both ends so a one-shot starts and ends on silence, without a click.
    void fade_ends(double in_seconds, double out_seconds);

private:
    int channels_ = 1;
    size_t frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace qm::sound
