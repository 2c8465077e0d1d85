#pragma once
#include <string>

namespace qm {

// Finds font files: the game's own fonts folder first ("fonts" of the data folder), then the
// place Debian's packages install the file to, then anywhere under /usr/share/fonts.
class FontLocator {
public:
    // The full path of a font file by its file name ("NotoSans-Regular.ttf"), "" when none
    // is found. Results are remembered.
    static std::string find(const std::string& file_name);
};

}  // namespace qm
