/*
 * Mixes a score's events into one stereo clip with a shared room reverb behind them. Each event is
 * timed, levelled and panned, then its keys go dry into the mix and, by the instrument's reverb
 * share, into a mono send. The reverb runs once over the whole send, so it has to come after the
 * event loop.
 */
#include "tools/sound/Sequencer.h"

#include <cmath>

#include "tools/sound/Instrument.h"
#include "tools/sound/Reverb.h"
#include "tools/sound/Synth.h"

namespace qm::sound {

namespace {
// How close to the half beat an event must be to count as an off-beat eighth.
constexpr double OFFBEAT_TOLERANCE = 1e-6;
// Humanised notes also vary this much in loudness (a share of their velocity).
constexpr double VELOCITY_SPREAD = 0.12;
}  // namespace

double Sequencer::start_of(const Score& score, const ScoreEvent& event) {
    double beat = event.beat;
    // With a swing of 0.2 an event at beat 2.5 moves to 2.6, while one at 2.25 stays.
    if (std::abs(beat - std::floor(beat) - 0.5) < OFFBEAT_TOLERANCE) beat += score.swing * 0.5;
    return beat * score.seconds_per_beat();
}

Clip Sequencer::render(const Score& score) {
    Clip mix = Clip::stereo(score.seconds());
    Clip send = Clip::mono(score.seconds());
    Synth synth(mix, score.seed, score.loop);
    const double total = mix.seconds();
    for (const ScoreEvent& event : score.events) {
        const ScoreInstrument& inst = score.instruments[event.instrument];
        double start = start_of(score, event);
        float velocity = event.velocity;
        // The draws come from the synth's one generator, so adding or reordering them changes
        // every later draw.
        if (inst.humanize > 0.0) {
            start += synth.uniform(-inst.humanize, inst.humanize);
            velocity *= static_cast<float>(1.0 + synth.uniform(-VELOCITY_SPREAD, VELOCITY_SPREAD));
        }
        // In a 60 s loop a note pushed to -0.01 s starts at 59.99 s.
        if (start < 0.0) start = score.loop ? start + total : 0.0;
        const double held = event.beats * score.seconds_per_beat();
        // Dividing by the root of the key count keeps chords level with single notes: four keys
        // play at half gain each.
        const float gain = static_cast<float>(std::pow(10.0, inst.volume_db / 20.0) /
                                              std::sqrt(double(event.keys.size())));
        const size_t frame = Clip::frames_of(start);
        for (int key : event.keys) {
            const std::vector<float> note = Instrument::render(inst, key, held, velocity, synth);
            mix.add(note, frame, gain, inst.pan, score.loop);
            if (inst.reverb > 0.0) send.add(note, frame, gain * static_cast<float>(inst.reverb), 0.0f, score.loop);
        }
    }
    Reverb room(score.room, score.damping);
    mix.add(room.process(send.channel(0), score.loop), 0);
    return mix;
}

}  // namespace qm::sound
