/*
 * Turns a font's file name into a full path. find tries the game's folder, then the known package
 * folders, and walks the whole system font tree last because that is the slowest step. Results are
 * kept in a static map for the run.
 */
#include "engine/text/FontLocator.h"

#include <filesystem>
#include <map>

#include "engine/core/Paths.h"

namespace qm {

namespace {

// Where fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk and fonts-symbola put their files.
constexpr const char* kDebianFolders[] = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/ancient-scripts",
};
constexpr const char* kSystemFonts = "/usr/share/fonts";

bool is_file(const std::filesystem::path& p) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::string search(const std::filesystem::path& root, const std::string& file_name) {
    std::error_code ec;
    // A root that cannot be opened sets ec, so the loop is skipped and the result is empty.
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == file_name && is_file(it->path())) return it->path().string();
    }
    return "";
}

}  // namespace

std::string FontLocator::find(const std::string& file_name) {
    static std::map<std::string, std::string> found;
    const auto known = found.find(file_name);
    if (known != found.end()) return known->second;
    std::string path;
    const std::filesystem::path own = std::filesystem::path(Paths::data_dir()) / "fonts" / file_name;
    if (is_file(own)) path = own.string();
    for (const char* folder : kDebianFolders) {
        if (!path.empty()) break;
        const std::filesystem::path p = std::filesystem::path(folder) / file_name;
        if (is_file(p)) path = p.string();
    }
    if (path.empty()) path = search(kSystemFonts, file_name);
    // Misses are stored as well, so a font installed while the game runs is not noticed until a
    // restart.
    found[file_name] = path;
    return path;
}

}  // namespace qm
