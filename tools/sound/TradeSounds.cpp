#include "tools/sound/TradeSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

constexpr double REGISTER_LEVEL = -20.0;

// A till's sale: the drawer's clack, the coins' jingle and the little bell on top.
Clip cash_register(uint64_t seed) {
    Clip c = Clip::mono(0.9);
    Synth s(c, seed);
    Foley::knock(s, 0.0, 380.0, 0.03, 0.5);
    Foley::knock(s, 0.05, 240.0, 0.04, 0.35);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.08 + i * 0.045;
        const double pitch = 2600.0 + 350.0 * ((i * 7) % 4);
        for (double ratio : {1.0, 2.76})
            s.tone({.freq = pitch * ratio, .start = at, .env = Envelope::percussive(0.0005, 0.12 / ratio), .gain = 0.18 / ratio});
    }
    // The bell rings out over the coins.
    for (double ratio : {1.0, 2.0, 3.01})
        s.tone({.freq = 1568.0 * ratio, .start = 0.25, .env = Envelope::percussive(0.002, 0.6 / ratio), .gain = 0.35 / ratio});
    return c;
}

}  // namespace

void TradeSounds::add(std::vector<SoundEntry>& into) {
    into.push_back(SoundEntry::effect("TravelerShop CashRegister", "sounds/objects/cash_register.wav",
                                      "the travelling merchant's till rings up a sale", REGISTER_LEVEL, cash_register));
}

}  // namespace qm::sound
