// art_build: makes every sheet of the game from the sources in assets/art.
//
//   art_build [--source DIR] [--data DIR] [--out ASSETS_DIR] [--contact-sheet FILE] [--test-island FILE]
//             [--preview DIR] [--stamp FILE]
//
// --preview writes every sheet four times enlarged into DIR, for looking at the pixels.
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tools/art/ArtBuild.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/PictureFile.h"
#include "tools/art/TestIsland.h"

// Reads all options first, then makes the sheets in memory and writes what was asked for. An
// output whose path stayed empty is skipped. The exit code is 2 for a bad command line and 1 when
// making the sheets, writing them or writing a picture fails.
int main(int argc, char** argv) {
    std::string source = QUILLMOOR_ART_SOURCE_DIR;
    std::string data, out, contact, island, preview, stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an option itself. Whatever follows is taken, even a text that starts with
        // dashes.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "art_build: %s needs a value\n", arg.c_str());
                return false;
            }
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--source") ok = value(source);
        else if (arg == "--data") ok = value(data);
        else if (arg == "--out") ok = value(out);
        else if (arg == "--contact-sheet") ok = value(contact);
        else if (arg == "--test-island") ok = value(island);
        else if (arg == "--preview") ok = value(preview);
        else if (arg == "--stamp") ok = value(stamp);
        else {
            std::fprintf(stderr,
                         "usage: art_build [--source DIR] [--data DIR] [--out ASSETS_DIR] [--contact-sheet FILE] "
                         "[--test-island FILE] [--preview DIR] [--stamp FILE]\n");
            return 2;
        }
        if (!ok) return 2;
    }
    qm::art::ArtBuild build;
    if (!build.make(source, data)) return 1;
    if (!out.empty() && !build.write(out)) return 1;
    if (!contact.empty() && !qm::art::PictureFile::write_png(contact, qm::art::ContactSheet(build).paint()))
        return 1;
    if (!island.empty() && !qm::art::PictureFile::write_png(island, qm::art::TestIsland(build).paint())) return 1;
    for (const auto& sheet : build.sheets()) {
        if (preview.empty()) break;
        constexpr int PREVIEW_FACTOR = 4;
        qm::art::Image big(sheet.image.width() * PREVIEW_FACTOR, sheet.image.height() * PREVIEW_FACTOR);
        big.blit_scaled(sheet.image, 0, 0, PREVIEW_FACTOR);
        std::string name = sheet.path;
        // Sheet paths can hold slashes. With underscores instead, each picture lands directly in
        // the preview folder and no subfolder is needed: "a/b" becomes "a_b.png".
        for (auto& c : name)
            if (c == '/') c = '_';
        if (!qm::art::PictureFile::write_png(preview + "/" + name + ".png", big)) return 1;
    }
    // Comes after the other outputs, since each failure above returns first and leaves an earlier
    // stamp untouched.
    if (!stamp.empty()) std::ofstream(stamp) << build.sheets().size() << " sheets\n";
    qm::Log::print("art_build: " + std::to_string(build.sheets().size()) + " sheets");
    return 0;
}
