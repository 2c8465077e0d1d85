#pragma once
#include <string>
#include <vector>

#include "tools/sound/Synth.h"

namespace qm::sound {

// Everyday noises the effect recipes are built from: knocks, thuds, crackles, whooshes,
// bubbles, creaks, chirps and little tunes. Each draws into the synth's clip at `start`.
class Foley {
public:
    // A hollow wooden knock at `freq`.
    static void knock(Synth& s, double start, double freq, double decay, double gain);
    // A dull low blow, as of something soft landing on earth.
    static void thud(Synth& s, double start, double freq, double gain);
    // A small sharp tick.
    static void tick(Synth& s, double start, double freq, double gain);
    // `count` short grains of band-passed noise scattered over `span` seconds, their centres
    // around `band` (an octave either way): gravel, crumbs, crackling wood.
    static void crackle(Synth& s, double start, double span, int count, double band, double gain, double decay);
    // Air pushed by something moving: noise whose band sweeps from `from` to `to`.
    static void whoosh(Synth& s, double start, double seconds, double from, double to, double gain);
    // Rising little sine chirps of air bubbles between `low` and `high` Hz.
    static void bubbles(Synth& s, double start, double span, int count, double low, double high, double gain);
    // Something falling into water; `size` 0..1 from a pebble to a rock.
    static void splash(Synth& s, double start, double size, double gain);
    // Wood rubbing on wood: a slow buzz through the body's resonances, wavering in pitch.
    static void creak(Synth& s, double start, double seconds, double freq, double gain);
    // A bird's call: a quick sine sweep.
    static void chirp(Synth& s, double start, double from, double to, double seconds, double gain);
    // Notes of an instrument kind (see Instrument::kinds), one every `step` seconds.
    static void tune(Synth& s, double start, const std::string& kind, const std::vector<int>& keys, double step,
                     double gain, double brightness = 0.6);
};

}  // namespace qm::sound
