#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sound/Clip.h"

namespace qm::sound {

// Ogg Vorbis files, the form of the game's music: small, and sample-exact in length, so a
// loop decodes to exactly the frames it was made of.
class OggFile {
public:
    // `quality` is Vorbis's -0.1..1 scale; `serial` names the stream (kept fixed so a rebuild
    // writes the same bytes).
    static bool write(const std::string& path, const Clip& clip, float quality, uint32_t serial);
    static std::optional<Clip> read(const std::string& path);
};

}  // namespace qm::sound
