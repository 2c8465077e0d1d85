/*
 * Generates tones, noise and plucked strings as sample buffers and adds them to the target clip.
 * The render methods return mono samples with gain already applied; tone, noise and pluck then
 * place them at their start time, wrapping past the end if the synth was built to. The two methods
 * that fill a whole loop always wrap and filter circularly. Noise and plucks draw from one shared
 * generator, so the order of calls is part of the result.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::sound {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
// How many samples share one set of filter coefficients during a sweep.
constexpr size_t SWEEP_STEP = 16;

// Smooths the corner of a jump in a square or saw wave, so high notes do not alias.
double blep(double phase, double step) {
    // The phase runs from 0 to 1 and `step` is its advance per sample. Only the sample on either
    // side of the jump is corrected: with step 0.1, phase 0.05 gives -0.25 and phase 0.95 gives
    // 0.25.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The phase must already be wrapped into 0..1. The sine and triangle have no jumps, so they need
// no correction.
double wave(Shape shape, double phase, double step) {
    switch (shape) {
    case Shape::Sine:
        return std::sin(TAU * phase);
    case Shape::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Shape::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        v += blep(phase, step);
        // The square also falls at half a cycle. Shifting the phase by half brings that jump to 0,
        // where the same correction applies with the opposite sign.
        double shifted = phase + 0.5;
        if (shifted >= 1.0) shifted -= 1.0;
        return v - blep(shifted, step);
    }
    case Shape::Saw:
        // The saw drops from 1 to -1 as the phase wraps, so the correction is subtracted; at phase
        // 0 the result is 0.
        return 2.0 * phase - 1.0 - blep(phase, step);
    }
    return 0.0;
}

double sweep_cutoff(const Sweep& s, double fraction) {
    if (s.cutoff_end <= 0.0) return s.cutoff;
    // Equal times cover equal ratios: from 400 to 1600 Hz the halfway point is 800 Hz. Both
    // cutoffs must be above zero.
    return s.cutoff * std::pow(s.cutoff_end / s.cutoff, fraction);
}

void apply_sweep(std::vector<float>& samples, const Sweep& s) {
    if (s.cutoff <= 0.0) return;
    Biquad filter(s.type, s.cutoff, s.q);
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        // Without an end cutoff the settings from the constructor stay in force for the whole
        // sound.
        if (s.cutoff_end > 0.0 && i % SWEEP_STEP == 0) filter.set(s.type, sweep_cutoff(s, double(i) / n), s.q);
        samples[i] = filter.process(samples[i]);
    }
}

}  // namespace

std::vector<float> Synth::render(const Tone& t) {
    const double length = t.env.length();
    const size_t n = Clip::frames_of(length);
    std::vector<float> out(n);
    const double glide = t.glide > 0.0 ? t.glide : length;
    // 1200 cents make an octave, so 12 cents give a ratio of about 1.007. Negative values tune the
    // twin lower.
    const double twin = std::pow(2.0, t.detune_cents / 1200.0);
    // The twin starts a quarter cycle ahead, so the two oscillators do not begin in step.
    double phase = 0.0, phase2 = 0.25, mod_phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double time = double(i) / Clip::RATE;
        double f = t.freq;
        // The cap at 1 holds the end frequency once the glide is over.
        if (t.freq_end > 0.0) f *= std::pow(t.freq_end / t.freq, std::min(1.0, time / glide));
        if (t.vibrato_depth > 0.0)
            f *= std::pow(2.0, t.vibrato_depth / 12.0 * std::sin(TAU * t.vibrato_rate * time));
        // The phases add up these steps instead of being computed from the time, so glide and
        // vibrato bend the pitch without a jump in the wave.
        const double step = f / Clip::RATE;
        double v;
        if (t.fm_index > 0.0) {
            const double index = t.fm_decay > 0.0 ? t.fm_index * std::exp(-time / t.fm_decay) : t.fm_index;
            // Phase modulation replaces the chosen shape with a sine. The modulator advances by a
            // multiple of the same step, so it follows glide and vibrato.
            v = std::sin(TAU * phase + index * std::sin(TAU * mod_phase));
            mod_phase += step * t.fm_ratio;
            mod_phase -= std::floor(mod_phase);
        } else {
            v = wave(t.shape, phase, step);
        }
        if (t.detune_cents != 0.0) {
            v = 0.5 * (v + wave(t.shape, phase2, step * twin));
            phase2 += step * twin;
            phase2 -= std::floor(phase2);
        }
        phase += step;
        phase -= std::floor(phase);
        out[i] = static_cast<float>(v * t.env.at(time) * t.gain);
    }
    // The filter runs after the envelope here, whereas noise is filtered first and shaped
    // afterwards.
    apply_sweep(out, t.filter);
    return out;
}

void Synth::colour(std::vector<float>& samples, NoiseColor color, bool circular) {
    if (color == NoiseColor::White) return;
    // Pink: three leaky stages (a close fit of the 1/f slope); brown: one slow integrator.
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, brown = 0.0;
    // A circular run goes round twice. The first turn only settles the filter state and leaves the
    // samples untouched; the second starts from that state and writes, so the first sample follows
    // on from the last.
    const int turns = circular ? 2 : 1;
    for (int turn = 0; turn < turns; ++turn) {
        for (float& s : samples) {
            const double white = s;
            double v;
            if (color == NoiseColor::Pink) {
                b0 = 0.99765 * b0 + white * 0.0990460;
                b1 = 0.96300 * b1 + white * 0.2965164;
                b2 = 0.57000 * b2 + white * 1.0526913;
                v = (b0 + b1 + b2 + white * 0.1848) * 0.25;
            } else {
                brown = 0.985 * brown + white * 0.15;
                v = brown;
            }
            if (turn == turns - 1) s = static_cast<float>(v);
        }
    }
}

std::vector<float> Synth::render(const Noise& n) {
    const size_t count = Clip::frames_of(n.env.length());
    std::vector<float> out(count);
    for (float& s : out) s = static_cast<float>(random_.randf_range(-1.0, 1.0));
    colour(out, n.color, false);
    apply_sweep(out, n.filter);
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / Clip::RATE;
        double level = n.env.at(time) * n.gain;
        // The level swings between full and 1 - depth: a depth of 0.4 moves it between 1.0 and
        // 0.6.
        if (n.am_depth > 0.0) level *= 1.0 - n.am_depth * 0.5 * (1.0 + std::sin(TAU * n.am_rate * time));
        out[i] = static_cast<float>(out[i] * level);
    }
    return out;
}

std::vector<float> Synth::render_pluck(double freq, double seconds, double gain, double brightness) {
    const size_t n = Clip::frames_of(seconds);
    std::vector<float> out(n);
    // The string: a delay line one period long whose output feeds back through a two-tap
    // average (the damping: `mix` near 1 keeps the highs ringing) and an allpass that supplies
    // the fraction of a sample the line cannot, so the note is in tune.
    const double mix = 0.5 + 0.45 * std::clamp(brightness, 0.0, 1.0);
    const double period = Clip::RATE / freq;
    // Taking off 0.1 before rounding down keeps the fraction between 0.1 and 1.1, and so the
    // allpass coefficient well inside -1..1. With a period of 100 samples and brightness 0, `mix`
    // is 0.5, the length 99, the fraction 0.5 and the coefficient 1/3.
    const size_t length = std::max<size_t>(2, static_cast<size_t>(period - (1.0 - mix) - 0.1));
    const double fraction = period - double(length) - (1.0 - mix);
    const double c = (1.0 - fraction) / (1.0 + fraction);
    // The string loses 60 dB over the note's length: 2 s at 100 Hz is 200 trips round the line,
    // each scaled by about 0.966. Both values must be above zero.
    const double feedback = std::pow(0.001, 1.0 / (seconds * freq));
    const size_t size = length + 2;
    std::vector<double> ring(size);
    // The excitation: noise through a low pass that `brightness` opens, so a dark string (a
    // bass) starts with a thump and a bright one (a harp) with a crisp pluck, never a scratch.
    const double smooth = 0.15 + 0.6 * std::clamp(brightness, 0.0, 1.0);
    double lp = 0.0;
    for (double& v : ring) {
        lp += smooth * (random_.randf_range(-1.0, 1.0) - lp);
        v = lp;
    }
    double ap_in = 0.0, ap_out = 0.0;
    size_t w = 0;
    for (size_t i = 0; i < n; ++i) {
        // The reads lie `length` and `length + 1` samples back. Adding the size first keeps the
        // unsigned index from going below zero.
        const double x = mix * ring[(w + size - length) % size] + (1.0 - mix) * ring[(w + size - length - 1) % size];
        const double tuned = c * x + ap_in - c * ap_out;
        ap_in = x;
        ap_out = tuned;
        // The line stores the sample before the gain, so loudness does not alter the decay.
        ring[w] = tuned * feedback;
        out[i] = static_cast<float>(ring[w] * gain);
        w = (w + 1) % size;
    }
    // The last 10 ms, or a quarter of a very short note, fade out so the cut end does not click.
    const double fade = std::min(0.01, seconds / 4.0);
    for (size_t i = 0; i < n; ++i) {
        const double left = double(n - i) / Clip::RATE;
        if (left < fade) out[i] *= static_cast<float>(left / fade);
    }
    return out;
}

void Synth::place(const std::vector<float>& samples, double start, float pan) {
    target_.add(samples, Clip::frames_of(start), 1.0f, pan, wrap_);
}

void Synth::tone(const Tone& t) { place(render(t), t.start, t.pan); }
void Synth::noise(const Noise& n) { place(render(n), n.start, n.pan); }
void Synth::pluck(double freq, double start, double seconds, double gain, double brightness, float pan) {
    place(render_pluck(freq, seconds, gain, brightness), start, pan);
}

// The envelope, start time and end cutoff are not used: the bed fills the clip from frame 0 with a
// fixed filter.
void Synth::noise_bed(const Noise& n) {
    const size_t count = target_.frames();
    std::vector<float> out(count);
    for (float& s : out) s = static_cast<float>(random_.randf_range(-1.0, 1.0));
    colour(out, n.color, true);
    if (n.filter.cutoff > 0.0) Biquad(n.filter.type, n.filter.cutoff, n.filter.q).run(out, true);
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / Clip::RATE;
        double level = n.gain;
        if (n.am_depth > 0.0) level *= 1.0 - n.am_depth * 0.5 * (1.0 + std::sin(TAU * n.am_rate * time));
        out[i] = static_cast<float>(out[i] * level);
    }
    target_.add(out, 0, 1.0f, n.pan, true);
}

void Synth::drone(const Tone& t) {
    const double length = target_.seconds();
    if (length <= 0.0) return;
    // In a 2 s loop 100.3 Hz becomes 201 cycles, or 100.5 Hz. A positive frequency gets at least
    // one cycle, and zero stays zero.
    auto fit = [&](double f) { return f > 0.0 ? std::max(1.0, std::round(f * length)) / length : 0.0; };
    Tone steady = t;
    steady.freq = fit(t.freq);
    // What changes over time is switched off, since it would differ between the two ends of the
    // loop.
    steady.freq_end = 0.0;
    steady.vibrato_depth = 0.0;
    steady.fm_decay = 0.0;
    steady.detune_cents = 0.0;
    // The envelope asks for a second more than the loop, and the resize below cuts the tone to the
    // loop's exact frames.
    steady.env = Envelope::held(0.0, length + 1.0, 0.0);
    // The filter is taken out of the render and run circularly afterwards, so it does not start
    // from silence at the seam.
    steady.filter = {};
    std::vector<float> out = render(steady);
    out.resize(target_.frames());
    if (t.filter.cutoff > 0.0) Biquad(t.filter.type, t.filter.cutoff, t.filter.q).run(out, true);
    target_.add(out, 0, 1.0f, t.pan, true);
}

}  // namespace qm::sound
