/*
 * Keeps weak references to loaded sounds by resolved path, so a sound is shared while someone
 * holds it and read again once nobody does.
 */
#include "engine/audio/AudioStreamCache.h"

#include "engine/core/Paths.h"

namespace qm {

std::unordered_map<std::string, std::weak_ptr<const AudioStream>>& AudioStreamCache::entries() {
    static std::unordered_map<std::string, std::weak_ptr<const AudioStream>> map;
    return map;
}

std::shared_ptr<const AudioStream> AudioStreamCache::load(const std::string& path) {
    const std::string file = Paths::resolve_data(path);
    auto& map = entries();
    if (auto it = map.find(file); it != map.end()) {
        if (auto stream = it->second.lock()) return stream;
    }
    auto stream = AudioStream::load(file);
    if (stream) {
        map[file] = stream;
    } else {
        // Removes an expired entry when the reload fails; failures are not remembered, so the next
        // call tries the file again.
        map.erase(file);
    }
    return stream;
}

size_t AudioStreamCache::live_count() {
    size_t n = 0;
    for (const auto& [file, stream] : entries()) n += stream.expired() ? 0 : 1;
    return n;
}

// Sounds still held elsewhere live on, but the next load reads a fresh copy.
void AudioStreamCache::clear() { entries().clear(); }

}  // namespace qm
