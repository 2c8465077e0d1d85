#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace qm {

// The game's version, read from "package.json" in the game's data folder ("version":
// "major.minor.patch"). Until it is read, and whenever the file is missing or its version is
// not three whole numbers joined by dots, the version is "0.0.0": a bad file never stops the
// game. The About box shows it; the build tool PackageBump copies it into the export presets.
class Package : public Node {
public:
    static constexpr const char* kName = "Package";
    static constexpr const char* kFileName = "package.json";
    static constexpr const char* kDefaultVersion = "0.0.0";
    // Longest piece of a version taken: longer ones are not a version anyone writes.
    static constexpr size_t kMaxPieceDigits = 6;

    Package() : Node(kName) {}

    // Reads the data folder's file.
    void _ready() override { load_package(); }

    std::string version = kDefaultVersion;
    int major = 0;
    int minor = 0;
    int patch = 0;

    // After every load, whether or not a version was found.
    Signal<> version_loaded;

    void load_package();
    void load_package(const std::string& path);

    // The version written without its dots, as a number: 1.2.3 gives 123, 1.10.0 gives 1100
    // (so 2.0.0's 200 comes below 1.10.0's).
    int64_t version_code() const;
    // major "." minor.
    std::string short_version() const;

    // The three numbers of a version text, or empty when it is not one.
    struct Parts {
        int major;
        int minor;
        int patch;
    };
    static std::optional<Parts> parse_version(const std::string& text);
};

}  // namespace qm
