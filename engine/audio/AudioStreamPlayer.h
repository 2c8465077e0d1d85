#pragma once
#include <string>

#include "engine/audio/AudioPlayerBase.h"
#include "engine/core/Node.h"

namespace qm {

// A sound heard alike wherever the camera is: music, interface cues, ambience.
class AudioStreamPlayer : public AudioPlayerBase<Node> {
public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer") : AudioPlayerBase<Node>(std::move(name)) {}
};

}  // namespace qm
