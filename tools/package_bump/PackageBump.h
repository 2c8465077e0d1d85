#pragma once
#include <ostream>
#include <string>

namespace qm {

// Copies the game's version from "package.json" into the version fields of the export
// presets ("export_presets.cfg") of every target platform, before builds are exported. A
// bump whose version code is not above the one the presets already hold is refused: the
// code counts the dots away (1.1.10 and 1.11.0 both give 1110), so a new version can come
// out lower than the last.
class PackageBump {
public:
    static constexpr const char* kPresetsFile = "export_presets.cfg";

    enum class Result {
        Bumped,
        NoVersion,         // version 0.0.0 or none: nothing to do
        PresetsUnreadable,
        NotIncreasing,
        WriteFailed,
    };

    // Reads `project_dir`/package.json and updates `project_dir`/export_presets.cfg; what it
    // did goes to `out`.
    static Result run(const std::string& project_dir, std::ostream& out);
    // 0 for a bump or nothing to do, else 1.
    static int exit_code(Result result);
};

}  // namespace qm
