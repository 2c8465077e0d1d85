#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/sound/Clip.h"

namespace qm::sound {

// 16-bit PCM WAV files, the form of the game's sound effects and ambience.
class WavFile {
public:
    // The file's bytes: samples rounded to 16 bits, clamped at full scale.
    static std::vector<unsigned char> encode(const Clip& clip);
    static bool write(const std::string& path, const Clip& clip);
    // A 16-bit PCM file back as a clip at its own rate; none (with a logged line) otherwise.
    static std::optional<Clip> read(const std::string& path);
};

}  // namespace qm::sound
