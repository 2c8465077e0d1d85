#pragma once
#include <array>
#include <string>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class MarginContainer;
class RichTextLabel;

// The welcome content: six paragraphs about the island's first day, and below them the keys of
// the device in use (`MarginContainer3`, not on phones and tablets, whose touch controls show
// themselves). The codex's help page shows it with `codex_layout` on.
class WelcomeTutorial : public VBoxContainer {
public:
    static constexpr std::array<const char*, 6> kTextKeys{"WELCOME_1", "WELCOME_2", "WELCOME_4",
                                                           "WELCOME_6", "WELCOME_8", "WELCOME_10"};
    static constexpr int kFontSize = 20;
    static constexpr int kCodexFontSize = 18;
    static constexpr double kSeparation = 10.0;

    explicit WelcomeTutorial(std::string name = "WelcomeTutorial");

    void _ready() override;

    bool codex_layout = false;

    RichTextLabel* text(int n) const { return texts_[static_cast<size_t>(n)]; }
    MarginContainer* keys_block() const { return keys_; }

private:
    std::array<RichTextLabel*, kTextKeys.size()> texts_{};
    MarginContainer* keys_ = nullptr;
};

}  // namespace qm
