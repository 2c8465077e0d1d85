#include "Utils/Cues.h"

namespace qm {

void play_cue(std::string_view /*cue*/) {
    // The cue players come with the interface feedback; until then a cue is silent.
}

}  // namespace qm
