#pragma once
#include "tools/sound/Clip.h"
#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// The last touches every file gets before it is written: no rumble below hearing and no
// offset from zero, clean ends for one-shots, and its level.
class Mastering {
public:
    static constexpr double ONE_SHOT_PEAK_DB = -1.0;
    static constexpr double LOOP_PEAK_DB = -2.0;

    static void finish(Clip& clip, const SoundEntry& entry);
    // How loud a finished clip is by the measure its level is given in (dB).
    static double level_of(const Clip& clip, const SoundEntry& entry);
};

}  // namespace qm::sound
