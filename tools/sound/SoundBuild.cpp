/*
 * Turns catalogue entries into finished audio files and reports on them. An entry is rendered from
 * its score or its recipe, mastered, checked for level and loop seam, and then written in the
 * format its extension asks for. A batch run shares the entries among threads through one atomic
 * counter, while the balance and table reports render clips only to measure them.
 */
#include "tools/sound/SoundBuild.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tools/sound/Mastering.h"
#include "tools/sound/OggFile.h"
#include "tools/sound/Sequencer.h"
#include "tools/sound/WavFile.h"

namespace qm::sound {

// The seed follows from the path alone, so an effect keeps its sound between runs but changes when
// its path is renamed. The multiplication wraps at 64 bits, as the hash intends.
uint64_t SoundBuild::seed_of(const std::string& path) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : path) h = (h ^ c) * 1099511628211ull;
    return h;
}

Clip SoundBuild::make(const SoundEntry& entry) {
    // A score brings its own seed. An entry without a score must have a recipe, since calling an
    // empty function throws.
    Clip clip = entry.score ? Sequencer::render(*entry.score) : entry.recipe(seed_of(entry.path));
    Mastering::finish(clip, entry);
    // A piece held back by its peak limit plays quieter than its level promises.
    constexpr double LEVEL_SLACK_DB = 0.5;
    // Measured after mastering: a target of -17 dB warns below -17.5 dB.
    if (entry.score && Mastering::level_of(clip, entry) < entry.level_db - LEVEL_SLACK_DB)
        Log::warning("sound: " + entry.path + " stays under its level: its peaks reach the limit first");
    for (int c = 0; c < clip.channels() && entry.loop; ++c)
        if (!clip.joins_smoothly(c)) Log::warning("sound: " + entry.path + " clicks where its loop joins");
    return clip;
}

bool SoundBuild::write(const std::string& file, const Clip& clip) {
    std::error_code ec;
    // With the error code a failure here does not throw; a WAV write into the missing folder then
    // fails and returns false.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (std::filesystem::path(file).extension() == ".ogg")
        return OggFile::write(file, clip, OGG_QUALITY, static_cast<uint32_t>(seed_of(file) & 0x7fffffff));
    return WavFile::write(file, clip);
}

bool SoundBuild::write_all(const SoundCatalog& catalog, const std::string& assets_dir, int threads,
                           const std::string& only) {
    // The jobs point into the catalogue, which must stay unchanged until the threads are joined.
    std::vector<const SoundEntry*> jobs;
    for (const auto& e : catalog.entries())
        if (only.empty() || e.path.find(only) != std::string::npos) jobs.push_back(&e);
    // The longest first, so no thread is left with a long piece at the end.
    std::stable_sort(jobs.begin(), jobs.end(), [](const SoundEntry* a, const SoundEntry* b) {
        // Recipes count as zero seconds, so they follow the scores and, the sort being stable,
        // keep their catalogue order.
        const double la = a->score ? a->score->seconds() : 0.0;
        const double lb = b->score ? b->score->seconds() : 0.0;
        return la > lb;
    });
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        // Each increment hands an index to one worker only. A failed write is remembered but does
        // not stop the remaining jobs.
        for (size_t i = next++; i < jobs.size(); i = next++)
            if (!write(assets_dir + "/" + jobs[i]->path, make(*jobs[i]))) ok = false;
    };
    std::vector<std::thread> pool;
    // The calling thread works too, so 4 threads means 3 started here, and 0 or less leaves the
    // caller alone.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return ok;
}

std::string SoundBuild::balance(const Score& score) {
    const double whole = Sequencer::render(score).rms();
    std::string out = score.title + "\n";
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        Score solo = score;
        // Only events are removed, so the instrument indices stay valid. The solo makes fewer
        // random draws, so humanised notes may fall differently than in the full mix.
        std::erase_if(solo.events, [i](const ScoreEvent& e) { return e.instrument != i; });
        const double level = Sequencer::render(solo).rms();
        char line[96];
        std::snprintf(line, sizeof line, "  %-12s %6.1f dB\n", score.instruments[i].name.c_str(),
                      level > 0.0 && whole > 0.0 ? 20.0 * std::log10(level / whole) : -120.0);
        out += line;
    }
    return out;
}

std::string SoundBuild::doc_table(const SoundCatalog& catalog) {
    std::string out = "| file | played by | bus | playback | length | what |\n|---|---|---|---|---|---|\n";
    for (const auto& e : catalog.entries()) {
        // A score's length is computed from its header, but an effect has to be rendered to learn
        // it.
        const double seconds = e.score ? e.score->seconds() : make(e).seconds();
        char length[32];
        std::snprintf(length, sizeof length, "%.2f s", seconds);
        out += "| `" + e.path + "` | " + e.player + " | " + SoundCatalog::bus_name(e.bus) + " | " +
               (e.loop ? "loop" : "one-shot") + " | " + length + " | " + e.about + " |\n";
    }
    return out;
}

}  // namespace qm::sound
