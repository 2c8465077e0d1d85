#pragma once
#include <vector>

#include "tools/sound/Clip.h"

namespace qm::sound {

// A small room: eight damped feedback combs and four allpasses per side (the classic
// arrangement), the right side a little longer than the left for width.
class Reverb {
public:
    // `room` 0..1 sets how long the tail is, `damping` 0..1 how fast its highs die.
    Reverb(double room, double damping);

    // The wet stereo answer to a mono send. A circular run treats the send as one turn of an
    // endless loop: it runs a turn first, so the tail of the end rings into the start.
    Clip process(const std::vector<float>& send, bool circular);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        size_t pos = 0;
    };
    float run(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, float in);

    float feedback_;
    float damping_;
    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
};

}  // namespace qm::sound
