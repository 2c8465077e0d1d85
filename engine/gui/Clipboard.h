#pragma once
#include <string>

namespace qm {

// The system clipboard's text. Without a video system (headless runs) the text is kept for
// this process only, so copy and paste still work between fields.
class Clipboard {
public:
    static void set_text(const std::string& text);
    static std::string get_text();
};

}  // namespace qm
