// sound_build: synthesises every sound effect and ambience loop of the game and plays the
// scores of assets/sound into music files.
//
//   sound_build [--scores DIR] [--out ASSETS_DIR] [--stamp FILE] [--only TEXT] [--threads N]
//               [--doc-table] [--balance]
//
// --only makes just the files whose path contains TEXT; --doc-table prints the table of
// docs/sound.md; --balance prints how loud each instrument of each score (or of those
// --only picks) is against its whole mix.
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tools/sound/SoundBuild.h"

int main(int argc, char** argv) {
    std::string scores = QUILLMOOR_SOUND_SOURCE_DIR;
    std::string out, stamp, only, threads = "4";
    bool table = false, balance = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--scores") ok = value(scores);
        else if (arg == "--out") ok = value(out);
        else if (arg == "--stamp") ok = value(stamp);
        else if (arg == "--only") ok = value(only);
        else if (arg == "--threads") ok = value(threads);
        else if (arg == "--doc-table") table = true;
        else if (arg == "--balance") balance = true;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr,
                         "usage: sound_build [--scores DIR] [--out ASSETS_DIR] [--stamp FILE] [--only TEXT] "
                         "[--threads N] [--doc-table] [--balance]\n");
            return 2;
        }
    }
    qm::sound::SoundCatalog catalog;
    if (!catalog.load(scores)) return 1;
    for (const auto& e : catalog.entries())
        if (balance && e.score && e.path.find(only) != std::string::npos)
            std::fputs(qm::sound::SoundBuild::balance(*e.score).c_str(), stdout);
    if (table) std::fputs(qm::sound::SoundBuild::doc_table(catalog).c_str(), stdout);
    if (!out.empty() && !qm::sound::SoundBuild::write_all(catalog, out, std::atoi(threads.c_str()), only)) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << catalog.entries().size() << " sounds\n";
    if (!out.empty()) qm::Log::print("sound_build: " + std::to_string(catalog.entries().size()) + " sounds");
    return 0;
}
