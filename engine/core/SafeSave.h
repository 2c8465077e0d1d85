#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// Writing a file so that no crash, power cut or full disk can leave it half written: the new
// contents go to a temporary file in the same directory, are flushed to disk, and are then
// renamed over the old file, and the directory is flushed too. The previous version stays
// beside it as "<name>.bak". Every step is checked; a failure is reported and leaves the old
// file as it was.
class SafeSave {
public:
    // Temporary files end with this; any left by an interrupted write are swept at start.
    static constexpr std::string_view kTempSuffix = ".qm-tmp";
    static constexpr std::string_view kBackupSuffix = ".bak";
    // Where a backup must be copied (no hard links), a larger old file is replaced unkept.
    static constexpr size_t kMaxCopiedBackupBytes = size_t{64} << 20;

    // Replaces `path` with `data`, making the directory when it is missing.
    static bool write(const std::string& path, std::string_view data);
    static std::string backup_path(const std::string& path) { return path + std::string(kBackupSuffix); }
    // Deletes the file and its backup; true when both are gone afterwards.
    static bool remove(const std::string& path);
    // Deletes the temporary files that interrupted writes left in `dir`; returns how many.
    static int sweep_stale_temp_files(const std::string& dir);
};

}  // namespace qm
