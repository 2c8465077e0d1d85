/*
 * Builds the sound effects of tools, doors, footsteps, the player and fishing, and lists them for
 * the sound tool. Each function makes a mono clip of fixed length, layers Foley and Synth parts
 * into it and returns it, with the seed it is given passed to the Synth. ActionSounds::add pairs
 * each function with a name, an output path, a description and a level.
 */
#include "tools/sound/ActionSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

// The base for the actions; add() shifts single sounds from it. The footsteps have their own
// constant, so changing this one leaves them alone.
constexpr double ACTION_LEVEL = -18.0;
// Every ground's steps are made equally loud; the footsteps node sets their volumes.
constexpr double STEP_LEVEL = -18.0;


// Two overlapping whooshes: a strong one rising from 450 to 2600 and a faint one falling from 900
// to 400, which gives the swing some body. Both fit within the 0.32 of the clip.
Clip swoosh(uint64_t seed) {
    Clip c = Clip::mono(0.32);
    Synth s(c, seed);
    Foley::whoosh(s, 0.0, 0.26, 450.0, 2600.0, 0.8);
    Foley::whoosh(s, 0.04, 0.2, 900.0, 400.0, 0.3);
    return c;
}

Clip axe_hit(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    // The blade's bite (a bright, short crack), the trunk's thock, and splinters.
    Foley::knock(s, 0.0, 210.0, 0.22, 0.9);
    // A shorter and higher knock on top of the low one, so the blow has an edge as well as a body.
    Foley::knock(s, 0.0, 640.0, 0.07, 0.5);
    s.noise({.env = Envelope::percussive(0.0005, 0.07), .gain = 0.9, .filter = {Type::BandPass, 1600.0, 900.0, 1.2}});
    Foley::crackle(s, 0.01, 0.1, 10, 2800.0, 0.2, 0.01);
    return c;
}

// Higher and shorter knocks than in axe_hit (390 and 870 against 210 and 640) and fewer splinters
// make thin boards sound lighter than a trunk.
Clip axe_hit_fence(uint64_t seed) {
    Clip c = Clip::mono(0.3);
    Synth s(c, seed);
    Foley::knock(s, 0.0, 390.0, 0.12, 0.9);
    Foley::knock(s, 0.0, 870.0, 0.05, 0.35);
    Foley::crackle(s, 0.005, 0.05, 4, 3000.0, 0.1, 0.008);
    return c;
}

Clip stone_hit(uint64_t seed) {
    Clip c = Clip::mono(0.4);
    Synth s(c, seed);
    // The ring of the stone. The decay shrinks as the pitch rises, so high partials die first:
    // 0.18 at 2350, about 0.11 at 3720 and 0.08 at 5150.
    for (double f : {2350.0, 3720.0, 5150.0})
        s.tone({.freq = f, .env = Envelope::percussive(0.0003, 0.18 * 2350.0 / f), .gain = 0.22});
    s.noise({.env = Envelope::percussive(0.0003, 0.04), .gain = 0.5, .filter = {Type::HighPass, 1800.0}});
    Foley::thud(s, 0.0, 160.0, 0.35);
    Foley::crackle(s, 0.01, 0.12, 5, 3500.0, 0.12, 0.01);
    return c;
}

// A deep thud, a darkening noise and two showers of debris, with twice the length of stone_hit, so
// that breaking is clearly told from a mere strike.
Clip stone_crush(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 70.0, 1.0);
    s.noise({.color = NoiseColor::Pink, .env = Envelope::percussive(0.002, 0.4), .gain = 0.6,
             .filter = {Type::LowPass, 3500.0, 500.0, 0.8}});
    Foley::crackle(s, 0.0, 0.5, 40, 2200.0, 0.35, 0.025);
    // The second shower starts later, is lower and has fewer grains: the larger pieces settling
    // after the break.
    Foley::crackle(s, 0.15, 0.45, 15, 900.0, 0.25, 0.04);
    return c;
}

// Earth doesn't ring, so there is no tone or knock here, just a low thud, a dull noise and loose
// grains.
Clip ground_hit(uint64_t seed) {
    Clip c = Clip::mono(0.32);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 95.0, 0.9);
    s.noise({.color = NoiseColor::Pink, .env = Envelope::percussive(0.002, 0.16), .gain = 0.45,
             .filter = {Type::BandPass, 1200.0, 600.0, 0.9}});
    Foley::crackle(s, 0.01, 0.15, 18, 1800.0, 0.18, 0.012);
    return c;
}

Clip water(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    // The amplitude modulation makes the stream waver; without it the noise would sound like a
    // steady hiss.
    s.noise({.color = NoiseColor::Pink, .env = {0.06, 0.1, 0.8, 0.45, 0.2}, .gain = 0.35,
             .filter = {Type::BandPass, 1500.0, 1100.0, 0.7}, .am_rate = 11.0, .am_depth = 0.35});
    Foley::bubbles(s, 0.05, 0.7, 22, 700.0, 2200.0, 0.12);
    Foley::crackle(s, 0.1, 0.6, 25, 4500.0, 0.08, 0.008);
    return c;
}

// Noise and tone both climb (400 to 2200 and 200 to 700), as the pitch of a vessel does while it
// fills. That rise sets the refill apart from water(), whose noise sinks a little.
Clip suck(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    s.noise({.color = NoiseColor::Pink, .env = {0.25, 0.35, 0.0, 0.0, 0.0}, .gain = 0.5,
             .filter = {Type::BandPass, 400.0, 2200.0, 1.5}});
    Foley::bubbles(s, 0.1, 0.45, 14, 400.0, 1200.0, 0.18);
    s.tone({.freq = 200.0, .freq_end = 700.0, .start = 0.05, .env = Envelope::percussive(0.2, 0.3), .gain = 0.12});
    return c;
}

Clip drop(uint64_t seed) {
    Clip c = Clip::mono(0.35);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 150.0, 0.8);
    Foley::knock(s, 0.0, 520.0, 0.06, 0.35);
    // The small bounce after the fall: later, slightly higher and much weaker than the first thud.
    Foley::thud(s, 0.13, 170.0, 0.3);
    return c;
}

// Knock and thud start together so that they are heard as one firm contact, with no bounce as in
// drop().
Clip place(uint64_t seed) {
    Clip c = Clip::mono(0.3);
    Synth s(c, seed);
    Foley::knock(s, 0.0, 240.0, 0.14, 0.9);
    Foley::thud(s, 0.0, 110.0, 0.5);
    Foley::crackle(s, 0.0, 0.04, 4, 2500.0, 0.08, 0.01);
    return c;
}

Clip plant(uint64_t seed) {
    Clip c = Clip::mono(0.4);
    Synth s(c, seed);
    Foley::thud(s, 0.0, 110.0, 0.6);
    Foley::crackle(s, 0.0, 0.12, 14, 1500.0, 0.2, 0.012);
    // A second, softer thud, like the soil being pressed down after the seed has gone in.
    Foley::thud(s, 0.14, 125.0, 0.45);
    // A single quiet marimba note, 84 + 7 = 91, begins just before the second thud and marks the
    // planting as done.
    Foley::tune(s, 0.12, "marimba", {84 + 7}, 0.1, 0.12, 0.2);
    return c;
}

// Both directions begin with the same latch click, so they are heard as the same door. Opening
// gets the longer clip because the creak needs the room.
Clip door(uint64_t seed, bool opening) {
    Clip c = Clip::mono(opening ? 0.75 : 0.45);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 1700.0, 0.5);
    Foley::knock(s, 0.01, 1100.0, 0.03, 0.3);
    if (opening) {
        Foley::creak(s, 0.06, 0.55, 70.0, 0.09);
    } else {
        // The air of the moving door lasts until 0.18, exactly when the knock and the thud of the
        // slam begin. Move these times together.
        Foley::whoosh(s, 0.0, 0.18, 300.0, 900.0, 0.2);
        Foley::knock(s, 0.18, 160.0, 0.2, 1.0);
        Foley::thud(s, 0.18, 90.0, 0.6);
        // The latch catching, shortly after the door has hit its frame.
        Foley::tick(s, 0.22, 2100.0, 0.4);
    }
    return c;
}
// add() needs functions that take just a seed, so these two wrappers fix the direction.
Clip door_open(uint64_t seed) { return door(seed, true); }
Clip door_close(uint64_t seed) { return door(seed, false); }

// Footsteps: one step, with the pitch varied by the footsteps node on every play.
Clip step_grass(uint64_t seed) {
    Clip c = Clip::mono(0.2);
    Synth s(c, seed);
    // The noise swells over 0.015, slower than on the other grounds, which gives the step a soft
    // brush instead of a hit.
    s.noise({.color = NoiseColor::Pink, .env = Envelope::percussive(0.015, 0.15), .gain = 0.6,
             .filter = {Type::BandPass, 2600.0, 1600.0, 0.6}});
    Foley::crackle(s, 0.0, 0.08, 12, 5000.0, 0.12, 0.008);
    Foley::thud(s, 0.0, 80.0, 0.15);
    return c;
}

Clip step_dirt(uint64_t seed) {
    Clip c = Clip::mono(0.2);
    Synth s(c, seed);
    // Forty dense grains carry this step, against twelve in step_grass; the noise beneath only
    // fills the gaps.
    Foley::crackle(s, 0.0, 0.07, 40, 2600.0, 0.3, 0.01);
    s.noise({.color = NoiseColor::Pink, .env = Envelope::percussive(0.004, 0.1), .gain = 0.4,
             .filter = {Type::BandPass, 1800.0, 900.0, 0.7}});
    Foley::thud(s, 0.0, 90.0, 0.3);
    return c;
}

// Built from knocks and a thud with no noise at all, so the step sounds hollow, like boards.
Clip step_wood(uint64_t seed) {
    Clip c = Clip::mono(0.22);
    Synth s(c, seed);
    Foley::knock(s, 0.0, 190.0, 0.12, 0.9);
    Foley::knock(s, 0.0, 460.0, 0.05, 0.3);
    Foley::thud(s, 0.0, 100.0, 0.3);
    return c;
}

// The shortest step, with the sharpest onset (0.0008) and a bright tick: a hard sole on a hard
// ground.
Clip step_stone(uint64_t seed) {
    Clip c = Clip::mono(0.16);
    Synth s(c, seed);
    s.noise({.env = Envelope::percussive(0.0008, 0.05), .gain = 0.5, .filter = {Type::BandPass, 3200.0, 0.0, 1.0}});
    Foley::tick(s, 0.0, 2900.0, 0.4);
    Foley::crackle(s, 0.005, 0.05, 6, 4500.0, 0.12, 0.006);
    Foley::thud(s, 0.0, 120.0, 0.25);
    return c;
}

// The whoosh falls from 1800 to 500, the reverse of the main one in swoosh(), and the low brown
// noise and grains add the push of the feet.
Clip dash(uint64_t seed) {
    Clip c = Clip::mono(0.4);
    Synth s(c, seed);
    Foley::whoosh(s, 0.0, 0.3, 1800.0, 500.0, 0.6);
    s.noise({.color = NoiseColor::Brown, .env = Envelope::percussive(0.01, 0.2), .gain = 0.6,
             .filter = {Type::LowPass, 900.0}});
    Foley::crackle(s, 0.0, 0.12, 16, 2000.0, 0.15, 0.01);
    return c;
}

Clip crafting(uint64_t seed) {
    Clip c = Clip::mono(1.3);
    Synth s(c, seed);
    // Three hammer taps on wood, then a rustle of the finished thing being turned over.
    for (int i = 0; i < 3; ++i) {
        // Each tap is a little higher than the last (330, 345, 360), so the three don't sound like
        // one sample repeated.
        Foley::knock(s, 0.25 * i, 330.0 + 15.0 * i, 0.1, 0.8);
        Foley::tick(s, 0.25 * i, 3100.0, 0.3);
    }
    // Starts at 0.8, after the last tap at 0.5 has died away. The fast modulation breaks the noise
    // up into a rustle.
    s.noise({.color = NoiseColor::Pink, .start = 0.8, .env = {0.1, 0.35, 0.0, 0.0, 0.0}, .gain = 0.25,
             .filter = {Type::BandPass, 2500.0, 0.0, 0.8}, .am_rate = 20.0, .am_depth = 0.6});
    return c;
}

Clip eating(uint64_t seed) {
    Clip c = Clip::mono(0.8);
    Synth s(c, seed);
    // Three bites at 0, 0.22 and 0.44, each a crunch over a soft thud.
    for (int i = 0; i < 3; ++i) {
        Foley::crackle(s, 0.22 * i, 0.08, 22, 1800.0, 0.3, 0.012);
        Foley::thud(s, 0.22 * i, 120.0, 0.3);
    }
    return c;
}

Clip unwrap(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    // Paper: the band moves up from 1800 to 4500 while strong, fast modulation chops the noise
    // into crinkles.
    s.noise({.color = NoiseColor::Pink, .env = {0.05, 0.4, 0.0, 0.0, 0.0}, .gain = 0.5,
             .filter = {Type::BandPass, 1800.0, 4500.0, 0.8}, .am_rate = 30.0, .am_depth = 0.7});
    Foley::crackle(s, 0.0, 0.4, 30, 3500.0, 0.15, 0.01);
    // Two music box notes come in while the paper still rustles, as the small reward for opening.
    Foley::tune(s, 0.3, "musicbox", {84, 88}, 0.08, 0.25);
    return c;
}

// The same switch click opens both sounds; what follows tells them apart. Lighting rises from 600
// to 1400 and going out falls from 1400 to 500.
Clip lantern(uint64_t seed, bool on) {
    Clip c = Clip::mono(0.5);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 2400.0, 0.8);
    Foley::knock(s, 0.0, 700.0, 0.04, 0.3);
    if (on) s.noise({.color = NoiseColor::Pink, .start = 0.03, .env = {0.03, 0.35, 0.0, 0.0, 0.0}, .gain = 0.35,
                     .filter = {Type::BandPass, 600.0, 1400.0, 0.8}});
    else Foley::whoosh(s, 0.02, 0.22, 1400.0, 500.0, 0.3);
    return c;
}
Clip lantern_on(uint64_t seed) { return lantern(seed, true); }
Clip lantern_off(uint64_t seed) { return lantern(seed, false); }

// Four square notes alternate between 1320 and 990, one every 0.1. The times of each envelope add
// up to 0.093, so a note ends before the next begins. The sound is over well before 0.9, and the
// silence left is the pause between rings when the clip is repeated.
Clip walkie_ring(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    for (int i = 0; i < 4; ++i)
        s.tone({.shape = Shape::Square, .freq = i % 2 == 0 ? 1320.0 : 990.0, .start = 0.1 * i,
                .env = {0.003, 0.0, 1.0, 0.08, 0.01}, .gain = 0.2, .filter = {Type::BandPass, 1400.0, 0.0, 1.0}});
    // A faint hiss under the notes for the feel of a radio channel; it lasts slightly longer than
    // they do.
    s.noise({.env = {0.005, 0.0, 1.0, 0.4, 0.02}, .gain = 0.03, .filter = {Type::BandPass, 2500.0, 0.0, 1.0}});
    return c;
}

Clip camera_snapshot(uint64_t seed) {
    Clip c = Clip::mono(0.35);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 3200.0, 0.9);
    s.noise({.env = Envelope::percussive(0.001, 0.05), .gain = 0.4, .filter = {Type::BandPass, 2500.0, 0.0, 1.0}});
    // The second click of the shutter, lower than the first. The knock shares its time of 0.09, so
    // both are heard as one movement.
    Foley::tick(s, 0.09, 2500.0, 0.8);
    Foley::knock(s, 0.09, 800.0, 0.04, 0.3);
    Foley::whoosh(s, 0.1, 0.2, 3000.0, 1200.0, 0.12);
    return c;
}

Clip fishing_cast(uint64_t seed) {
    Clip c = Clip::mono(0.55);
    Synth s(c, seed);
    // The rod's swing. The reel's ticks set in at 0.12, while this whoosh is still sounding.
    Foley::whoosh(s, 0.0, 0.22, 600.0, 3500.0, 0.6);
    // The line running off the reel: a fast, fading rattle.
    for (int i = 0; i < 14; ++i) Foley::tick(s, 0.12 + 0.025 * i, 3600.0, 0.35 * (1.0 - i / 16.0));
    return c;
}

Clip bobber_splash(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    // Louder than the splashes in fish_fight() and reel(), since here the splash is the whole
    // sound and not a detail.
    Foley::splash(s, 0.0, 0.25, 0.9);
    return c;
}

Clip fish_bite(uint64_t seed) {
    Clip c = Clip::mono(0.2);
    Synth s(c, seed);
    // A quick upward blip that reaches its top pitch after 0.03, short enough to be heard as a
    // nibble and not as a note.
    s.tone({.freq = 700.0, .freq_end = 1300.0, .glide = 0.03, .env = Envelope::percussive(0.001, 0.06), .gain = 0.5});
    Foley::bubbles(s, 0.0, 0.08, 3, 900.0, 1800.0, 0.2);
    return c;
}

Clip fish_fight(uint64_t seed) {
    // A loop of thrashing water while a fish fights on the line.
    Clip c = Clip::mono(2.0);
    // The `true` belongs to the looping, as does the one that ends this sound's entry in add(); no
    // other clip here passes it. Keep the two together.
    Synth s(c, seed, true);
    // An even bed beneath the splashes, so no silence is heard between them or at the seam. Its
    // modulation of 6.0 over a length of 2.0 makes 12 whole swells.
    s.noise_bed({.color = NoiseColor::Pink, .gain = 0.12, .filter = {Type::BandPass, 1400.0, 0.0, 0.7},
                 .am_rate = 6.0, .am_depth = 0.7});
    // One splash in each slot of 0.2, shifted by up to 0.08. The thrashing sounds irregular, yet
    // no part of the loop is left empty; the last splash starts between 1.8 and 1.88.
    for (int i = 0; i < 10; ++i) {
        // Drawn one by one: the order of a call's arguments is the compiler's choice.
        const double at = 0.2 * i + s.uniform(0.0, 0.08);
        const double size = s.uniform(0.05, 0.3);
        Foley::splash(s, at, size, 0.5);
    }
    return c;
}

Clip reel(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    // 22 clicks, 0.035 apart, end at 0.735 and leave room in the clip for the last one to fade.
    // The pitch steps through 2700, 2900 and 3100 so that the ratchet doesn't drone.
    for (int i = 0; i < 22; ++i) {
        Foley::tick(s, 0.035 * i, 2700.0 + 200.0 * (i % 3), 0.4);
        Foley::knock(s, 0.035 * i, 900.0, 0.015, 0.15);
    }
    // A small splash near the start, for the line being pulled through the water.
    Foley::splash(s, 0.1, 0.15, 0.35);
    return c;
}

}  // namespace

// Appends to `into` and leaves what it already holds. An entry stores the function, not a finished
// clip, so a sound is changed in its function above and its loudness by the level here.
void ActionSounds::add(std::vector<SoundEntry>& into) {
    into.push_back(
        SoundEntry::effect("swoosh", "sounds/actions/swoosh.wav", "the axe or pickaxe swung", ACTION_LEVEL, swoosh));
    into.push_back(SoundEntry::effect("axe_hit", "sounds/actions/axe_hit.wav",
                                      "the axe strikes a tree, bamboo or cactus", ACTION_LEVEL, axe_hit));
    into.push_back(SoundEntry::effect("axe_hit_fence", "sounds/actions/axe_hit_fence.wav",
                                      "the axe strikes a fence or a construction", ACTION_LEVEL, axe_hit_fence));
    into.push_back(SoundEntry::effect("stone_hit", "sounds/actions/stone_hit.wav", "the pickaxe strikes a stone",
                                      ACTION_LEVEL, stone_hit));
    // The one action set above the base level, at -17, so a breaking stone stands out from the
    // strikes before it.
    into.push_back(SoundEntry::effect("stone_crush", "sounds/actions/stone_crush.wav", "a stone breaks",
                                      ACTION_LEVEL + 1.0, stone_crush));
    into.push_back(SoundEntry::effect("ground_hit", "sounds/actions/ground_hit.wav", "the hoe strikes the ground",
                                      ACTION_LEVEL, ground_hit));
    // Sounds that are long or often heard sit below the base: -20 here, and down to -22 for the
    // fish's bite.
    into.push_back(
        SoundEntry::effect("water", "sounds/actions/water.wav", "the watering can pours", ACTION_LEVEL - 2.0, water));
    into.push_back(SoundEntry::effect("suck", "sounds/actions/suck.wav", "the watering can is refilled",
                                      ACTION_LEVEL - 2.0, suck));
    into.push_back(SoundEntry::effect("drop", "sounds/actions/drop.wav", "an item falls out of something",
                                      ACTION_LEVEL - 2.0, drop));
    into.push_back(SoundEntry::effect("place", "sounds/actions/place.wav",
                                      "a construction placed or turned, a part fitted", ACTION_LEVEL, place));
    into.push_back(SoundEntry::effect("plant", "sounds/actions/plant.wav", "a seed or seedling planted",
                                      ACTION_LEVEL - 2.0, plant));
    into.push_back(
        SoundEntry::effect("door_open", "sounds/actions/door_open.wav", "a door opens", ACTION_LEVEL - 2.0, door_open));
    into.push_back(SoundEntry::effect("door_close", "sounds/actions/door_close.wav", "a door closes",
                                      ACTION_LEVEL - 2.0, door_close));

    // All four share STEP_LEVEL with no offsets. An offset here would upset the balance that the
    // footsteps node expects.
    into.push_back(SoundEntry::effect("FootstepsSound grass", "sounds/footsteps/grass.wav", "a step on grass",
                                      STEP_LEVEL, step_grass));
    into.push_back(SoundEntry::effect("FootstepsSound dirt", "sounds/footsteps/dirt.wav", "a step on sand or soil",
                                      STEP_LEVEL, step_dirt));
    into.push_back(SoundEntry::effect("FootstepsSound wood", "sounds/footsteps/wood.wav",
                                      "a step on boards, a bridge, the boat", STEP_LEVEL, step_wood));
    into.push_back(SoundEntry::effect("FootstepsSound stone", "sounds/footsteps/stone.wav", "a step on stone",
                                      STEP_LEVEL, step_stone));

    into.push_back(SoundEntry::effect("DashSound", "sounds/player/dash.wav", "the player starts to run",
                                      ACTION_LEVEL - 3.0, dash));
    into.push_back(SoundEntry::effect("CraftingSound", "sounds/player/crafting.wav", "the player crafts something",
                                      ACTION_LEVEL, crafting));
    into.push_back(
        SoundEntry::effect("EatingSound", "sounds/player/eating.wav", "the player eats", ACTION_LEVEL, eating));
    // Made by unwrap(), although both the entry and its file are called "open".
    into.push_back(SoundEntry::effect("OpenSound", "sounds/player/open.wav", "a package or expansion unwrapped",
                                      ACTION_LEVEL, unwrap));
    into.push_back(SoundEntry::effect("SwitchOnSound", "sounds/player/lantern_on.wav", "the lantern lights",
                                      ACTION_LEVEL - 3.0, lantern_on));
    into.push_back(SoundEntry::effect("SwitchOffSound", "sounds/player/lantern_off.wav", "the lantern goes out",
                                      ACTION_LEVEL - 3.0, lantern_off));
    into.push_back(SoundEntry::effect("WalkieTalkie", "sounds/player/walkie_ring.wav",
                                      "the walkie-talkie rings (played again and again)", ACTION_LEVEL - 2.0,
                                      walkie_ring));
    into.push_back(SoundEntry::effect("CameraSnapshotSound", "sounds/player/camera_snapshot.wav",
                                      "a screenshot is taken", ACTION_LEVEL, camera_snapshot));
    // Despite its name this entry is the cast of the rod; the bobber's landing is "FishingRod
    // splash" below.
    into.push_back(SoundEntry::effect("BobberSound", "sounds/player/fishing_cast.wav", "the rod is cast",
                                      ACTION_LEVEL - 2.0, fishing_cast));
    into.push_back(SoundEntry::effect("FishingRod splash", "sounds/player/bobber_splash.wav",
                                      "the bobber lands in the water", ACTION_LEVEL - 2.0, bobber_splash));
    into.push_back(SoundEntry::effect("BiteSound", "sounds/player/fish_bite.wav", "a fish nibbles the bait",
                                      ACTION_LEVEL - 4.0, fish_bite));
    // The level is written out and not derived from ACTION_LEVEL, so it stays at -24 when the base
    // changes. It is the quietest entry, as it plays on for the whole fight.
    into.push_back(SoundEntry::effect("FightingSound", "sounds/player/fish_fight.wav", "a fish fights on the line",
                                      -24.0, fish_fight, true));
    into.push_back(SoundEntry::effect("FishingRod pull", "sounds/player/reel.wav", "the line is reeled in",
                                      ACTION_LEVEL - 2.0, reel));
}

}  // namespace qm::sound
