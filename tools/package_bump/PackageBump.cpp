/*
 * Writes the version of a project's package file into the fields of its export presets, unless the
 * version code would fail to grow. The work happens in a handler of the package's version_loaded
 * signal, which has to be connected before load_package is called. The handler makes every check
 * before it changes a field and saves once at the end, so a refused bump leaves the presets file
 * as it was.
 */
#include "tools/package_bump/PackageBump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Utils/ConfigFile.h"
#include "Utils/Package.h"

namespace qm {

namespace {

// The option sections of the presets by the version fields their platform reads.
constexpr std::array kShortVersionSections = {"preset.1.options", "preset.5.options", "preset.7.options",
                                              "preset.11.options"};
constexpr std::array kFileVersionSections = {"preset.2.options", "preset.8.options"};
// highest_code reads the same sections that the bump writes, so the code of one bump is the bar
// for the next.
constexpr std::array kCodeSections = {"preset.4.options", "preset.10.options"};
constexpr const char* kCodeKey = "version/code";

// The highest version code the presets hold, if any holds a whole number.
std::optional<int64_t> highest_code(const ConfigFile& presets) {
    std::optional<int64_t> highest;
    for (const char* section : kCodeSections) {
        const Value code = presets.get_value(section, kCodeKey);
        if (!code.is_number()) continue;
        const double d = code.get<double>();
        // Fractions, infinities and NaN are no usable codes. The bound stays below the int64_t
        // maximum of about 9.22e18, beyond which the cast would be undefined.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e18) continue;
        // The first code found stands in for the missing maximum. With 1090 and 1110 in the two
        // sections the result is 1110.
        highest = std::max(highest.value_or(static_cast<int64_t>(d)), static_cast<int64_t>(d));
    }
    return highest;
}

}  // namespace

PackageBump::Result PackageBump::run(const std::string& project_dir, std::ostream& out) {
    Package package;
    // Stays empty if the handler never runs, which the return below turns into NoVersion.
    std::optional<Result> result;
    package.version_loaded.connect([&] {
        if (package.major == 0 && package.minor == 0 && package.patch == 0) {
            out << "version " << package.version << ": the presets are left as they are\n";
            result = Result::NoVersion;
            return;
        }
        const std::string presets_path = project_dir + "/" + kPresetsFile;
        ConfigFile presets;
        if (!presets.load(presets_path)) {
            out << "'" << presets_path << "' cannot be loaded: nothing is changed\n";
            result = Result::PresetsUnreadable;
            return;
        }
        const int64_t code = package.version_code();
        // An equal code is refused too, so a second run with the same version ends as
        // NotIncreasing. Presets without a whole-number code have no bar, and any code passes.
        if (const std::optional<int64_t> last = highest_code(presets); last && code <= *last) {
            out << "version " << package.version << " gives the version code " << code
                << ", not above the presets' " << *last
                << ": raise the version so that its code grows (the presets are left as they are)\n";
            result = Result::NotIncreasing;
            return;
        }
        const std::string short_version = package.short_version();
        for (const char* section : kShortVersionSections) {
            presets.set_value(section, "application/short_version", short_version);
            presets.set_value(section, "application/version", package.version);
        }
        for (const char* section : kFileVersionSections) {
            presets.set_value(section, "application/file_version", package.version);
            presets.set_value(section, "application/product_version", package.version);
        }
        for (const char* section : kCodeSections) {
            presets.set_value(section, kCodeKey, code);
            presets.set_value(section, "version/name", package.version);
        }
        if (!presets.save(presets_path)) {
            out << "'" << presets_path << "' could not be written\n";
            result = Result::WriteFailed;
            return;
        }
        out << "presets set to version " << package.version << " (" << short_version << ", code " << code << ")\n";
        result = Result::Bumped;
    });
    package.load_package(project_dir + "/" + Package::kFileName);
    return result.value_or(Result::NoVersion);
}

int PackageBump::exit_code(Result result) {
    // NoVersion counts as success, so a project without a version doesn't stop a script that calls
    // the tool.
    return result == Result::Bumped || result == Result::NoVersion ? 0 : 1;
}

}  // namespace qm
