#pragma once
#include <array>
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/GridContainer.h"

namespace qm {

class TextureButton;
class Timer;

// The help tab's nine stickers, one per topic the tutorials teach; the focused one shows its
// topic on the facing page. Opening the tab focuses the Welcome sticker without a sound.
class CodexHelpStickers : public GridContainer {
public:
    static constexpr std::array<const char*, 9> kTopics{"Hoe",      "Axe",    "Pickaxe",  "WateringCan", "Fishing",
                                                        "Planting", "Energy", "Sleeping", "Welcome"};
    static constexpr const char* kSheet = "assets/ui/codex/stickers.png";
    static constexpr double kFrame = 48.0;
    static constexpr double kSize = 104.0;
    static constexpr int kColumns = 3;
    static constexpr double kSpacing = 30.0;
    static constexpr double kScaledSpacing = 20.0;
    static constexpr double kSilentFocusSeconds = 0.1;
    static constexpr int kWelcome = 8;

    CodexHelpStickers();

    // The book turned to a tab.
    void on_tab_changed(int index);

    Signal<const std::string&> sticker_changed;

    TextureButton* sticker(int n) const { return stickers_[static_cast<size_t>(n)]; }
    Timer* silent_focus_timer() const { return silent_focus_; }

private:
    std::array<TextureButton*, kTopics.size()> stickers_{};
    Timer* silent_focus_ = nullptr;
};

}  // namespace qm
