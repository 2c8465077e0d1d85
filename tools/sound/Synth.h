#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "tools/sound/Biquad.h"
#include "tools/sound/Clip.h"
#include "tools/sound/Envelope.h"

namespace qm::sound {

enum class Shape { Sine, Triangle, Square, Saw };
enum class NoiseColor { White, Pink, Brown };

// A filter that moves from `cutoff` to `cutoff_end` (exponentially) over the sound's life.
struct Sweep {
    Biquad::Type type = Biquad::Type::LowPass;
    double cutoff = 0.0;  // 0: no filter
    double cutoff_end = 0.0;  // 0: stays at `cutoff`
    double q = 0.7071;
};

// One pitched sound: an oscillator whose frequency glides from `freq` to `freq_end`, with
// optional vibrato, phase modulation (for bells and electric pianos), a detuned twin for
// width, and a filter.
struct Tone {
    Shape shape = Shape::Sine;
    double freq = 440.0;
    double freq_end = 0.0;  // 0: no glide
    double glide = 0.0;  // seconds the glide takes; 0: the whole sound
    double start = 0.0;
    Envelope env;
    double gain = 0.5;
    double vibrato_rate = 0.0, vibrato_depth = 0.0;  // Hz, semitones
    double fm_ratio = 0.0, fm_index = 0.0, fm_decay = 0.0;  // fm_decay: seconds for the index to fall by 1/e; 0: steady
    double detune_cents = 0.0;  // a second oscillator this far off, mixed equally
    Sweep filter;
    float pan = 0.0f;
};

// A burst of noise shaped by an envelope and a filter, with an optional tremble.
struct Noise {
    NoiseColor color = NoiseColor::White;
    double start = 0.0;
    Envelope env;
    double gain = 0.5;
    Sweep filter;
    double am_rate = 0.0, am_depth = 0.0;  // Hz, 0..1
    float pan = 0.0f;
};

// Draws sounds into a clip. The generator is seeded by the caller, so the same seed always
// gives the same samples. With `wrap`, sounds running past the end continue at the start
// (for loops).
class Synth {
public:
    Synth(Clip& target, uint64_t seed, bool wrap = false) : target_(target), random_(seed), wrap_(wrap) {}

    void tone(const Tone& t);
    void noise(const Noise& n);
    // A plucked string (a delay line that feeds back through a soft filter): harps, guitars,
    // pizzicato. `brightness` 0..1 sets how long the high partials ring.
    void pluck(double freq, double start, double seconds, double gain, double brightness, float pan = 0.0f);

    std::vector<float> render(const Tone& t);
    std::vector<float> render(const Noise& n);
    std::vector<float> render_pluck(double freq, double seconds, double gain, double brightness);

    // Uniform reals for scattering events.
    double uniform(double from, double to) { return random_.randf_range(from, to); }
    Clip& target() { return target_; }

    // Fills a whole loop with noise, filtered circularly so the end flows into the start;
    // `am_rate` should fit the loop a whole number of times.
    void noise_bed(const Noise& n);
    // A steady tone over the whole loop, without an envelope or vibrato. Its frequency is
    // nudged to fit the loop a whole number of times, so the wave joins itself at the seam.
    void drone(const Tone& t);

private:
    void place(const std::vector<float>& samples, double start, float pan);
    void colour(std::vector<float>& samples, NoiseColor color, bool circular);

    Clip& target_;
    Random random_;
    bool wrap_;
};

}  // namespace qm::sound
