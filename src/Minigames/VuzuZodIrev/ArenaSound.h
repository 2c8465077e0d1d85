#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Node.h"

namespace qm::vuzuzodirev {

// A positional sound of the arena on the effects bus, under `parent`.
inline AudioStreamPlayer2D* add_sound(Node& parent, const std::string& name, const char* file) {
    auto* sound = parent.add_child(std::make_unique<AudioStreamPlayer2D>(name));
    sound->load_stream(file);
    sound->set_bus("SFX");
    return sound;
}

}  // namespace qm::vuzuzodirev
