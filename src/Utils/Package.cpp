/*
 * Reads the version text from a JSON file, splits it into three numbers and keeps both forms.
 * load_package() falls back to "0.0.0" on any failure and emits version_loaded either way, so
 * listeners need no separate error path.
 */
#include "Utils/Package.h"

#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace qm {

namespace {

// A piece of digits only, short enough for an int.
std::optional<int> whole_piece(const std::string& piece) {
    // Six digits give at most 999999, so the sum below cannot overflow an int. Signs and spaces
    // are refused, leading zeros are not: "007" gives 7.
    if (piece.empty() || piece.size() > Package::kMaxPieceDigits) return std::nullopt;
    int value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<Package::Parts> Package::parse_version(const std::string& text) {
    const size_t first = text.find('.');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = text.find('.', first + 1);
    // Exactly two dots are required. In "1.10.0" they stand at 1 and 4, so the middle piece is the
    // two characters from position 2, "10".
    if (second == std::string::npos || text.find('.', second + 1) != std::string::npos) return std::nullopt;
    const std::optional<int> a = whole_piece(text.substr(0, first));
    const std::optional<int> b = whole_piece(text.substr(first + 1, second - first - 1));
    const std::optional<int> c = whole_piece(text.substr(second + 1));
    if (!a || !b || !c) return std::nullopt;
    return Parts{*a, *b, *c};
}

void Package::load_package() { load_package(Paths::data_file(kFileName)); }

void Package::load_package(const std::string& path) {
    // Reset first, so a failed reload does not leave the previous version standing.
    version = kDefaultVersion;
    major = minor = patch = 0;
    if (FileAccess::file_exists(path)) {
        const std::optional<std::string> text = FileAccess::read(path);
        std::string error;
        const std::optional<Value> data = text ? Json::parse(*text, &error) : std::nullopt;
        // The key is checked before the lookup because indexing a const value needs it to exist.
        // `stored` points into `data`.
        const Value* stored = data && data->is_object() && data->contains("version") ? &(*data)["version"] : nullptr;
        const std::optional<Parts> parts =
            stored && stored->is_string() ? parse_version(stored->get<std::string>()) : std::nullopt;
        if (parts) {
            version = stored->get<std::string>();
            major = parts->major;
            minor = parts->minor;
            patch = parts->patch;
        } else {
            Log::warning("package: '" + path + "' holds no version of three whole numbers, " + kDefaultVersion +
                         " is shown" + (error.empty() ? "" : " (" + error + ")"));
        }
    }
    version_loaded.emit();
}

int64_t Package::version_code() const {
    int64_t code = 0;
    // Reads the text, not the three numbers. A loaded version has at most 18 digits, which fits an
    // int64_t.
    for (const char c : version) {
        if (c >= '0' && c <= '9') code = code * 10 + (c - '0');
    }
    return code;
}

std::string Package::short_version() const { return std::to_string(major) + "." + std::to_string(minor); }

}  // namespace qm
