#pragma once
#include <memory>
#include <string>

namespace qm {

class LabelControl;

// The codex's writing: labels in the book's ink, at the page's sizes.
class CodexText {
public:
    static constexpr int kTitleSize = 24;
    static constexpr int kTextSize = 18;
    static constexpr int kSmallSize = 16;

    // A label of `text` (a key, translated as it shows) in the book's ink.
    static std::unique_ptr<LabelControl> label(std::string name, std::string text, int size = kTextSize);
    // A page's heading, centred.
    static std::unique_ptr<LabelControl> title(std::string name, std::string text);
};

}  // namespace qm
