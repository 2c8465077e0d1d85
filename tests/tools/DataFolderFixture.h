#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../engine/core/TempDir.h"

namespace qm {

// A fresh data folder with its "translations" folder, for the content check's fixtures.
class DataFolderFixture {
public:
    DataFolderFixture() { std::filesystem::create_directories(dir_.file("translations")); }

    const std::string& path() const { return dir_.path(); }
    // Writes a file of the folder, byte for byte; `name` is relative to it.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_.file(name), std::ios::binary) << text;
    }

    // The lines a check reports, one under the other, for failure messages.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }

private:
    test::TempDir dir_;
};

}  // namespace qm
