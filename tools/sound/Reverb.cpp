/*
 * Turns a mono send into a stereo tail. Each side runs the same scaled input through its combs,
 * which are summed, and then through its allpasses in series. The delay lines live in the object
 * and carry over between process calls, so a fresh Reverb starts from silence.
 */
#include "tools/sound/Reverb.h"

namespace qm::sound {

namespace {
constexpr size_t COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t ALLPASS_LENGTHS[] = {556, 441, 341, 225};
constexpr size_t STEREO_SPREAD = 23;
// Twice the classic input level: the room answers a little under the level of its send.
constexpr float INPUT_GAIN = 0.03f;
constexpr float ALLPASS_FEEDBACK = 0.5f;
}  // namespace

// Room 0..1 gives a feedback of 0.7 to 0.98, below 1 so that the echoes die away.
Reverb::Reverb(double room, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * room)), damping_(static_cast<float>(0.4 * damping)) {
    for (int side = 0; side < 2; ++side) {
        for (size_t length : COMB_LENGTHS) combs_[side].push_back({std::vector<float>(length + side * STEREO_SPREAD)});
        for (size_t length : ALLPASS_LENGTHS)
            allpasses_[side].push_back({std::vector<float>(length + side * STEREO_SPREAD)});
    }
}

float Reverb::run(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, float in) {
    float out = 0.0f;
    for (Comb& c : combs) {
        const float y = c.line[c.pos];
        // A one-pole low-pass inside the loop, so highs fade further on each pass round.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : allpasses) {
        const float delayed = a.line[a.pos];
        // The line must take the incoming value before the next statement replaces it.
        a.line[a.pos] = out + delayed * ALLPASS_FEEDBACK;
        out = delayed - out;
        if (++a.pos == a.line.size()) a.pos = 0;
    }
    return out;
}

Clip Reverb::process(const std::vector<float>& send, bool circular) {
    Clip out(2, send.size());
    // Turn 0 only charges the lines and its output is dropped; a plain run begins at turn 1.
    for (int turn = circular ? 0 : 1; turn < 2; ++turn) {
        for (size_t i = 0; i < send.size(); ++i) {
            const float in = send[i] * INPUT_GAIN;
            const float left = run(combs_[0], allpasses_[0], in);
            const float right = run(combs_[1], allpasses_[1], in);
            if (turn == 1) {
                out.at(i, 0) = left;
                out.at(i, 1) = right;
            }
        }
    }
    return out;
}

}  // namespace qm::sound
