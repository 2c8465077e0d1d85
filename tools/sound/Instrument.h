#pragma once
#include <string>
#include <vector>

#include "tools/sound/Score.h"
#include "tools/sound/Synth.h"

namespace qm::sound {

// The voices a score can name, each a small recipe of oscillators, strings and noise.
class Instrument {
public:
    static const std::vector<std::string>& kinds();
    // The letters of a kit pattern, in the order of their drum numbers.
    static const std::string& drum_letters();
    static double frequency(int key);

    // One note (or drum hit, for a kit) held `held` seconds, as mono samples including its
    // release. Random parts (mallet noise, string excitation) come from `synth`.
    static std::vector<float> render(const ScoreInstrument& instrument, int key, double held, float velocity,
                                     Synth& synth);

private:
    static std::vector<float> drum(int number, float velocity, Synth& synth);
};

}  // namespace qm::sound
