/*
 * Turns a note of a named instrument into mono samples by layering tones, noise and plucked
 * strings rendered by the synth. Render picks the recipe by the kind's name, while a kit goes to
 * drum, which reads the key as a drum number instead of a pitch. Each layer comes back as its own
 * buffer, and mix sums them into one that grows to fit the longest. Nothing is written to the
 * synth's clip here; the caller places the returned samples.
 */
#include "tools/sound/Instrument.h"

#include <algorithm>
#include <cmath>

namespace qm::sound {

namespace {

void mix(std::vector<float>& into, const std::vector<float>& more, size_t offset = 0) {
    // The target grows when the added layer reaches past its end and never shrinks, so layers of
    // different lengths can be mixed in any order, even into an empty buffer. The offset is
    // counted in samples.
    if (into.size() < more.size() + offset) into.resize(more.size() + offset, 0.0f);
    for (size_t i = 0; i < more.size(); ++i) into[i + offset] += more[i];
}

// A held note's envelope: `attack`, a short fall to `sustain`, held, then `release`.
Envelope held_envelope(double attack, double decay, double sustain, double held, double release) {
    // The attack and decay are taken out of the held time. Held for 0.5 s with 0.06 and 0.1, the
    // note stays at its sustain for 0.34 s; held for 0.1 s the rest would be negative, so it
    // becomes zero and the note outlasts its held time.
    return {attack, decay, sustain, std::max(0.0, held - attack - decay), release};
}

}  // namespace

const std::vector<std::string>& Instrument::kinds() {
    // Built once on the first call and shared by reference afterwards. These names are matched as
    // plain text in render, so a new kind needs a branch there as well as an entry here.
    static const std::vector<std::string> all = {"marimba", "pluck",  "flute", "epiano", "pad", "bell",
                                                 "chime",   "bass",   "kit",   "musicbox", "whistle", "chip"};
    return all;
}

const std::string& Instrument::drum_letters() {
    // kick, snare, hat, open hat, rim (wood block), shaker, tom, brush, clap
    static const std::string letters = "kshorxtbc";
    // A letter's position is its drum number: k is 0, s is 1 and c is 8. Reordering the letters
    // renumbers the drums, and a new letter needs its own case in drum.
    return letters;
}

// Equal temperament around key 69 at 440 Hz: twelve keys up double the frequency, so key 57 gives
// 220 and key 72 about 523.3. Dividing by 12.0 keeps the fraction that whole-number division would
// drop.
double Instrument::frequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

std::vector<float> Instrument::render(const ScoreInstrument& inst, int key, double held, float velocity,
                                      Synth& synth) {
    // A kit must leave before the pitch is worked out, since its key is a drum number. The held
    // time is not passed on: a drum hit rings for its own fixed time.
    if (inst.kind == "kit") return drum(key, velocity, synth);
    const double f = frequency(key);
    const double v = velocity;
    const double bright = inst.brightness;
    std::vector<float> out;
    if (inst.kind == "marimba") {
        // A wooden bar: the fundamental, the bar's fourth-partial overtone that makes it
        // "woody", and a soft mallet knock. Low bars ring longer.
        const double ring = std::clamp(1.1 * std::sqrt(220.0 / f), 0.25, 1.5);
        // The held time plays no part here, as a struck bar rings out by itself: 1.1 s at 220 Hz,
        // 0.55 s at 880 Hz, and the 1.5 s limit at 55 Hz. The overtones die 5 and 14 times faster,
        // so only the strike is bright.
        out = synth.render(Tone{.freq = f, .env = Envelope::percussive(0.001, ring), .gain = 0.55 * v});
        mix(out, synth.render(Tone{.freq = f * 4.0, .env = Envelope::percussive(0.001, ring / 5.0),
                                   .gain = 0.18 * v * (0.5 + bright)}));
        mix(out, synth.render(Tone{.freq = f * 9.8, .env = Envelope::percussive(0.0005, ring / 14.0),
                                   .gain = 0.04 * v * bright}));
        mix(out, synth.render(Noise{.env = Envelope::percussive(0.0005, 0.02), .gain = 0.08 * v * bright,
                                    .filter = {Biquad::Type::BandPass, f * 2.0, 0.0, 1.5}}));
    } else if (inst.kind == "pluck") {
        // Higher strings die sooner: about 2.2 s at 220 Hz and 1.45 s at 880 Hz. The longer of
        // this and the held time plus 0.2 s is used, so a long note is not cut short.
        const double ring = std::clamp(2.2 * std::pow(220.0 / f, 0.3), 0.8, 3.0);
        out = synth.render_pluck(f, std::max(ring, held + 0.2), 0.5 * v, bright);
    } else if (inst.kind == "flute" || inst.kind == "whistle") {
        // A breathy sine with a gentle vibrato; the whistle is purer, with less breath.
        const bool whistle = inst.kind == "whistle";
        const Envelope env = held_envelope(whistle ? 0.03 : 0.06, 0.1, 0.85, held, 0.12);
        out = synth.render(Tone{.freq = f, .env = env, .gain = 0.42 * v, .vibrato_rate = 5.0,
                                .vibrato_depth = whistle ? 0.08 : 0.14});
        mix(out, synth.render(Tone{.freq = f * 2.0, .env = env, .gain = (whistle ? 0.02 : 0.07) * v,
                                   .vibrato_rate = 5.0, .vibrato_depth = 0.14}));
        // The breath shares the tone's envelope, so it swells and stops with the note, and its
        // band follows the pitch an octave above.
        mix(out, synth.render(Noise{.color = NoiseColor::Pink, .env = env, .gain = (whistle ? 0.03 : 0.09) * v,
                                    .filter = {Biquad::Type::BandPass, f * 2.0, 0.0, 2.5}}));
    } else if (inst.kind == "epiano") {
        // Phase-modulated sine: a bright bark at the strike that mellows as it rings.
        const Envelope env = held_envelope(0.002, 1.4, 0.3, held, 0.35);
        // Velocity feeds the modulation depth as well as the gain, so a harder strike is brighter
        // and not just louder. Brightness 0.6 at velocity 0.8 gives a depth of 0.6 + 0.768 =
        // 1.368.
        out = synth.render(Tone{.freq = f, .env = env, .gain = 0.4 * v, .fm_ratio = 1.0,
                                .fm_index = 0.6 + 1.6 * bright * v, .fm_decay = 0.5, .detune_cents = 3.0});
        mix(out, synth.render(Tone{.freq = f * 7.0, .env = Envelope::percussive(0.001, 0.25),
                                   .gain = 0.03 * v * bright}));
    } else if (inst.kind == "pad") {
        // The slow swell takes 1.2 s before the sustain is reached. A note held for 1 s therefore
        // has no steady part and lasts 0.6 + 0.6 + 1.4 = 2.6 s with its release, so neighbouring
        // notes overlap.
        const Envelope env = held_envelope(0.6, 0.6, 0.8, held, 1.4);
        out = synth.render(Tone{.shape = Shape::Saw, .freq = f, .env = env, .gain = 0.16 * v, .detune_cents = 11.0,
                                .filter = {Biquad::Type::LowPass, 700.0 + 1400.0 * bright, 0.0, 0.8}});
        // A triangle an octave below adds weight; it bypasses the low-pass filter, which belongs
        // to the saw alone.
        mix(out, synth.render(Tone{.shape = Shape::Triangle, .freq = f * 0.5, .env = env, .gain = 0.09 * v}));
    } else if (inst.kind == "bell") {
        // The modulator runs at 3.5 times the note, so its first sidebands fall between the
        // whole-number overtones, which gives the metallic ring.
        out = synth.render(Tone{.freq = f, .env = Envelope::percussive(0.001, 2.6), .gain = 0.3 * v,
                                .fm_ratio = 3.5, .fm_index = 1.2 + 1.5 * bright, .fm_decay = 0.3});
        mix(out, synth.render(Tone{.freq = f * 2.0, .env = Envelope::percussive(0.001, 1.2), .gain = 0.06 * v}));
    } else if (inst.kind == "chime") {
        // A hanging tube: inharmonic partials, each dying faster than the one below, and a
        // slow beat between two nearly equal fundamentals.
        static const double ratios[] = {1.0, 2.756, 5.404, 8.933};
        static const double gains[] = {0.3, 0.16, 0.08, 0.035};
        static const double rings[] = {6.0, 3.2, 1.6, 0.8};
        // The three tables are read side by side, so they need the same length as this count. Only
        // the lowest partial is detuned, which is where the slow beat comes from.
        for (int p = 0; p < 4; ++p)
            mix(out, synth.render(Tone{.freq = f * ratios[p], .env = Envelope::percussive(0.001, rings[p]),
                                       .gain = gains[p] * v, .detune_cents = p == 0 ? 1.5 : 0.0}));
        mix(out, synth.render(Noise{.env = Envelope::percussive(0.0005, 0.008), .gain = 0.05 * v,
                                    .filter = {Biquad::Type::HighPass, 4000.0}}));
    } else if (inst.kind == "bass") {
        // A round upright-style bass: a dark plucked string over a sine body.
        out = synth.render_pluck(f, std::max(1.2, held + 0.3), 0.45 * v, 0.15 * bright);
        // The plucked string rings at least 1.2 s, but this sine body follows the held time and
        // gives the note its clear end.
        mix(out, synth.render(Tone{.freq = f, .env = held_envelope(0.005, 0.25, 0.5, held, 0.12), .gain = 0.35 * v}));
    } else if (inst.kind == "chip") {
        // The square-wave lead of the arcade games, softened by a filter.
        out = synth.render(Tone{.shape = Shape::Square, .freq = f, .env = held_envelope(0.003, 0.12, 0.6, held, 0.06),
                                .gain = 0.2 * v, .vibrato_rate = 5.5, .vibrato_depth = 0.08,
                                .filter = {Biquad::Type::LowPass, 1800.0 + 5000.0 * bright, 0.0, 0.8}});
    } else if (inst.kind == "musicbox") {
        out = synth.render(Tone{.freq = f, .env = Envelope::percussive(0.001, 2.2), .gain = 0.35 * v});
        mix(out, synth.render(Tone{.freq = f * 3.0, .env = Envelope::percussive(0.001, 0.5), .gain = 0.08 * v}));
        // The partial at 6.1 times the pitch is slightly off the harmonic series and gone in about
        // a tenth of a second, so it reads as the pluck of a metal tooth.
        mix(out, synth.render(Tone{.freq = f * 6.1, .env = Envelope::percussive(0.0005, 0.12),
                                   .gain = 0.04 * v * bright}));
    }
    // A kind that matches no branch reaches this point with an empty buffer, which is silence and
    // not an error.
    return out;
}

std::vector<float> Instrument::drum(int number, float velocity, Synth& synth) {
    const double v = velocity;
    std::vector<float> out;
    // The number must be a valid position in the letters, 0 to 8, because the index is not checked
    // here.
    switch (drum_letters()[static_cast<size_t>(number)]) {
    case 'k':
        // The fast drop from 140 to 48 Hz in 90 ms makes the punch; the 12 ms noise burst adds the
        // beater's click.
        out = synth.render(Tone{.freq = 140.0, .freq_end = 48.0, .glide = 0.09, .env = Envelope::percussive(0.001, 0.4),
                                .gain = 0.8 * v});
        mix(out, synth.render(Noise{.env = Envelope::percussive(0.0005, 0.012), .gain = 0.15 * v,
                                    .filter = {Biquad::Type::LowPass, 3000.0}}));
        break;
    case 's':
        out = synth.render(Noise{.env = Envelope::percussive(0.001, 0.2), .gain = 0.45 * v,
                                 .filter = {Biquad::Type::BandPass, 2500.0, 0.0, 0.7}});
        mix(out, synth.render(Tone{.shape = Shape::Triangle, .freq = 210.0, .freq_end = 180.0,
                                   .env = Envelope::percussive(0.001, 0.1), .gain = 0.3 * v}));
        break;
    case 'h':
        out = synth.render(Noise{.env = Envelope::percussive(0.0005, 0.045), .gain = 0.28 * v,
                                 .filter = {Biquad::Type::HighPass, 7500.0}});
        break;
    case 'o':
        // Much the same noise as the closed hat, but it rings for 0.35 s instead of 0.045 s and is
        // cut a little lower. Each hit is a separate buffer, so a closed hat does not silence an
        // open one here.
        out = synth.render(Noise{.env = Envelope::percussive(0.001, 0.35), .gain = 0.22 * v,
                                 .filter = {Biquad::Type::HighPass, 6500.0}});
        break;
    case 'r':
        out = synth.render(Tone{.freq = 980.0, .env = Envelope::percussive(0.0005, 0.07), .gain = 0.35 * v});
        mix(out, synth.render(Tone{.freq = 1960.0 * 1.07, .env = Envelope::percussive(0.0005, 0.03), .gain = 0.1 * v}));
        break;
    case 'x':
        // The 12 ms attack is what sets a shaker apart from a hat: the grains swell instead of
        // striking.
        out = synth.render(Noise{.env = Envelope::percussive(0.012, 0.08), .gain = 0.3 * v,
                                 .filter = {Biquad::Type::BandPass, 6500.0, 0.0, 1.2}});
        break;
    case 't':
        out = synth.render(Tone{.freq = 120.0,
                                .freq_end = 92.0,
                                .glide = 0.15,
                                .env = Envelope::percussive(0.001, 0.45),
                                .gain = 0.55 * v});
        break;
    case 'b':
        out = synth.render(Noise{.color = NoiseColor::Pink, .env = Envelope::percussive(0.03, 0.28), .gain = 0.3 * v,
                                 .filter = {Biquad::Type::BandPass, 3500.0, 5000.0, 0.8}});
        break;
    case 'c':
        // Three bursts start at 0, 11 and 22 ms, like hands that do not quite meet. The first two
        // last 20 ms and the last rings for 150 ms as the tail. The offset passed to mix turns the
        // burst's time into a sample position.
        for (int burst = 0; burst < 3; ++burst)
            mix(out, synth.render(Noise{.env = Envelope::percussive(0.001, burst == 2 ? 0.15 : 0.02), .gain = 0.35 * v,
                                        .filter = {Biquad::Type::BandPass, 1400.0, 0.0, 1.1}}),
                Clip::frames_of(0.011 * burst));
        break;
    default:
        break;
    }
    return out;
}

}  // namespace qm::sound
