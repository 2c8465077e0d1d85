// content_check [data dir]: checks the game's content (the data folder of the source tree by
// default) and prints one line per fault; exits with 1 when there is any.
#include <cstdio>
#include <string>

#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/ContentReferences.h"

int main(int argc, char** argv) {
    const std::string data_dir = argc > 1 ? argv[1] : QUILLMOOR_SOURCE_DIR "/data";
    const auto faults = qm::ContentCheck(qm::ContentReferences::game(), qm::ContentReferences::texts()).run(data_dir);
    for (const auto& line : faults) std::printf("%s\n", line.c_str());
    if (!faults.empty()) {
        std::printf("content check failed: %zu faults\n", faults.size());
        return 1;
    }
    std::printf("content check passed\n");
    return 0;
}
