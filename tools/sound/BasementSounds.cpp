#include "tools/sound/BasementSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {
constexpr double OBJECT_LEVEL = -19.0;

// A rug pulled and rolled: a soft cloth rush that slows, a few dull pats as it rolls over,
// and the bump of the roll at the end.
Clip carpet_roll(uint64_t seed) {
    Clip c = Clip::mono(0.6);
    Synth s(c, seed);
    Foley::whoosh(s, 0.0, 0.45, 1800.0, 500.0, 0.3);
    for (int i = 0; i < 3; ++i) Foley::thud(s, 0.12 + i * 0.11, 140.0 - i * 15.0, 0.18);
    Foley::thud(s, 0.46, 95.0, 0.35);
    return c;
}

// Seeds rattle down a tin chute and patter onto the floor.
Clip machine_drop(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    Foley::crackle(s, 0.0, 0.3, 14, 3200.0, 0.12, 0.01);
    Foley::knock(s, 0.02, 700.0, 0.05, 0.25);
    Foley::crackle(s, 0.3, 0.35, 10, 1800.0, 0.1, 0.015);
    return c;
}
}  // namespace

void BasementSounds::add(std::vector<SoundEntry>& into) {
    into.push_back(SoundEntry::effect("BasementEntrance RollSound", "sounds/world/carpet_roll.wav",
                                      "the carpet over the basement trapdoor rolls back", OBJECT_LEVEL, carpet_roll));
    into.push_back(SoundEntry::effect("MachineBuilder DropSound", "sounds/world/machine_drop.wav",
                                      "the basement machine drops its seeds", OBJECT_LEVEL, machine_drop));
}

}  // namespace qm::sound
