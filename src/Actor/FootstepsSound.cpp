/*
 * Keeps one stream loaded per ground and sets the stream and volume to match what the parent walks
 * on. The physics tick picks the ground and the footstep handler only plays what is set, so a step
 * sounds like the ground of the last tick on which the parent walked.
 */
#include "Actor/FootstepsSound.h"

#include "Actor/FootstepsWalker.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/core/Random.h"

namespace qm {

namespace {
constexpr const char* kSfxBus = "SFX";
}  // namespace

FootstepsSound::FootstepsSound() : AudioStreamPlayer("FootstepsSound") {
    set_bus(kSfxBus);
    for (size_t k = 0; k < kStreams.size(); ++k) streams_[k] = AudioStreamCache::load(kStreams[k]);
    set_stream(streams_[GRASS]);
    set_volume_db(kVolumes[GRASS]);
}

void FootstepsSound::choose(Ground ground) {
    set_volume_db(kVolumes[static_cast<size_t>(ground)]);
    // The constructor set the grass stream to match the initial ground_, so returning here on a
    // first grass tick still leaves the right one.
    if (ground == ground_) return;
    ground_ = ground;
    set_stream(streams_[static_cast<size_t>(ground)]);
}

void FootstepsSound::_physics_process(double /*delta*/) {
    const auto* walker = dynamic_cast<const FootstepsWalker*>(get_parent());
    if (!walker || walker->walker_velocity().length() <= velocity_thereshould || walker->walker_busy()) return;
    if (walker->walker_on_wood()) {
        choose(WOOD);
    } else if (walker->walker_on_sand()) {
        choose(DIRT);
    } else if (walker->walker_on_stone() || walker->walker_biome() == Biome::STONE) {
        choose(STONE);
    } else if (walker->walker_biome() == Biome::SAND) {
        choose(DIRT);
    } else {
        choose(GRASS);
    }
}

void FootstepsSound::_on_Player_footstep() {
    static Random looks;
    set_pitch_scale(looks.randf_range(kPitchMin, kPitchMax));
    play();
}

}  // namespace qm
