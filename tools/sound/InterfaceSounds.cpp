/*
 * Draws the short cues of menus, notices and rewards, and lists them as sound entries. A recipe
 * makes a mono clip of fixed length, opens a synth on it with the given seed, layers tones, noise
 * and Foley sounds, and returns the clip. Gains inside a recipe set the balance between its
 * layers, while the level in its entry says how loud the cue should be as a whole. Related cues
 * share a helper that takes their differences as arguments: page for the book, sweep for the
 * popups and switch_click for the switches.
 */
#include "tools/sound/InterfaceSounds.h"

#include "tools/sound/Foley.h"

namespace qm::sound {

namespace {

using Type = Biquad::Type;

// Interface cues sit a little under the action sounds, so menus never shout.
constexpr double UI_LEVEL = -22.0;
// Jingles sit 2 dB above the plain cues. Both levels are in decibels, so the offsets added in the
// list below are steps in loudness, not factors.
constexpr double JINGLE_LEVEL = -20.0;

// A musical key or two for the jingles (MIDI numbers; C5 is 72).
constexpr int C5 = 72, E5 = 76, G5 = 79, B5 = 83, C6 = 84, E6 = 88, G6 = 91;
// Played from the top down, these three spell a D minor chord, used when a buff runs out.
constexpr int A4 = 69, F4 = 65, D4 = 62;


Clip click(uint64_t seed) {
    Clip c = Clip::mono(0.07);
    Synth s(c, seed);
    // The falling tone gives the click its body and the tick its edge. The synth draws straight
    // into the clip, so layers simply add up in any order.
    s.tone({.freq = 2200.0, .freq_end = 1500.0, .env = Envelope::percussive(0.0005, 0.03), .gain = 0.5});
    Foley::tick(s, 0.0, 3800.0, 0.5);
    return c;
}

Clip focus(uint64_t seed) {
    Clip c = Clip::mono(0.08);
    Synth s(c, seed);
    // The pitch creeps up by under a tenth, and the second tone starts an octave above the first
    // at under a quarter of its gain, which keeps the blip soft.
    s.tone({.freq = 1750.0, .freq_end = 1900.0, .env = Envelope::percussive(0.003, 0.05), .gain = 0.35});
    s.tone({.freq = 3500.0, .env = Envelope::percussive(0.002, 0.02), .gain = 0.08});
    return c;
}

Clip notify(uint64_t seed) {
    Clip c = Clip::mono(1.0);
    Synth s(c, seed);
    // B5 + 5 is key 88, the same as E6, so the bell rings one note twice, 0.11 s apart. The clip
    // is a second long to leave room for the ring.
    Foley::tune(s, 0.0, "bell", {E6, B5 + 5}, 0.11, 0.9, 0.3);
    return c;
}

Clip alert(uint64_t seed) {
    Clip c = Clip::mono(0.42);
    Synth s(c, seed);
    // Three beeps climb in equal steps of 105.6 Hz: 880, 985.6 and 1091.2, starting at 0, 0.11 and
    // 0.22 s. Each decays in 0.09 s, just before the next one begins.
    for (int i = 0; i < 3; ++i)
        s.tone({.shape = Shape::Square, .freq = 880.0 * (1.0 + 0.12 * i), .start = 0.11 * i,
                .env = Envelope::percussive(0.002, 0.09), .gain = 0.28, .filter = {Type::LowPass, 3200.0}});
    return c;
}

Clip loot(uint64_t seed) {
    Clip c = Clip::mono(0.25);
    Synth s(c, seed);
    s.tone({.freq = 620.0, .freq_end = 1500.0, .glide = 0.08, .env = Envelope::percussive(0.002, 0.16), .gain = 0.45});
    s.tone({.freq = 1240.0, .freq_end = 3000.0, .glide = 0.08, .env = Envelope::percussive(0.002, 0.08), .gain = 0.1});
    // C6 + 7 is G6. It enters at 0.06 s, while the two sweeps are still climbing towards their top
    // at 0.08 s, so the note seems to grow out of them.
    Foley::tune(s, 0.06, "musicbox", {C6 + 7}, 0.1, 0.35);
    return c;
}

Clip pop_message(uint64_t seed) {
    Clip c = Clip::mono(0.6);
    Synth s(c, seed);
    s.tone({.freq = 400.0, .freq_end = 1100.0, .glide = 0.04, .env = Envelope::percussive(0.001, 0.07), .gain = 0.45});
    // The notes wait until 0.05 s because the pop reaches its top pitch at 0.04 s; starting them
    // sooner would blur the two.
    Foley::tune(s, 0.05, "marimba", {G5, C6}, 0.08, 0.7);
    return c;
}

// Short and bright, above a character's or a machine's head: a pop and two bell notes up.
Clip exclamation(uint64_t seed) {
    Clip c = Clip::mono(0.45);
    Synth s(c, seed);
    s.tone({.freq = 520.0, .freq_end = 1300.0, .glide = 0.03, .env = Envelope::percussive(0.001, 0.05), .gain = 0.35});
    // The first bell note falls at 0.03 s, exactly when the pop's glide ends.
    Foley::tune(s, 0.03, "bell", {G5, E6}, 0.07, 0.38);
    return c;
}

Clip pop_remove(uint64_t seed) {
    Clip c = Clip::mono(0.22);
    Synth s(c, seed);
    // The pitch falls where the other pops rise, which is what makes this one read as something
    // going away.
    s.tone({.freq = 950.0, .freq_end = 260.0, .glide = 0.09, .env = Envelope::percussive(0.001, 0.14), .gain = 0.5});
    s.noise({.env = Envelope::percussive(0.0005, 0.03), .gain = 0.25, .filter = {Type::BandPass, 1800.0, 0.0, 1.0}});
    return c;
}

Clip page(uint64_t seed, double seconds, double from, double to, double thump) {
    // The extra 0.1 s leaves room for grains and the thump, which may ring on after the page noise
    // has ended at the given seconds.
    Clip c = Clip::mono(seconds + 0.1);
    Synth s(c, seed);
    // The swell and fall take 35% and 65% of the time, so they fill it exactly. The amplitude
    // wobble at 38 Hz makes the steady noise flutter like paper.
    s.noise({.color = NoiseColor::Pink, .env = {seconds * 0.35, seconds * 0.65, 0.0, 0.0, 0.0}, .gain = 0.6,
             .filter = {Type::BandPass, from, to, 0.9}, .am_rate = 38.0, .am_depth = 0.5});
    Foley::crackle(s, 0.0, seconds * 0.8, 10, 4000.0, 0.12, 0.01);
    // A thump of zero means none. Otherwise the cover lands three quarters of the way through: for
    // the opening book that is 0.285 s into a clip of 0.48 s.
    if (thump > 0.0) Foley::thud(s, seconds * 0.75, 140.0, thump);
    return c;
}

Clip book_open(uint64_t seed) { return page(seed, 0.38, 1200.0, 4200.0, 0.5); }
Clip book_close(uint64_t seed) {
    Clip c = page(seed, 0.16, 3500.0, 1500.0, 0.0);
    // A second synth draws over the finished page clip. Its seed is moved on by one so that its
    // noise does not repeat the numbers the page was made from.
    Synth s(c, seed + 1);
    Foley::thud(s, 0.1, 120.0, 0.9);
    Foley::knock(s, 0.1, 320.0, 0.06, 0.3);
    return c;
}
Clip book_flip(uint64_t seed) { return page(seed, 0.22, 2000.0, 6000.0, 0.0); }

Clip sweep(uint64_t seed, double from, double to) {
    Clip c = Clip::mono(0.2);
    Synth s(c, seed);
    s.tone({.shape = Shape::Triangle, .freq = from, .freq_end = to, .glide = 0.1,
            .env = Envelope::percussive(0.004, 0.17), .gain = 0.4});
    s.tone(
        {.freq = from * 2.0, .freq_end = to * 2.0, .glide = 0.1, .env = Envelope::percussive(0.004, 0.1), .gain = 0.1});
    // The air follows the tone three times higher, so the opening popup sweeps its noise from 1260
    // to 2640 Hz and the closing one goes downwards.
    Foley::whoosh(s, 0.0, 0.14, from * 3.0, to * 3.0, 0.12);
    return c;
}
Clip popup(uint64_t seed) { return sweep(seed, 420.0, 880.0); }
Clip popdown(uint64_t seed) { return sweep(seed, 880.0, 400.0); }

Clip error(uint64_t seed) {
    Clip c = Clip::mono(0.34);
    Synth s(c, seed);
    // The second buzz, 185 Hz after 233, is four semitones lower. Each lasts 0.154 s by its
    // envelope, so they overlap slightly and the last ends at 0.274 s, within the clip.
    for (int i = 0; i < 2; ++i)
        s.tone({.shape = Shape::Square, .freq = i == 0 ? 233.0 : 185.0, .start = 0.12 * i,
                .env = {0.004, 0.04, 0.6, 0.06, 0.05}, .gain = 0.3, .filter = {Type::LowPass, 1400.0, 700.0, 1.0}});
    return c;
}

Clip upgrade(uint64_t seed) {
    Clip c = Clip::mono(1.2);
    Synth s(c, seed);
    Foley::tune(s, 0.0, "marimba", {C5, E5, G5, C6}, 0.075, 0.8);
    // The marimba notes fall at 0, 0.075, 0.15 and 0.225 s, so the bell at 0.3 s is the next beat
    // of the same run. Changing the step means moving this start too.
    Foley::tune(s, 0.3, "bell", {E6}, 0.1, 0.4, 0.2);
    return c;
}

Clip switch_click(uint64_t seed, double gap, double gain) {
    Clip c = Clip::mono(gap + 0.05);
    Synth s(c, seed);
    Foley::tick(s, 0.0, 2600.0, gain);
    // A gap of zero means a single tick; without the test a second one would pile onto the first.
    // The gap also sets the clip's length: 0.085 s for the toggle and 0.05 s for the small click.
    if (gap > 0.0) Foley::tick(s, gap, 1900.0, gain * 0.7);
    Foley::knock(s, 0.0, 900.0, 0.03, gain * 0.4);
    return c;
}
Clip switch_toggle(uint64_t seed) { return switch_click(seed, 0.035, 1.0); }
Clip switch_small(uint64_t seed) { return switch_click(seed, 0.0, 0.8); }

Clip win(uint64_t seed) {
    Clip c = Clip::mono(1.9);
    Synth s(c, seed);
    Foley::tune(s, 0.0, "marimba", {G5, C6, E6}, 0.09, 0.7);
    Foley::tune(s, 0.27, "bell", {G6}, 0.1, 0.35, 0.3);
    // The step of zero strikes the three strings together as a chord, on the same beat as the
    // bell. A plucked string rings for at least 0.8 s whatever its held time, so the chord is not
    // cut off.
    Foley::tune(s, 0.27, "pluck", {C5, E5, G5}, 0.0, 0.35, 0.7);
    // Six faint sparkles follow every 0.08 s from 0.3 to 0.7 s, with pitches drawn from the synth.
    for (int i = 0; i < 6; ++i)
        s.tone({.freq = s.uniform(3000.0, 5500.0), .start = 0.3 + 0.08 * i, .env = Envelope::percussive(0.001, 0.15),
                .gain = 0.05});
    return c;
}

Clip buff_expire(uint64_t seed) {
    Clip c = Clip::mono(1.0);
    Synth s(c, seed);
    Foley::tune(s, 0.0, "marimba", {A4, F4, D4}, 0.13, 0.8, 0.3);
    // The quiet tone slides down an octave under the three falling notes, like something running
    // out of power.
    s.tone({.shape = Shape::Triangle, .freq = 600.0, .freq_end = 300.0, .start = 0.05,
            .env = Envelope::percussive(0.05, 0.5), .gain = 0.08});
    return c;
}

Clip typing(uint64_t seed) {
    // One letter of a typed dialogue line: a soft, short blip under the clicks of the keys.
    Clip c = Clip::mono(0.05);
    Synth s(c, seed);
    s.tone({.shape = Shape::Triangle, .freq = 880.0, .freq_end = 820.0, .env = Envelope::percussive(0.002, 0.035),
            .gain = 0.35});
    Foley::tick(s, 0.0, 2400.0, 0.25);
    return c;
}

Clip hold(uint64_t seed) {
    // Holding a button down to confirm: a rising tone that says "keep holding".
    Clip c = Clip::mono(1.3);
    Synth s(c, seed);
    // The times add up to 1.25 s, within the 1.3 s clip. The full sustain with no decay keeps the
    // tone steady, so only the rising pitch marks the progress.
    s.tone({.shape = Shape::Triangle, .freq = 300.0, .freq_end = 900.0, .env = {0.05, 0.0, 1.0, 1.05, 0.15},
            .gain = 0.25, .vibrato_rate = 9.0, .vibrato_depth = 0.2});
    // The air swells more slowly than the tone, but its times also add up to 1.25 s, so the two
    // end together.
    s.noise({.color = NoiseColor::Pink, .env = {0.3, 0.0, 1.0, 0.8, 0.15}, .gain = 0.06,
             .filter = {Type::BandPass, 1000.0, 3000.0, 1.0}});
    return c;
}

}  // namespace

// Appends to the list and leaves what is already there. The recipes are passed as functions and
// not called here, which is why each one named below takes just a seed; helpers with more
// arguments need a small wrapper such as popup.
void InterfaceSounds::add(std::vector<SoundEntry>& into) {
    into.push_back(SoundEntry::effect("click", "sounds/ui/click.wav", "a button pressed down", UI_LEVEL - 2.0, click));
    into.push_back(
        SoundEntry::effect("focus", "sounds/ui/focus.wav", "focus moved, a slider moved", UI_LEVEL - 4.0, focus));
    into.push_back(
        SoundEntry::effect("notify", "sounds/ui/notify.wav", "the mailbox shows its notice", JINGLE_LEVEL, notify));
    // Raised by 2 dB to the level of the jingles, because this cue calls for action during play.
    into.push_back(
        SoundEntry::effect("alert", "sounds/ui/alert.wav", "a fish struggles on the line", UI_LEVEL + 2.0, alert));
    into.push_back(SoundEntry::effect("loot", "sounds/ui/loot.wav", "a pickup reaches the player", UI_LEVEL, loot));
    into.push_back(SoundEntry::effect("pop_message", "sounds/ui/pop_message.wav",
                                      "a character or the mailbox has a message", UI_LEVEL, pop_message));
    into.push_back(SoundEntry::effect("ExclamationEmote", "sounds/ui/exclamation.wav",
                                      "an exclamation pops up over a character or a machine", UI_LEVEL, exclamation));
    into.push_back(
        SoundEntry::effect("pop_remove", "sounds/ui/pop_remove.wav", "something removed", UI_LEVEL, pop_remove));
    into.push_back(
        SoundEntry::effect("book_open", "sounds/ui/book_open.wav", "the order book opens", UI_LEVEL, book_open));
    into.push_back(
        SoundEntry::effect("book_close", "sounds/ui/book_close.wav", "the order book closes", UI_LEVEL, book_close));
    into.push_back(SoundEntry::effect("book_flip", "sounds/ui/book_flip.wav", "a page of the codex turns",
                                      UI_LEVEL - 2.0, book_flip));
    into.push_back(SoundEntry::effect("popup", "sounds/ui/popup.wav", "a popup or menu opens", UI_LEVEL - 2.0, popup));
    into.push_back(
        SoundEntry::effect("popdown", "sounds/ui/popdown.wav", "a popup or menu closes", UI_LEVEL - 2.0, popdown));
    into.push_back(SoundEntry::effect("error", "sounds/ui/error.wav", "an action is refused", UI_LEVEL, error));
    into.push_back(SoundEntry::effect("upgrade", "sounds/ui/upgrade.wav", "an upgrade, a level-up, a delivery done",
                                      JINGLE_LEVEL, upgrade));
    into.push_back(SoundEntry::effect("switch", "sounds/ui/switch.wav", "a check box or switch toggled", UI_LEVEL - 2.0,
                                      switch_toggle));
    into.push_back(SoundEntry::effect("switch_small", "sounds/ui/switch_small.wav", "a small mechanical click",
                                      UI_LEVEL - 2.0, switch_small));
    // Four decibels down, as letters follow one another quickly and would soon tire the ear.
    into.push_back(SoundEntry::effect("Typing", "sounds/ui/typing.wav", "a letter of a typed dialogue line",
                                      UI_LEVEL - 4.0, typing));
    into.push_back(SoundEntry::effect("SavePicker hold", "sounds/ui/hold.wav", "a save slot's remove button held",
                                      UI_LEVEL, hold));
    into.push_back(SoundEntry::effect("win", "sounds/ui/win.wav", "an achievement, a minigame won", JINGLE_LEVEL, win));
    into.push_back(SoundEntry::effect("buff_expire", "sounds/ui/buff_expire.wav", "a buff runs out, a minigame lost",
                                      JINGLE_LEVEL, buff_expire));
}

}  // namespace qm::sound
