#pragma once

namespace qm::sound {

// The loudness of one sound over its life: a straight rise over `attack`, a fall over
// `decay` towards `sustain` (to -60 dB when `sustain` is 0), `hold` seconds at `sustain`,
// then a `release` to silence. The last few milliseconds always fade to zero, so no sound
// ends on a click.
struct Envelope {
    double attack = 0.002;
    double decay = 0.25;
    double sustain = 0.0;
    double hold = 0.0;
    double release = 0.05;

    static Envelope percussive(double attack, double decay) { return {attack, decay, 0.0, 0.0, 0.0}; }
    static Envelope held(double attack, double hold, double release) { return {attack, 0.0, 1.0, hold, release}; }

    double length() const;
    double at(double t) const;
};

}  // namespace qm::sound
