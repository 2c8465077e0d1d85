#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioStream.h"

namespace qm {

// Sounds by file name, decoded once and shared while anything holds them. A name without a
// leading "/" is looked up in the game's data folder ("assets/sfx/click.ogg").
class AudioStreamCache {
public:
    static std::shared_ptr<const AudioStream> load(const std::string& path);
    // How many loaded sounds are still held somewhere.
    static size_t live_count();
    static void clear();

private:
    static std::unordered_map<std::string, std::weak_ptr<const AudioStream>>& entries();
};

}  // namespace qm
