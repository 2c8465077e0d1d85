/*
 * Stores interleaved samples and provides the mixing, measuring and levelling that recipes need.
 * Both add methods sum into what is already there without limiting, so a mix can pass beyond -1..1
 * until normalize or scale brings it down. Measurements read the samples afresh on each call, and
 * normalize combines them into one gain for the whole clip, which keeps the balance between
 * channels.
 */
#include "tools/sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::sound {

Clip::Clip(int channels, size_t frames)
    : channels_(channels), frames_(frames), samples_(frames * static_cast<size_t>(channels), 0.0f) {}

Clip Clip::mono(double seconds) { return Clip(1, frames_of(seconds)); }
Clip Clip::stereo(double seconds) { return Clip(2, frames_of(seconds)); }

// Negative lengths count as zero; 0.05 seconds gives 2205 frames.
size_t Clip::frames_of(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * RATE)); }

void Clip::add(std::span<const float> mono, size_t frame, float gain, float pan, bool wrap) {
    if (frames_ == 0) return;
    float gains[2] = {gain, gain};
    if (channels_ == 2) {
        // Pan -1..1 becomes an angle of 0..90 degrees. The factor of root two makes the centre
        // exactly unity on both sides, while a hard left pan gives about 1.41 and 0.
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
        gains[0] = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        gains[1] = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    }
    for (size_t i = 0; i < mono.size(); ++i) {
        size_t f = frame + i;
        if (f >= frames_) {
            if (!wrap) break;
            // The modulo lets a signal longer than the clip go round several times, and also
            // brings a start frame beyond the end back inside.
            f %= frames_;
        }
        for (int c = 0; c < channels_; ++c) samples_[f * channels_ + c] += mono[i] * gains[c];
    }
}

void Clip::add(const Clip& other, size_t frame, float gain, bool wrap) {
    // A clip with a different channel count is ignored silently, not converted.
    if (frames_ == 0 || other.channels_ != channels_) return;
    for (size_t i = 0; i < other.frames_; ++i) {
        size_t f = frame + i;
        if (f >= frames_) {
            if (!wrap) break;
            f %= frames_;
        }
        for (int c = 0; c < channels_; ++c) samples_[f * channels_ + c] += other.samples_[i * channels_ + c] * gain;
    }
}

void Clip::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

std::vector<float> Clip::channel(int index) const {
    std::vector<float> out(frames_);
    for (size_t f = 0; f < frames_; ++f) out[f] = samples_[f * channels_ + index];
    return out;
}

float Clip::peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::abs(s));
    return p;
}

double Clip::rms() const {
    if (samples_.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples_) sum += double(s) * s;
    return std::sqrt(sum / samples_.size());
}

double Clip::loudness(double window) const {
    // The window is counted in interleaved samples, so a stereo window covers the same time as a
    // mono one.
    const size_t span = std::max<size_t>(1, frames_of(window)) * channels_;
    if (samples_.empty()) return 0.0;
    double best = 0.0, sum = 0.0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        sum += double(samples_[i]) * samples_[i];
        // A running sum adds the newest sample and drops the one leaving the window, so the cost
        // doesn't grow with window length.
        if (i >= span) sum -= double(samples_[i - span]) * samples_[i - span];
        best = std::max(best, sum);
    }
    // A clip shorter than the window is averaged over its own length, so a short cue isn't diluted
    // by silence.
    return std::sqrt(std::max(0.0, best) / std::min(span, samples_.size()));
}

double Clip::dc_offset() const {
    if (samples_.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples_) sum += s;
    return sum / samples_.size();
}

void Clip::normalize(double rms_db, double peak_db, double window) {
    const double level = window > 0.0 ? loudness(window) : rms();
    const float top = peak();
    if (level <= 0.0 || top <= 0.0f) return;
    // The smaller gain wins. With a level of 0.1, a peak of 0.8 and targets of -14 and -6 dB,
    // loudness asks for about 2.0 but the peak allows only 0.63.
    const double gain = std::min(std::pow(10.0, rms_db / 20.0) / level, std::pow(10.0, peak_db / 20.0) / top);
    scale(static_cast<float>(gain));
}

bool Clip::joins_smoothly(int channel, float slack) const {
    constexpr size_t AROUND = 64;
    // Clips under 128 frames always fail, since the two stretches being compared would overlap.
    if (frames_ < 2 * AROUND) return false;
    float largest = 0.0f;
    for (size_t i = 1; i < AROUND; ++i) {
        largest = std::max(largest, std::abs(at(i, channel) - at(i - 1, channel)));
        largest = std::max(largest, std::abs(at(frames_ - i, channel) - at(frames_ - i - 1, channel)));
    }
    return std::abs(at(0, channel) - at(frames_ - 1, channel)) <= largest * 1.5f + slack;
}

void Clip::fade_ends(double in_seconds, double out_seconds) {
    const size_t in = std::min(frames_, frames_of(in_seconds));
    const size_t out = std::min(frames_, frames_of(out_seconds));
    // The first and last frames are multiplied by zero. A zero-length fade skips its loop, so it
    // never divides by zero.
    for (size_t f = 0; f < in; ++f)
        for (int c = 0; c < channels_; ++c) samples_[f * channels_ + c] *= float(f) / in;
    for (size_t f = 0; f < out; ++f)
        for (int c = 0; c < channels_; ++c) samples_[(frames_ - 1 - f) * channels_ + c] *= float(f) / out;
}

}  // namespace qm::sound
