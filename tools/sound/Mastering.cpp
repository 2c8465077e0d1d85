/*
 * Brings a rendered clip to its final state in place and measures how loud it came out. Rumble and
 * offset go first, channel by channel, then one-shots get faded ends, and the level is set last,
 * on the samples as they will be heard. Loops keep their ends, since a fade would be heard at each
 * repeat.
 */
#include "tools/sound/Mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/sound/Biquad.h"

namespace qm::sound {

namespace {
// Below this nothing a speaker plays is wanted: it only wastes headroom.
constexpr double RUMBLE_CUTOFF = 25.0;
constexpr double FADE_IN = 0.001;
constexpr double FADE_OUT = 0.01;
constexpr double LOUDNESS_WINDOW = 0.05;
}  // namespace

void Mastering::finish(Clip& clip, const SoundEntry& entry) {
    for (int c = 0; c < clip.channels(); ++c) {
        std::vector<float> channel = clip.channel(c);
        Biquad(Biquad::Type::HighPass, RUMBLE_CUTOFF).run(channel, entry.loop);
        double mean = 0.0;
        for (float s : channel) mean += s;
        // The floor of one keeps an empty channel from dividing zero by zero.
        mean /= std::max<size_t>(1, channel.size());
        for (size_t f = 0; f < channel.size(); ++f) clip.at(f, c) = channel[f] - static_cast<float>(mean);
    }
    if (!entry.loop) clip.fade_ends(FADE_IN, FADE_OUT);
    double peak = entry.loop ? LOOP_PEAK_DB : ONE_SHOT_PEAK_DB;
    // A score's own master level replaces either default peak.
    if (entry.score) peak = entry.score->master_db;
    clip.normalize(entry.level_db, peak, entry.loop ? 0.0 : LOUDNESS_WINDOW);
}

double Mastering::level_of(const Clip& clip, const SoundEntry& entry) {
    const double level = entry.loop ? clip.rms() : clip.loudness(LOUDNESS_WINDOW);
    // The floor turns silence into -180 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(level, 1e-9));
}

}  // namespace qm::sound
