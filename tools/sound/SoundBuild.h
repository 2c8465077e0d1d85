#pragma once
#include <cstdint>
#include <string>

#include "tools/sound/Clip.h"
#include "tools/sound/SoundCatalog.h"

namespace qm::sound {

// Makes the files of a catalogue: renders each entry, finishes it, and writes it as WAV or
// Ogg Vorbis by its extension. Entries are independent, so they are made on several threads.
class SoundBuild {
public:
    static constexpr float OGG_QUALITY = 0.3f;

    // The finished clip of an entry; the same entry always gives the same samples.
    static Clip make(const SoundEntry& entry);
    static uint64_t seed_of(const std::string& path);
    static bool write(const std::string& file, const Clip& clip);

    // Writes every entry (or those whose path contains `only`) under `assets_dir`.
    static bool write_all(const SoundCatalog& catalog, const std::string& assets_dir, int threads,
                          const std::string& only = "");
    // How loud each instrument of a score is on its own, in dB against the whole mix: for
    // checking a score's balance by eye.
    static std::string balance(const Score& score);
    // The table of docs/sound.md: one row per file with its player, bus, playback and length.
    static std::string doc_table(const SoundCatalog& catalog);
};

}  // namespace qm::sound
