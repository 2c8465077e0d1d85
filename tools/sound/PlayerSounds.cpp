#include "tools/sound/PlayerSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

constexpr double VOICE_LEVEL = -20.0;
constexpr double CLINK_LEVEL = -24.0;

// A small wordless voice: a buzzy tone through a vowel-like band, gliding between pitches,
// so a bubble seems to say something without words.
struct Syllable {
    double start;
    double from;
    double to;
    double seconds;
    double vowel;  // the band's centre: lower for "oo", higher for "ee"
};

void voice(Synth& s, const Syllable& v, double vibrato = 0.0) {
    const Envelope env = Envelope::held(0.015, v.seconds - 0.06, 0.05);
    s.tone({.shape = Shape::Saw, .freq = v.from, .freq_end = v.to, .start = v.start, .env = env, .gain = 0.35,
            .vibrato_rate = vibrato > 0.0 ? 6.0 : 0.0, .vibrato_depth = vibrato,
            .filter = {Type::BandPass, v.vowel, v.vowel * 0.8, 2.2}});
    // The breathy body under the buzz.
    s.tone({.shape = Shape::Triangle, .freq = v.from, .freq_end = v.to, .start = v.start, .env = env, .gain = 0.25});
}

// A cheerful "hey!": up and bright.
Clip happy01(uint64_t seed) {
    Clip c = Clip::mono(0.32);
    Synth s(c, seed);
    voice(s, {0.0, 330.0, 520.0, 0.28, 1500.0});
    return c;
}

// A tired "phew": down and soft.
Clip happy02(uint64_t seed) {
    Clip c = Clip::mono(0.42);
    Synth s(c, seed);
    voice(s, {0.0, 480.0, 300.0, 0.38, 900.0});
    s.noise({.color = NoiseColor::Pink, .start = 0.02, .env = Envelope::percussive(0.02, 0.25), .gain = 0.12,
             .filter = {Type::BandPass, 2500.0, 1200.0, 0.8}});
    return c;
}

// A wondering "hm-hm?": two notes, the second asking.
Clip happy03(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    voice(s, {0.0, 300.0, 280.0, 0.16, 700.0});
    voice(s, {0.2, 290.0, 440.0, 0.22, 900.0});
    return c;
}

// A sung "la-la-la": three notes up a triad, with a little vibrato.
Clip happy04(uint64_t seed) {
    Clip c = Clip::mono(0.7);
    Synth s(c, seed);
    const double notes[] = {392.0, 494.0, 587.0};
    for (int i = 0; i < 3; ++i) voice(s, {i * 0.2, notes[i], notes[i], 0.19, 1300.0}, 0.25);
    return c;
}

// A delighted "ooh!": a long rise with vibrato.
Clip surprised01(uint64_t seed) {
    Clip c = Clip::mono(0.55);
    Synth s(c, seed);
    voice(s, {0.0, 340.0, 640.0, 0.5, 800.0}, 0.35);
    return c;
}

// A coin dropping on the pile: two bright metal partials and a tick; the second clink is a
// higher coin.
Clip clink(uint64_t seed, double pitch) {
    Clip c = Clip::mono(0.3);
    Synth s(c, seed);
    for (double ratio : {1.0, 2.76, 5.4})
        s.tone({.freq = pitch * ratio, .env = Envelope::percussive(0.0005, 0.18 / ratio), .gain = 0.3 / ratio});
    Foley::knock(s, 0.0, pitch * 2.0, 0.01, 0.2);
    return c;
}

}  // namespace

void PlayerSounds::add(std::vector<SoundEntry>& into) {
    const auto effect = [&](const char* player, const char* path, const char* about, double level, auto recipe) {
        into.push_back(SoundEntry::effect(player, std::string("sounds/") + path, about, level, recipe));
    };
    effect("EmotesController Happy01", "emotes/Happy01.wav", "a cheerful voice: exclamation, idea, sun, sleeping",
           VOICE_LEVEL, happy01);
    effect("EmotesController Happy02", "emotes/Happy02.wav", "a tired voice: sweat", VOICE_LEVEL, happy02);
    effect("EmotesController Happy03", "emotes/Happy03.wav", "a wondering voice: puzzled, dot", VOICE_LEVEL, happy03);
    effect("EmotesController Happy04", "emotes/Happy04.wav", "a sung voice: sing", VOICE_LEVEL, happy04);
    effect("EmotesController Surprised01", "emotes/Surprised01.wav", "a delighted voice: love", VOICE_LEVEL,
           surprised01);
    effect("PlayerLevelStats Clink1", "ui/coin_clink_1.wav", "the coin counter's first clink", CLINK_LEVEL,
           [](uint64_t seed) { return clink(seed, 2400.0); });
    effect("PlayerLevelStats Clink2", "ui/coin_clink_2.wav", "the coin counter's second clink", CLINK_LEVEL,
           [](uint64_t seed) { return clink(seed, 3000.0); });
}

}  // namespace qm::sound
