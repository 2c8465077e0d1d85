/*
 * Builds short noises out of layered tones and filtered noise, placed at a start time in seconds
 * on the clip behind the given synth. The functions keep no state of their own: what varies
 * between calls comes from the arguments and from the synth's random draws. Splash reuses bubbles
 * for its spray, and tune goes another way, rendering whole notes through Instrument and adding
 * them to the clip itself.
 */
#include "tools/sound/Foley.h"

#include <cmath>

#include "tools/sound/Instrument.h"

namespace qm::sound {

using Type = Biquad::Type;

void Foley::knock(Synth& s, double start, double freq, double decay, double gain) {
    // The pitch starts 8% sharp and settles within 10 ms, which gives the blow its bite: at 320 Hz
    // it falls from 345.6 to 320. The overtone at 2.31 times the pitch is off the harmonic series
    // and dies in under half the time.
    s.tone({.freq = freq * 1.08, .freq_end = freq, .glide = 0.01, .start = start,
            .env = Envelope::percussive(0.0008, decay), .gain = 0.6 * gain});
    s.tone(
        {.freq = freq * 2.31, .start = start, .env = Envelope::percussive(0.0005, decay * 0.45), .gain = 0.25 * gain});
    s.noise({.start = start, .env = Envelope::percussive(0.0005, 0.025), .gain = 0.5 * gain,
             .filter = {Type::BandPass, freq * 3.2, 0.0, 1.4}});
}

void Foley::thud(Synth& s, double start, double freq, double gain) {
    s.tone({.freq = freq * 1.7, .freq_end = freq, .glide = 0.04, .start = start,
            .env = Envelope::percussive(0.001, 0.18), .gain = 0.7 * gain});
    s.noise({.color = NoiseColor::Brown, .start = start, .env = Envelope::percussive(0.001, 0.12), .gain = 0.9 * gain,
             .filter = {Type::LowPass, 700.0, 0.0, 0.7}});
}

void Foley::tick(Synth& s, double start, double freq, double gain) {
    s.tone({.freq = freq, .start = start, .env = Envelope::percussive(0.0003, 0.015), .gain = 0.5 * gain});
    s.noise({.start = start, .env = Envelope::percussive(0.0002, 0.006), .gain = 0.4 * gain,
             .filter = {Type::HighPass, 3000.0}});
}

void Foley::crackle(Synth& s, double start, double span, int count, double band, double gain, double decay) {
    for (int i = 0; i < count; ++i) {
        const double at = start + s.uniform(0.0, span);
        // The random exponent spreads the centres evenly by octave rather than by hertz, so a band
        // of 4000 gives 2000 to 8000. Only the grain's start is kept within the span; its decay
        // may run past it.
        const double centre = band * std::pow(2.0, s.uniform(-1.0, 1.0));
        s.noise({.start = at, .env = Envelope::percussive(0.0003, decay * s.uniform(0.5, 1.5)),
                 .gain = gain * s.uniform(0.4, 1.0), .filter = {Type::BandPass, centre, 0.0, 2.0}});
    }
}

void Foley::whoosh(Synth& s, double start, double seconds, double from, double to, double gain) {
    s.noise({.color = NoiseColor::Pink, .start = start, .env = {seconds * 0.45, seconds * 0.55, 0.0, 0.0, 0.0},
             .gain = gain, .filter = {Type::BandPass, from, to, 1.2}});
}

void Foley::bubbles(Synth& s, double start, double span, int count, double low, double high, double gain) {
    for (int i = 0; i < count; ++i) {
        // Pitches are spread evenly by ratio: from 500 to 1800 the middle draw gives about 949 Hz,
        // not 1150. Low must be above zero. The limits hold for the starting pitch only, as the
        // rise by 1.6 can end above high.
        const double f = low * std::pow(high / low, s.uniform(0.0, 1.0));
        const double life = s.uniform(0.025, 0.06);
        s.tone({.freq = f, .freq_end = f * 1.6, .start = start + s.uniform(0.0, span),
                .env = Envelope::percussive(0.002, life), .gain = gain * s.uniform(0.5, 1.0)});
    }
}

void Foley::splash(Synth& s, double start, double size, double gain) {
    // A larger size rings longer, sounds deeper and throws up more bubbles. Size 0.5 gives a body
    // of 0.325 s, a tone from 375 to 700 Hz and 4 + 4 = 8 bubbles; the cast drops any fraction of
    // a bubble.
    const double body = 0.15 + 0.35 * size;
    s.noise({.start = start, .env = Envelope::percussive(0.002, body), .gain = 0.6 * gain,
             .filter = {Type::LowPass, 5000.0, 900.0, 0.8}});
    s.tone({.freq = 500.0 - 250.0 * size, .freq_end = 900.0 - 400.0 * size, .start = start,
            .env = Envelope::percussive(0.002, 0.08 + 0.08 * size), .gain = 0.35 * gain});
    bubbles(s, start + 0.02, body, 4 + static_cast<int>(8 * size), 500.0, 1800.0, 0.18 * gain);
}

void Foley::creak(Synth& s, double start, double seconds, double freq, double gain) {
    // The same saw is drawn twice, once through each resonance, and the two add up. The envelope's
    // four times sum to exactly the given seconds.
    for (double band : {700.0, 1500.0})
        s.tone({.shape = Shape::Saw, .freq = freq, .freq_end = freq * 1.5, .start = start,
                .env = {seconds * 0.2, seconds * 0.3, 0.7, seconds * 0.3, seconds * 0.2}, .gain = gain,
                .vibrato_rate = 9.0, .vibrato_depth = 2.0, .filter = {Type::BandPass, band, band * 1.2, 5.0}});
}

void Foley::chirp(Synth& s, double start, double from, double to, double seconds, double gain) {
    s.tone({.freq = from, .freq_end = to, .start = start, .env = {seconds * 0.2, seconds * 0.8, 0.0, 0.0, 0.0},
            .gain = gain});
}

void Foley::tune(Synth& s, double start, const std::string& kind, const std::vector<int>& keys, double step,
                 double gain, double brightness) {
    const ScoreInstrument voice{.kind = kind, .brightness = brightness};
    for (size_t i = 0; i < keys.size(); ++i) {
        // The step is also the time each note is held, and a step of zero strikes the keys
        // together as a chord. Velocity stays fixed at 0.8, so loudness is set by the gain when
        // the note is added.
        const std::vector<float> note = Instrument::render(voice, keys[i], step, 0.8f, s);
        s.target().add(note, Clip::frames_of(start + step * i), static_cast<float>(gain));
    }
}

}  // namespace qm::sound
