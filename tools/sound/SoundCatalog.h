#pragma once
#include <string>
#include <vector>

#include "tools/sound/SoundEntry.h"

namespace qm::sound {

// Every file the sound build makes: the synthesised effects and ambience, and one entry per
// score (*.score) of the scores folder.
class SoundCatalog {
public:
    // False (with a logged line) when a score cannot be read or two entries share a path.
    bool load(const std::string& score_dir);

    const std::vector<SoundEntry>& entries() const { return entries_; }
    const SoundEntry* find(const std::string& path) const;

    static const char* bus_name(Bus bus);
    static std::optional<Bus> bus_of(const std::string& name);

private:
    std::vector<SoundEntry> entries_;
};

}  // namespace qm::sound
