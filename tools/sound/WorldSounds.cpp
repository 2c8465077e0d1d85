/*
 * Each recipe here makes a mono Clip of fixed length, wraps a Synth round it, mixes timed layers
 * of noise, tones and Foley into it and returns the clip. Recipes share no changing state: the
 * seed is their only input, apart from a variant flag on two helpers. A recipe meant to loop
 * passes true to Synth, and its entry in WorldSounds::add must also carry the looping flag; the
 * two are set apart and have to agree. WorldSounds::add ties each recipe to its player, output
 * path, description and level.
 */
#include "tools/sound/WorldSounds.h"

#include <cmath>

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

// Entries give their level as an offset from this base, so moving it shifts the object effects
// together. A lamp switch sits at -19 - 2 = -21 and a falling tree at -19 + 1 = -18.
constexpr double OBJECT_LEVEL = -19.0;
// Ambience sits well under the effects: it is heard, not listened to.
constexpr double AMBIENCE_LEVEL = -27.0;

// Loop lengths (seconds). Each is long enough that its pattern of birds, crickets or drops
// does not stand out as a repeat.
constexpr double DAY_LOOP = 24.0;
constexpr double NIGHT_LOOP = 24.0;
constexpr double RAIN_LOOP = 16.0;
constexpr double WIND_LOOP = 24.0;
constexpr double BEACH_LOOP = 20.0;
// machine_hum uses fixed rates, so this length must hold whole cycles of each: 2 s gives 220
// cycles at 110 Hz, 110 at 55 Hz and 8 swells at 4 Hz. Its four ticks, 0.5 s apart, also fill
// exactly 2 s.
constexpr double HUM_LOOP = 2.0;
// The slow swell in fire runs at a fixed 1 Hz, so a whole number of seconds keeps it in step at
// the join.
constexpr double FIRE_LOOP = 4.0;



// The landing is at 0.95 s. The creak and whoosh lead up to it, the whoosh starting at 0.45 and
// lasting 0.5, and four layers then strike together. To move the landing, change every 0.95 and
// the whoosh with them.
Clip tree_fall(uint64_t seed) {
    Clip c = Clip::mono(2.0);
    Synth s(c, seed);
    Foley::creak(s, 0.0, 0.7, 48.0, 0.12);
    Foley::crackle(s, 0.0, 0.6, 12, 1200.0, 0.2, 0.02);
    Foley::whoosh(s, 0.45, 0.5, 800.0, 300.0, 0.4);
    Foley::thud(s, 0.95, 55.0, 1.2);
    Foley::knock(s, 0.95, 140.0, 0.3, 0.5);
    // The crown hitting the ground: the fast swell breaks the noise into a rustle, and the falling
    // filter dulls it as it dies away.
    s.noise({.color = NoiseColor::Pink, .start = 0.95, .env = Envelope::percussive(0.01, 0.9), .gain = 0.35,
             .filter = {Type::BandPass, 3000.0, 1500.0, 0.8}, .am_rate = 24.0, .am_depth = 0.6});
    Foley::crackle(s, 0.95, 0.6, 30, 3500.0, 0.15, 0.015);
    return c;
}

Clip leaves(uint64_t seed) {
    Clip c = Clip::mono(0.5);
    Synth s(c, seed);
    s.noise({.color = NoiseColor::Pink, .env = {0.01, 0.4, 0.0, 0.0, 0.0}, .gain = 0.5,
             .filter = {Type::BandPass, 3200.0, 2200.0, 0.8}, .am_rate = 28.0, .am_depth = 0.6});
    Foley::crackle(s, 0.0, 0.3, 25, 4000.0, 0.15, 0.01);
    Foley::knock(s, 0.0, 260.0, 0.06, 0.3);
    return c;
}

// Three thuds make a small bounce: the gaps shrink from 0.16 to 0.10 s while the strength drops
// from 0.8 to 0.35 to 0.15.
Clip fruit_fall(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 130.0, 0.8);
    Foley::knock(s, 0.0, 420.0, 0.05, 0.25);
    Foley::thud(s, 0.16, 150.0, 0.35);
    Foley::thud(s, 0.26, 160.0, 0.15);
    return c;
}

Clip sprinkler(uint64_t seed) {
    Clip c = Clip::mono(1.5);
    Synth s(c, seed);
    // Nine swells a second chop the steady hiss into the beat of the spray.
    s.noise({.env = {0.05, 0.2, 0.7, 0.9, 0.3}, .gain = 0.4, .filter = {Type::HighPass, 2500.0},
             .am_rate = 9.0, .am_depth = 0.6});
    Foley::crackle(s, 0.1, 1.2, 60, 5000.0, 0.1, 0.006);
    Foley::tick(s, 0.0, 1500.0, 0.4);
    return c;
}

Clip lamp_switch(uint64_t seed) {
    Clip c = Clip::mono(0.12);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 2800.0, 0.8);
    Foley::knock(s, 0.0, 1300.0, 0.03, 0.3);
    Foley::tick(s, 0.04, 2000.0, 0.4);
    return c;
}

// The motor glides from 40 up to 110 Hz, the pitch of the saw drone in machine_hum, so the start
// leads into the loop. Change the pitch in one and it must change in the other, and in
// machine_stop too.
Clip machine_start(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 2000.0, 0.7);
    Foley::knock(s, 0.0, 600.0, 0.05, 0.4);
    s.tone({.shape = Shape::Saw, .freq = 40.0, .freq_end = 110.0, .start = 0.04, .env = {0.3, 0.4, 0.0, 0.0, 0.0},
            .gain = 0.4, .filter = {Type::LowPass, 500.0, 1200.0, 1.2}});
    return c;
}

// The reverse of machine_start: the pitch begins at the hum's 110 Hz and sinks to 40, while the
// filter closes from 1200 to 300 so the motor seems to run down.
Clip machine_stop(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 1700.0, 0.7);
    Foley::knock(s, 0.0, 520.0, 0.05, 0.4);
    s.tone({.shape = Shape::Saw, .freq = 110.0, .freq_end = 40.0, .start = 0.02, .env = {0.01, 0.6, 0.0, 0.0, 0.0},
            .gain = 0.35, .filter = {Type::LowPass, 1200.0, 300.0, 1.2}});
    return c;
}

Clip machine_hum(uint64_t seed) {
    Clip c = Clip::mono(HUM_LOOP);
    Synth s(c, seed, true);
    s.drone({.shape = Shape::Saw, .freq = 110.0, .gain = 0.3, .filter = {Type::LowPass, 700.0, 0.0, 1.0}});
    s.drone({.freq = 55.0, .gain = 0.35});
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.06, .filter = {Type::BandPass, 1500.0, 0.0, 1.0},
                 .am_rate = 4.0, .am_depth = 0.8});
    // Ticks fall at 0.1, 0.6, 1.1 and 1.6 s. The next pass starts its first at 2.1, so the beat
    // stays even across the join.
    for (int i = 0; i < 4; ++i) Foley::tick(s, 0.5 * i + 0.1, 1800.0, 0.15);
    return c;
}

Clip fire(uint64_t seed) {
    Clip c = Clip::mono(FIRE_LOOP);
    Synth s(c, seed, true);
    s.noise_bed({.color = NoiseColor::Brown, .gain = 0.5, .filter = {Type::LowPass, 600.0}, .am_rate = 1.0,
                 .am_depth = 0.3});
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.04, .filter = {Type::BandPass, 2500.0, 0.0, 0.8}});
    Foley::crackle(s, 0.0, FIRE_LOOP, 70, 2500.0, 0.3, 0.006);
    Foley::crackle(s, 0.0, FIRE_LOOP, 8, 900.0, 0.5, 0.02);
    return c;
}

Clip oven_bell(uint64_t seed) {
    Clip c = Clip::mono(1.8);
    Synth s(c, seed);
    Foley::tune(s, 0.0, "bell", {93}, 0.1, 0.9, 0.5);
    // The same bell 12 semitones higher, an octave, much quieter and shorter, to brighten the
    // strike.
    Foley::tune(s, 0.0, "bell", {93 + 12}, 0.1, 0.2, 0.1);
    return c;
}

// Opening creaks first and knocks at 0.7 s when the lid comes to rest; closing is a rush of air
// with the slam at 0.33, just before the whoosh ends.
Clip hatch(uint64_t seed, bool opening) {
    Clip c = Clip::mono(1.1);
    Synth s(c, seed);
    if (opening) {
        Foley::creak(s, 0.0, 0.7, 42.0, 0.14);
        Foley::knock(s, 0.7, 120.0, 0.3, 0.8);
        Foley::thud(s, 0.7, 60.0, 0.9);
    } else {
        Foley::whoosh(s, 0.0, 0.35, 300.0, 800.0, 0.3);
        Foley::knock(s, 0.33, 110.0, 0.35, 1.0);
        Foley::thud(s, 0.33, 55.0, 1.1);
    }
    Foley::crackle(s, 0.33, 0.5, 18, 2500.0, 0.1, 0.015);
    return c;
}
// A recipe is called with a seed alone, so this wrapper fixes the flag of hatch.
Clip basement_open(uint64_t seed) { return hatch(seed, true); }

// A wooden lid lifted or let down: a short creak of the hinge, then the knock of the lid.
Clip lid(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    Foley::creak(s, 0.0, 0.18, 95.0, 0.12);
    // The knock comes 0.02 s before the creak ends, so the two overlap and sound like one
    // movement.
    Foley::knock(s, 0.16, 340.0, 0.06, 0.6);
    Foley::thud(s, 0.16, 150.0, 0.4);
    Foley::tick(s, 0.18, 2400.0, 0.15);
    return c;
}
Clip basement_close(uint64_t seed) { return hatch(seed, false); }

Clip house_change(uint64_t seed) {
    Clip c = Clip::mono(2.4);
    Synth s(c, seed);
    Foley::whoosh(s, 0.0, 1.2, 300.0, 5000.0, 0.35);
    Foley::tune(s, 0.1, "bell", {72, 76, 79, 84, 88, 91}, 0.12, 0.45, 0.3);
    // Fourteen sparkles at random pitches start between 0.4 and 1.4 s, over the rising bell notes.
    // The draws sit inside braces, which C++ evaluates in written order, so a seed gives the same
    // sparkles whichever compiler builds this.
    for (int i = 0; i < 14; ++i)
        s.tone({.freq = s.uniform(2500.0, 6000.0), .start = 0.4 + s.uniform(0.0, 1.0),
                .env = Envelope::percussive(0.001, 0.2), .gain = 0.05});
    return c;
}

Clip star_drop(uint64_t seed) {
    Clip c = Clip::mono(1.6);
    Synth s(c, seed);
    s.tone({.freq = 2600.0, .freq_end = 700.0, .env = {0.05, 0.75, 0.0, 0.0, 0.0}, .gain = 0.2,
            .vibrato_rate = 14.0, .vibrato_depth = 0.4});
    // Ten glints step down from 4000 to 1750 Hz, the last at 0.63 s, so the trail is complete
    // before the star lands at 0.75.
    for (int i = 0; i < 10; ++i)
        s.tone({.freq = 4000.0 - 250.0 * i, .start = 0.07 * i, .env = Envelope::percussive(0.001, 0.12), .gain = 0.06});
    Foley::thud(s, 0.75, 120.0, 0.5);
    Foley::tune(s, 0.78, "bell", {96}, 0.1, 0.3, 0.2);
    return c;
}

Clip tool_drop(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    // Ringing metal: the decay shrinks as pitch rises, as higher partials die sooner. 820 Hz gets
    // 0.4 s, 1980 about 0.17 and 3130 about 0.10.
    for (double f : {820.0, 1980.0, 3130.0})
        s.tone({.freq = f, .env = Envelope::percussive(0.0005, 0.4 * 820.0 / f), .gain = 0.18});
    Foley::thud(s, 0.0, 140.0, 0.6);
    Foley::knock(s, 0.0, 300.0, 0.08, 0.4);
    // A second, weaker clink 0.12 s later, slightly sharper than the first, reads as a bounce.
    for (double f : {860.0, 2050.0})
        s.tone({.freq = f, .start = 0.12, .env = Envelope::percussive(0.0005, 0.15), .gain = 0.08});
    return c;
}

Clip emote(uint64_t seed) {
    Clip c = Clip::mono(0.3);
    Synth s(c, seed);
    s.tone({.freq = 500.0, .freq_end = 1200.0, .glide = 0.05, .env = Envelope::percussive(0.001, 0.08), .gain = 0.45});
    Foley::tune(s, 0.04, "marimba", {84}, 0.1, 0.4);
    return c;
}

Clip thunder(uint64_t seed) {
    Clip c = Clip::mono(6.0);
    Synth s(c, seed);
    // The crack, then rolls of rumble that come and go as the sound bounces off the sky.
    s.noise({.env = Envelope::percussive(0.002, 0.5), .gain = 0.5, .filter = {Type::LowPass, 5000.0, 800.0, 0.7}});
    s.noise({.color = NoiseColor::Brown, .env = {0.08, 5.0, 0.0, 0.0, 0.0}, .gain = 1.0,
             .filter = {Type::LowPass, 320.0, 90.0, 0.9}});
    // Each roll starts by 2.8 s, rises for at most 0.4 and fades for 1.8, so the latest is over by
    // 5.0 s, inside the 6 s clip.
    for (int i = 0; i < 7; ++i)
        s.noise({.color = NoiseColor::Brown,
                 .start = s.uniform(0.2, 2.8),
                 .env = {s.uniform(0.1, 0.4), 1.8, 0.0, 0.0, 0.0},
                 .gain = s.uniform(0.5, 1.0),
                 .filter = {Type::LowPass, s.uniform(150.0, 400.0), 70.0, 1.2}});
    return c;
}

// Ambience loops. Noise beds are filtered as circles and every scattered event wraps
// round the end, so each loop joins itself seamlessly.

void bird_song(Synth& s, double at, int kind) {
    // Drawn once per song, so every note is a ratio of the same base and the tune keeps its shape
    // at any pitch.
    const double base = s.uniform(2600.0, 4200.0);
    switch (kind) {
    case 0:  // "tee-oo"
        Foley::chirp(s, at, base * 1.2, base, 0.14, 0.25);
        Foley::chirp(s, at + 0.2, base * 0.95, base * 0.75, 0.22, 0.22);
        break;
    case 1:  // a quick trill
        for (int i = 0; i < 7; ++i) Foley::chirp(s, at + 0.05 * i, base * 1.1, base * 1.35, 0.04, 0.16);
        break;
    default:  // a rising question, three times
        for (int i = 0; i < 3; ++i) Foley::chirp(s, at + 0.3 * i, base * 0.7, base * 1.05, 0.12, 0.2);
        break;
    }
}

Clip day(uint64_t seed) {
    Clip c = Clip::mono(DAY_LOOP);
    Synth s(c, seed, true);
    // Swell rates in the ambience loops are written as a whole number over the loop length, here 4
    // swells in 24 s, so the swell ends at the phase where it began. A fraction would make the
    // level jump at the join.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.2, .filter = {Type::LowPass, 700.0}, .am_rate = 4.0 / DAY_LOOP,
                 .am_depth = 0.5});
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.03, .filter = {Type::BandPass, 3500.0, 0.0, 0.7},
                 .am_rate = 6.0 / DAY_LOOP, .am_depth = 0.8});
    // Eleven songs take turns through the three kinds, one in each slot of 24 / 11, about 2.18 s.
    // The random delay stays under 1.2 s, so starts are at least 0.98 s apart and songs keep their
    // order.
    for (int i = 0; i < 11; ++i) bird_song(s, i * DAY_LOOP / 11 + s.uniform(0.0, 1.2), i % 3);
    return c;
}

Clip night(uint64_t seed) {
    Clip c = Clip::mono(NIGHT_LOOP);
    Synth s(c, seed, true);
    s.noise_bed({.color = NoiseColor::Brown, .gain = 0.05, .filter = {Type::LowPass, 400.0},
                 .am_rate = 3.0 / NIGHT_LOOP, .am_depth = 0.4});
    // Three crickets, each with its own pitch and its own pace; their periods divide the loop.
    const double pitches[] = {4300.0, 4750.0, 5200.0};
    const int chirps[] = {40, 32, 27};
    const double gains[] = {0.12, 0.08, 0.05};
    for (int k = 0; k < 3; ++k) {
        // Dividing the loop by a whole count keeps the pace even across the join: 40 chirps come
        // 0.6 s apart, 32 come 0.75 and 27 about 0.89.
        const double period = NIGHT_LOOP / chirps[k];
        // A random start within one period keeps the crickets from chirping together at the loop's
        // start. The last pulses may run past the end and rely on the wrapping.
        const double offset = s.uniform(0.0, period);
        for (int n = 0; n < chirps[k]; ++n)
            for (int pulse = 0; pulse < 3; ++pulse)
                s.tone({.freq = pitches[k], .start = offset + n * period + pulse * 0.033,
                        .env = Envelope::percussive(0.004, 0.028), .gain = gains[k]});
    }
    // A far owl, once a loop.
    for (double at : {9.0, 9.45})
        s.tone({.freq = 390.0, .freq_end = 350.0, .start = at, .env = {0.06, 0.0, 1.0, 0.18, 0.15}, .gain = 0.07});
    return c;
}

Clip rain(uint64_t seed, bool heavy) {
    Clip c = Clip::mono(RAIN_LOOP);
    Synth s(c, seed, true);
    s.noise_bed({.color = NoiseColor::Pink, .gain = heavy ? 0.5 : 0.3, .filter = {Type::BandPass, 2500.0, 0.0, 0.5}});
    // Heavy rain gains more in this low roar, 0.1 to 0.35, than in the hiss above, 0.3 to 0.5, so
    // it sounds deeper as well as louder.
    s.noise_bed({.color = NoiseColor::Brown, .gain = heavy ? 0.35 : 0.1, .filter = {Type::LowPass, 350.0},
                 .am_rate = 2.0 / RAIN_LOOP, .am_depth = 0.3});
    // Spread over 16 s, this is about 138 drops a second for heavy rain and 44 for light.
    const int drops = heavy ? 2200 : 700;
    Foley::crackle(s, 0.0, RAIN_LOOP, drops, 3800.0, heavy ? 0.14 : 0.16, 0.006);
    Foley::bubbles(s, 0.0, RAIN_LOOP, heavy ? 60 : 40, 1200.0, 3000.0, 0.05);
    return c;
}
Clip rain_light(uint64_t seed) { return rain(seed, false); }
Clip rain_heavy(uint64_t seed) { return rain(seed, true); }

Clip beach(uint64_t seed) {
    Clip c = Clip::mono(BEACH_LOOP);
    Synth s(c, seed, true);
    // Waves: each one swells as it breaks and hisses back down the sand; between them a calm
    // wash and, now and then, a gull.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.06, .filter = {Type::LowPass, 900.0}});
    constexpr int WAVES = 5;
    for (int i = 0; i < WAVES; ++i) {
        // Waves are 4 s apart plus up to 1.6 s of delay, so the gaps run from 2.4 to 5.6 s. The
        // last can start at 17.6 and lasts up to 4.9, so its tail wraps to the start of the loop.
        const double at = i * BEACH_LOOP / WAVES + s.uniform(0.0, 1.6);
        const Envelope swell{s.uniform(0.9, 1.5), s.uniform(2.2, 3.4), 0.0, 0.0, 0.0};
        s.noise({.color = NoiseColor::Pink, .start = at, .env = swell, .gain = s.uniform(0.35, 0.6),
                 .filter = {Type::LowPass, 600.0, s.uniform(2500.0, 4000.0), 0.7}});
        // The backwash starts 1.1 s after its wave, around the crest, whose rise takes 0.9 to 1.5
        // s.
        s.noise({.start = at + 1.1, .env = {0.2, 2.2, 0.0, 0.0, 0.0}, .gain = 0.12,
                 .filter = {Type::BandPass, 5000.0, 2500.0, 0.8}});
    }
    // Gull calls sit at fixed times, so BEACH_LOOP must stay longer than the second pair. Each
    // answer is a little lower and quieter than its call.
    for (double at : {3.3, 14.6}) {
        Foley::chirp(s, at, 1900.0, 1300.0, 0.35, 0.08);
        Foley::chirp(s, at + 0.45, 1800.0, 1200.0, 0.3, 0.06);
    }
    return c;
}

Clip wind(uint64_t seed) {
    Clip c = Clip::mono(WIND_LOOP);
    Synth s(c, seed, true);
    // The three layers swell 3, 2 and 5 times a loop, every 8, 12 and 4.8 s. These counts share no
    // common factor, so the gusts combine into a pattern that repeats only once per 24 s.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.4, .filter = {Type::BandPass, 450.0, 0.0, 0.8},
                 .am_rate = 3.0 / WIND_LOOP, .am_depth = 0.75});
    // The narrow band, 6.0 against 0.7 or 0.8 for the other layers, turns noise into a faint
    // whistle.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.08, .filter = {Type::BandPass, 950.0, 0.0, 6.0},
                 .am_rate = 2.0 / WIND_LOOP, .am_depth = 0.9});
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.04, .filter = {Type::BandPass, 3000.0, 0.0, 0.7},
                 .am_rate = 5.0 / WIND_LOOP, .am_depth = 0.8});
    return c;
}

}  // namespace

// Appends to the list without clearing it or looking for duplicates, so a second call on the same
// list would add every sound again.
void WorldSounds::add(std::vector<SoundEntry>& into) {
    const auto effect = [&](const char* player, const char* path, const char* about, double level, auto recipe) {
        into.push_back(SoundEntry::effect(player, std::string("sounds/") + path, about, level, recipe));
    };
    effect("TreeController destroy", "world/tree_fall.wav", "a tree falls", OBJECT_LEVEL + 1.0, tree_fall);
    effect("Impact", "world/leaves.wav", "a bush or tree shaken, fruit knocked loose", OBJECT_LEVEL, leaves);
    effect("fruits_fall", "world/fruit_fall.wav", "fruit or berries land on the ground", OBJECT_LEVEL - 2.0,
           fruit_fall);
    effect("Sprinkler", "world/sprinkler.wav", "a sprinkler waters", OBJECT_LEVEL - 2.0, sprinkler);
    effect("LampSwitch", "world/lamp_switch.wav", "a table lamp switched", OBJECT_LEVEL - 2.0, lamp_switch);
    effect("SwitchOnSound", "world/machine_start.wav", "a machine or the cauldron starts", OBJECT_LEVEL, machine_start);
    effect("SwitchOffSound", "world/machine_stop.wav", "a machine stops", OBJECT_LEVEL, machine_stop);
    effect("oven bell", "world/oven_bell.wav", "something is ready", OBJECT_LEVEL, oven_bell);
    effect("LidSound", "world/lid.wav", "a chest or mailbox lid lifted or let down", OBJECT_LEVEL - 2.0, lid);
    effect("BasementOpen", "world/basement_open.wav", "the basement hatch opens", OBJECT_LEVEL, basement_open);
    effect("BasementClose", "world/basement_close.wav", "the basement hatch closes", OBJECT_LEVEL, basement_close);
    effect("PlayerHouseTransferer", "world/house_change.wav", "the house changes its style", OBJECT_LEVEL,
           house_change);
    effect("StarDrop", "world/star_drop.wav", "a falling star lands", OBJECT_LEVEL, star_drop);
    effect("PickableTool drop", "world/tool_drop.wav", "a tool falls to the ground", OBJECT_LEVEL, tool_drop);
    effect("EmotesController", "world/emote.wav", "an emote bubble appears", OBJECT_LEVEL - 2.0, emote);
    // Looping entries under sounds/world are added directly, since the effect helper above has no
    // way to pass the looping flag.
    into.push_back(SoundEntry::effect("machine loop", "sounds/world/machine_hum.wav",
                                      "a machine at work (making, juicing)", -24.0, machine_hum, true));
    into.push_back(
        SoundEntry::effect("oven fire", "sounds/world/fire.wav", "the oven's fire while it cooks", -24.0, fire, true));
    // Thunder plays once but belongs with the weather, so it goes on the ambience bus with looping
    // off. Its -16 is the highest level given here.
    into.push_back(SoundEntry::effect("Lightning", "sounds/ambience/thunder.wav",
                                      "thunder after a lightning bolt (on \"Indoors\" in the basement)", -16.0, thunder,
                                      false, Bus::Ambience));

    // Sets looping and the ambience bus for every entry it adds, so give it only recipes whose
    // Synth was made with true.
    const auto loop = [&](const char* player, const char* path, const char* about, double level, auto recipe) {
        into.push_back(SoundEntry::effect(player, std::string("sounds/ambience/") + path, about, level, recipe, true,
                                          Bus::Ambience));
    };
    loop("DaytimeStreamPlayer", "day.wav", "a clear day: breeze and birds", AMBIENCE_LEVEL, day);
    loop("NighttimeStreamPlayer", "night.wav", "a clear night: crickets, a far owl", AMBIENCE_LEVEL, night);
    loop("LightRain", "rain_light.wav", "light rain", AMBIENCE_LEVEL + 1.0, rain_light);
    loop("HeavyRain", "rain_heavy.wav", "heavy rain", AMBIENCE_LEVEL + 3.0, rain_heavy);
    loop("LightWind", "wind.wav", "wind (fog days and stormy ones)", AMBIENCE_LEVEL, wind);
    loop("OpeningCutscene beach", "beach.wav", "waves on the beach of the opening story", AMBIENCE_LEVEL, beach);
}

}  // namespace qm::sound
