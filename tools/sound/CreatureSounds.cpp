/*
 * Builds the creature sounds from small recipes and lists them as entries with a path, a
 * description and a level. Each recipe sizes a clip, binds a Synth to it and layers tones, noise
 * and Foley helpers at fixed times in seconds. Calls that sound throaty go through voice, which is
 * shared by the clucks, the moo and the singing. The clip length is set before any layer, so it
 * has to cover the last layer's start plus its envelope.
 */
#include "tools/sound/CreatureSounds.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

constexpr double CREATURE_LEVEL = -21.0;
constexpr double BUZZ_LOOP = 2.0;

// A voiced sound: a buzzing source (a saw) heard through two resonances of the throat, like a
// vowel. Both copies start in phase, so together they are one source through two filters.
void voice(Synth& s, double start, double from, double to, const Envelope& env, double gain, double low_formant,
           double high_formant, double wobble = 0.0) {
    // The upper resonance gets half the gain, so the lower one dominates the vowel.
    for (const auto& [band, share] : {std::pair{low_formant, 1.0}, std::pair{high_formant, 0.5}})
        s.tone({.shape = Shape::Saw, .freq = from, .freq_end = to, .start = start, .env = env, .gain = gain * share,
                .vibrato_rate = wobble > 0.0 ? 7.0 : 0.0, .vibrato_depth = wobble,
                .filter = {Type::BandPass, band, 0.0, 3.0}});
}

Clip cluck(uint64_t seed, int bursts, double pitch) {
    // Bursts start 0.11 s apart, so the length grows with their number: three give 0.48 s, and the
    // last one, starting at 0.22 s and lasting 0.164 s, ends well inside.
    Clip c = Clip::mono(0.15 + 0.11 * bursts);
    Synth s(c, seed);
    // "buk-buk-baGAWK": short nasal bursts, the last one longer and higher.
    for (int i = 0; i < bursts; ++i) {
        const bool last = i == bursts - 1;
        // With a pitch of 420 the early bursts fall from 420 to 357 Hz, while the last starts at
        // 546 and falls to 420.
        voice(s, 0.11 * i, pitch * (last ? 1.3 : 1.0), pitch * (last ? 1.0 : 0.85),
              Envelope::percussive(0.004, last ? 0.16 : 0.06), 0.6, 1100.0, 2600.0);
    }
    return c;
}
Clip cluck_1(uint64_t seed) { return cluck(seed, 3, 420.0); }
Clip cluck_2(uint64_t seed) { return cluck(seed, 2, 520.0); }

Clip chick_pop(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    Foley::crackle(s, 0.0, 0.05, 10, 3500.0, 0.3, 0.006);
    // The rising tone starts at 0.06 s, just after the 0.05 s of shell crackle, and the two chirps
    // follow from 0.18 s.
    s.tone({.freq = 700.0, .freq_end = 1400.0, .glide = 0.05, .start = 0.06, .env = Envelope::percussive(0.002, 0.08),
            .gain = 0.4});
    for (int i = 0; i < 2; ++i) Foley::chirp(s, 0.18 + 0.12 * i, 3200.0, 4200.0, 0.08, 0.3);
    return c;
}

Clip moo(uint64_t seed) {
    Clip c = Clip::mono(1.5);
    Synth s(c, seed);
    // "mmm-OOO": the mouth opens (the upper resonance rises) as the voice swells and falls.
    voice(s, 0.0, 105.0, 92.0, {0.25, 0.4, 0.7, 0.45, 0.3}, 0.9, 320.0, 750.0, 0.15);
    // This layer carries the opening mouth: it enters 0.2 s late at the voice's own pitch, and its
    // band moves from 600 to 1100 Hz. It ends at 1.35 s and the main voice at 1.4 s, both inside
    // the 1.5 s clip.
    s.tone({.shape = Shape::Saw, .freq = 105.0, .freq_end = 92.0, .start = 0.2, .env = {0.3, 0.3, 0.6, 0.3, 0.25},
            .gain = 0.25, .filter = {Type::BandPass, 600.0, 1100.0, 2.5}});
    // Breath under the start of the call; with no sustain its envelope lasts only attack plus
    // decay, 0.8 s.
    s.noise({.color = NoiseColor::Pink, .env = {0.2, 0.6, 0.0, 0.0, 0.0}, .gain = 0.05,
             .filter = {Type::BandPass, 500.0, 0.0, 1.0}});
    return c;
}

Clip pet_step(uint64_t seed) {
    Clip c = Clip::mono(0.1);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 140.0, 0.5);
    Foley::crackle(s, 0.0, 0.03, 6, 3000.0, 0.15, 0.006);
    return c;
}

Clip buzz(uint64_t seed) {
    Clip c = Clip::mono(BUZZ_LOOP);
    Synth s(c, seed, true);
    // Wings: a bright buzz whose loudness flutters, heard through a small body's resonance.
    s.drone({.shape = Shape::Saw, .freq = 230.0, .gain = 0.3, .filter = {Type::BandPass, 1400.0, 0.0, 1.2}});
    // The 3 Hz gap to the first drone makes the pair beat. Over the 2 s loop 230 and 233 Hz
    // complete 460 and 466 whole cycles, so a changed frequency or loop length should keep those
    // products whole.
    s.drone({.shape = Shape::Saw, .freq = 233.0, .gain = 0.2, .filter = {Type::BandPass, 2900.0, 0.0, 2.0}});
    // The noise swells at the same 3 Hz, six whole swells per loop.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.05, .filter = {Type::BandPass, 2000.0, 0.0, 1.0},
                 .am_rate = 3.0, .am_depth = 0.6});
    return c;
}

Clip singing(uint64_t seed) {
    Clip c = Clip::mono(3.2);
    Synth s(c, seed);
    // A hummed little tune for the crops: soft "oo" notes with a gentle vibrato.
    const int tune[] = {67, 72, 76, 74, 72, 69, 72};
    // The lengths must match the tune entry for entry. They add up to 3.05 s, and the last release
    // runs to 3.17 s, just inside the clip.
    const double lengths[] = {0.35, 0.35, 0.6, 0.3, 0.3, 0.45, 0.7};
    double at = 0.0;
    for (size_t i = 0; i < std::size(tune); ++i) {
        // Note numbers count semitones with 69 at 440 Hz, so 67 gives about 392 Hz and 72 about
        // 523 Hz.
        const double f = 440.0 * std::pow(2.0, (tune[i] - 69) / 12.0);
        // Attack and hold together fill the note's length, so its 0.12 s release rings under the
        // next note's attack and the line sounds joined.
        voice(s, at, f, f, Envelope::held(0.06, lengths[i] - 0.06, 0.12), 0.5, 450.0, 900.0, 0.2);
        s.tone({.freq = f, .start = at, .env = Envelope::held(0.06, lengths[i] - 0.06, 0.12), .gain = 0.25,
                .vibrato_rate = 5.5, .vibrato_depth = 0.2});
        at += lengths[i];
    }
    return c;
}

}  // namespace

void CreatureSounds::add(std::vector<SoundEntry>& into) {
    // Adds the common folder to each path; it has no parameter for the extra flag that the bee's
    // entry passes.
    const auto effect = [&](const char* player, const char* path, const char* about, double level, auto recipe) {
        into.push_back(SoundEntry::effect(player, std::string("sounds/creatures/") + path, about, level, recipe));
    };
    effect("Cluck1", "cluck_1.wav", "a hen clucks", CREATURE_LEVEL, cluck_1);
    effect("Cluck2", "cluck_2.wav", "a hen or chick clucks, shorter and higher", CREATURE_LEVEL, cluck_2);
    effect("Pop", "chick_pop.wav", "a chick hatches", CREATURE_LEVEL, chick_pop);
    effect("Moo", "moo.wav", "a cow or calf moos", CREATURE_LEVEL, moo);
    effect("Pet Footstep", "pet_step.wav", "the pet's step", CREATURE_LEVEL - 6.0, pet_step);
    effect("ZuroController Singing", "singing.wav", "the companion sings to the crops", CREATURE_LEVEL, singing);
    // Registered directly with its full path, as it needs the final true argument, matching the
    // circular way its recipe is built.
    into.push_back(SoundEntry::effect("Buzz", "sounds/creatures/bee_buzz.wav", "a bee in flight", -26.0, buzz, true));
}

}  // namespace qm::sound
