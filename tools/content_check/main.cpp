// content_check [--all-keys] [data dir]: checks the game's content (the data folder of the
// source tree by default) and its translations, and prints one line per fault and per warning;
// exits with 1 when there is any fault. Without --all-keys an English key that a locale file has
// no text for yet is a warning listing those keys, since new English texts land before their
// translations; with it each such key is a fault, as a release wants.
#include <cstdio>
#include <string>

#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/ContentReferences.h"
#include "tools/content_check/LocaleCheck.h"

int main(int argc, char** argv) {
    std::string data_dir = QUILLMOOR_SOURCE_DIR "/data";
    auto missing_keys = qm::LocaleCheck::MissingKeys::Warn;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all-keys") {
            missing_keys = qm::LocaleCheck::MissingKeys::Refuse;
        } else {
            data_dir = arg;
        }
    }
    auto faults = qm::ContentCheck(qm::ContentReferences::game(), qm::ContentReferences::texts()).run(data_dir);
    const auto locales = qm::LocaleCheck(missing_keys).run(data_dir);
    faults.insert(faults.end(), locales.faults.begin(), locales.faults.end());
    for (const auto& line : locales.warnings) std::printf("warning: %s\n", line.c_str());
    for (const auto& line : faults) std::printf("%s\n", line.c_str());
    if (!faults.empty()) {
        std::printf("content check failed: %zu faults\n", faults.size());
        return 1;
    }
    std::printf("content check passed\n");
    return 0;
}
