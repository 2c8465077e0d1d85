/*
 * Draws the sounds of the minigames, from eggs and their catcher to enemies and the weapons of an
 * arena, and lists them as sound entries. As a rule a hit is built from a low thud for weight,
 * filtered noise for the material and a scatter of grains for the debris. Growls are saw waves
 * with a vibrato fast enough to be heard as roughness. Recipes start from a seed and a clip of
 * fixed length, so a longer envelope or a later start has to be checked against that length. Add
 * passes the recipes on as functions together with their levels.
 */
#include "tools/sound/MinigameSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

// The common level in decibels, from which the entries below step up or down.
constexpr double GAME_LEVEL = -19.0;


Clip egg_tick(uint64_t seed) {
    Clip c = Clip::mono(0.08);
    Synth s(c, seed);
    // The knock starts at 1350 Hz and settles at 1250 within 10 ms; with a 30 ms decay it is over
    // long before the clip ends.
    Foley::knock(s, 0.0, 1250.0, 0.03, 0.8);
    Foley::tick(s, 0.0, 3000.0, 0.3);
    return c;
}

Clip egg_miss(uint64_t seed) {
    Clip c = Clip::mono(0.5);
    Synth s(c, seed);
    // The shell cracks, then the splat.
    Foley::crackle(s, 0.0, 0.04, 12, 3500.0, 0.4, 0.008);
    // The splat starts at 0.03 s, while the last shell grains are still falling, so the two sounds
    // join. Its filter closes from 2500 to 400 Hz, which turns the hiss into something wet and
    // dull.
    s.noise({.color = NoiseColor::Pink, .start = 0.03, .env = Envelope::percussive(0.005, 0.25), .gain = 0.5,
             .filter = {Type::LowPass, 2500.0, 400.0, 1.0}});
    // A low, falling buzz marks the miss as a mistake and not just a noise.
    s.tone({.shape = Shape::Square, .freq = 160.0, .freq_end = 110.0, .start = 0.05, .env = {0.005, 0.1, 0.5, 0.1, 0.1},
            .gain = 0.12, .filter = {Type::LowPass, 900.0}});
    return c;
}

Clip egg_catch(uint64_t seed) {
    Clip c = Clip::mono(0.3);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 200.0, 0.4);
    // Two notes a fifth apart, keys 84 and 91, rise 50 ms after one another over the soft landing.
    Foley::tune(s, 0.0, "marimba", {84, 91}, 0.05, 0.8, 0.7);
    return c;
}

Clip life_pickup(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    Foley::tune(s, 0.0, "musicbox", {79, 84, 88, 91}, 0.06, 0.8, 0.6);
    // The four musicbox notes start at 0, 0.06, 0.12 and 0.18 s, so the bell at 0.2 s tops the run
    // almost as soon as its last note sounds.
    Foley::tune(s, 0.2, "bell", {96}, 0.1, 0.25, 0.2);
    return c;
}

Clip game_over(uint64_t seed) {
    Clip c = Clip::mono(1.6);
    Synth s(c, seed);
    // Three semitone steps down start at 0, 0.22 and 0.44 s, which puts the next beat at 0.66 s,
    // where the final notes and the low tone below come in. A change of step has to move both.
    Foley::tune(s, 0.0, "marimba", {72, 71, 70}, 0.22, 0.8, 0.4);
    // A step of zero strikes both keys at once, an octave apart. Key 57 is 220 Hz, the pitch the
    // sagging tone starts from.
    Foley::tune(s, 0.66, "marimba", {69, 57}, 0.0, 0.7, 0.3);
    // Starting at 0.66 s and lasting 0.92 s by its envelope, the tone ends at 1.58 s, just inside
    // the clip.
    s.tone({.shape = Shape::Triangle, .freq = 220.0, .freq_end = 180.0, .start = 0.66,
            .env = {0.02, 0.3, 0.5, 0.3, 0.3}, .gain = 0.15, .vibrato_rate = 6.0, .vibrato_depth = 0.3});
    return c;
}

Clip clock_tick(uint64_t seed) {
    Clip c = Clip::mono(0.12);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 2200.0, 0.9);
    Foley::knock(s, 0.0, 1600.0, 0.05, 0.4);
    return c;
}

Clip enemy_attack(uint64_t seed) {
    Clip c = Clip::mono(0.4);
    Synth s(c, seed);
    Foley::whoosh(s, 0.0, 0.2, 900.0, 2400.0, 0.5);
    // At 28 Hz the vibrato is too quick to follow as a wobble and roughens the saw into a growl.
    s.tone({.shape = Shape::Saw, .freq = 95.0, .freq_end = 70.0, .start = 0.05, .env = {0.02, 0.1, 0.5, 0.1, 0.1},
            .gain = 0.35, .vibrato_rate = 28.0, .vibrato_depth = 1.5, .filter = {Type::LowPass, 900.0, 500.0, 1.5}});
    // The blow lands at 0.15 s, while the rush of air is dying away.
    Foley::thud(s, 0.15, 140.0, 0.4);
    return c;
}

Clip enemy_step(uint64_t seed) {
    Clip c = Clip::mono(0.12);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 120.0, 0.6);
    Foley::crackle(s, 0.0, 0.05, 10, 2200.0, 0.2, 0.008);
    return c;
}

Clip enemy_charge(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    // The growl climbs an octave while its filter opens from 600 to 1600 Hz, so it grows brighter
    // as well as higher. It swells for 0.3 s and then falls away.
    s.tone({.shape = Shape::Saw, .freq = 80.0, .freq_end = 160.0, .env = {0.3, 0.3, 0.0, 0.0, 0.0}, .gain = 0.35,
            .vibrato_rate = 22.0, .vibrato_depth = 1.0, .filter = {Type::LowPass, 600.0, 1600.0, 2.0}});
    // The rush starts at the growl's loudest moment, 0.3 s in, and takes over as it fades: first
    // the wind-up, then the charge. It ends at 0.75 s, inside the clip.
    Foley::whoosh(s, 0.3, 0.45, 500.0, 2500.0, 0.4);
    return c;
}

Clip cloud_strike(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    // A small lightning bolt: a crackling zap and a short rumble.
    s.noise({.env = Envelope::percussive(0.001, 0.15), .gain = 0.6, .filter = {Type::HighPass, 2000.0}});
    // The saw plunges from 1800 to 300 Hz in 0.12 s, the zap itself; the noise burst above it is
    // the crack.
    s.tone({.shape = Shape::Saw,
            .freq = 1800.0,
            .freq_end = 300.0,
            .glide = 0.12,
            .env = Envelope::percussive(0.001, 0.2),
            .gain = 0.15,
            .filter = {Type::LowPass, 6000.0}});
    Foley::crackle(s, 0.0, 0.15, 20, 5000.0, 0.3, 0.005);
    // The rumble waits 0.05 s and swells over 20 ms, so it follows the strike instead of blunting
    // it. Its filter sinks from 300 to 100 Hz like thunder rolling off.
    s.noise({.color = NoiseColor::Brown, .start = 0.05, .env = Envelope::percussive(0.02, 0.7), .gain = 0.8,
             .filter = {Type::LowPass, 300.0, 100.0, 1.0}});
    return c;
}

Clip statue_land(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    // Thud starts 1.7 times above its pitch, so this one drops from 85 to 50 Hz. It is the lowest
    // pitch given to a thud here and the only gain above one, for sheer weight.
    Foley::thud(s, 0.0, 50.0, 1.2);
    s.noise({.color = NoiseColor::Brown, .env = Envelope::percussive(0.002, 0.4), .gain = 0.8,
             .filter = {Type::LowPass, 600.0, 150.0, 0.9}});
    Foley::crackle(s, 0.0, 0.3, 25, 1800.0, 0.25, 0.02);
    return c;
}

Clip mushroom_spawn(uint64_t seed) {
    Clip c = Clip::mono(0.5);
    Synth s(c, seed);
    s.noise({.color = NoiseColor::Pink, .env = {0.02, 0.3, 0.0, 0.0, 0.0}, .gain = 0.4,
             .filter = {Type::BandPass, 800.0, 2500.0, 1.0}});
    // The quick rise to 600 Hz in 0.1 s is the sprout popping up; the bubbles after it start
    // between 0.05 and 0.35 s.
    s.tone({.freq = 250.0, .freq_end = 600.0, .glide = 0.1, .env = Envelope::percussive(0.005, 0.2), .gain = 0.4});
    Foley::bubbles(s, 0.05, 0.3, 8, 600.0, 1500.0, 0.15);
    return c;
}

Clip shard_drop(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    for (double f : {2637.0, 3951.0, 5274.0, 7040.0})
        s.tone({.freq = f, .env = Envelope::percussive(0.0005, 0.5 * 2637.0 / f), .gain = 0.15});
    s.noise({.env = Envelope::percussive(0.0005, 0.04), .gain = 0.5, .filter = {Type::HighPass, 3000.0}});
    Foley::thud(s, 0.0, 130.0, 0.5);
    Foley::crackle(s, 0.01, 0.2, 14, 6000.0, 0.12, 0.01);
    return c;
}

Clip weapon_spawn(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    // The vibrato of 18 Hz on a rising tone gives a shimmer, which sets it apart from a plain
    // popup sweep.
    s.tone({.freq = 500.0, .freq_end = 1500.0, .glide = 0.12, .env = Envelope::percussive(0.005, 0.3), .gain = 0.35,
            .vibrato_rate = 18.0, .vibrato_depth = 0.5});
    Foley::whoosh(s, 0.0, 0.3, 1000.0, 5000.0, 0.25);
    return c;
}

Clip bush_burst(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    // The amplitude wobble at 30 Hz breaks the noise into a rustle of leaves, and the falling band
    // lets it settle.
    s.noise({.color = NoiseColor::Pink, .env = {0.005, 0.5, 0.0, 0.0, 0.0}, .gain = 0.6,
             .filter = {Type::BandPass, 2500.0, 1200.0, 0.7}, .am_rate = 30.0, .am_depth = 0.6});
    // Forty-five grains over 0.4 s are the twigs; with that many, single ones are no longer heard
    // apart.
    Foley::crackle(s, 0.0, 0.4, 45, 3000.0, 0.25, 0.012);
    Foley::thud(s, 0.0, 110.0, 0.6);
    return c;
}

}  // namespace

// Appends its entries after those already in the list. Each recipe is named, not called, so it
// must keep the form of one seed in and one clip out.
void MinigameSounds::add(std::vector<SoundEntry>& into) {
    into.push_back(SoundEntry::effect("EggLeft/EggRight Tick1", "sounds/minigames/egg_tick.wav",
                                      "an egg rolls down its rail", GAME_LEVEL - 3.0, egg_tick));
    into.push_back(SoundEntry::effect("Tick2", "sounds/minigames/egg_miss.wav", "an egg is missed and breaks",
                                      GAME_LEVEL, egg_miss));
    into.push_back(
        SoundEntry::effect("Pickup", "sounds/minigames/egg_catch.wav", "an egg is caught", GAME_LEVEL, egg_catch));
    into.push_back(
        SoundEntry::effect("LifePickup", "sounds/minigames/life_pickup.wav", "an extra life", GAME_LEVEL, life_pickup));
    into.push_back(SoundEntry::effect("GameOver", "sounds/minigames/game_over.wav", "the egg catcher is over",
                                      GAME_LEVEL + 1.0, game_over));
    into.push_back(SoundEntry::effect("Tick", "sounds/minigames/clock_tick.wav", "the last seconds of a wave",
                                      GAME_LEVEL, clock_tick));
    into.push_back(SoundEntry::effect("enemy attack", "sounds/minigames/enemy_attack.wav", "an enemy strikes",
                                      GAME_LEVEL, enemy_attack));
    // Six decibels below the rest, because steps repeat and should stay under the attacks.
    into.push_back(SoundEntry::effect("enemy walk", "sounds/minigames/enemy_step.wav", "an enemy's step",
                                      GAME_LEVEL - 6.0, enemy_step));
    into.push_back(SoundEntry::effect("enemy charge", "sounds/minigames/enemy_charge.wav",
                                      "an enemy winds up and charges", GAME_LEVEL, enemy_charge));
    into.push_back(SoundEntry::effect("AngryCloudSingle", "sounds/minigames/cloud_strike.wav",
                                      "the cloud weapon strikes", GAME_LEVEL, cloud_strike));
    into.push_back(SoundEntry::effect("statue", "sounds/minigames/statue_land.wav", "the statue weapon lands",
                                      GAME_LEVEL, statue_land));
    into.push_back(SoundEntry::effect("mushroom", "sounds/minigames/mushroom_spawn.wav", "the mushroom weapon sprouts",
                                      GAME_LEVEL, mushroom_spawn));
    into.push_back(SoundEntry::effect("StarfireShard", "sounds/minigames/shard_drop.wav", "a falling shard hits",
                                      GAME_LEVEL, shard_drop));
    into.push_back(SoundEntry::effect("weapon", "sounds/minigames/weapon_spawn.wav", "a weapon appears",
                                      GAME_LEVEL - 2.0, weapon_spawn));
    into.push_back(SoundEntry::effect("Bush destroy", "sounds/minigames/bush_burst.wav",
                                      "a berry bush of the arena bursts", GAME_LEVEL, bush_burst));
}

}  // namespace qm::sound
