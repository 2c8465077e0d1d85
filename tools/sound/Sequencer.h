#pragma once
#include "tools/sound/Clip.h"
#include "tools/sound/Score.h"

namespace qm::sound {

// Plays a score into a stereo clip: every event through its instrument, panned and
// levelled, with the room's reverb behind. A loop is rendered as a circle: tails of the last
// notes and of the reverb ring on into the first bars, so the end joins the start without
// a seam.
class Sequencer {
public:
    static Clip render(const Score& score);
    // When an event starts, in seconds, after the swing of its off-beat eighth.
    static double start_of(const Score& score, const ScoreEvent& event);
};

}  // namespace qm::sound
