#pragma once
#include <array>
#include <string>

#include "UI/PopupAnswers.h"
#include "engine/gui/Panel.h"

namespace qm {

class LabelControl;
class UiDialogueButton;

// What a chalk board says: the bundle's name as its title and, one a line, each required
// item with its count ("Wood x 50"); lines beyond the bundle's list stay hidden.
class ChalkBoardMenu : public Panel, public PopupAnswers {
public:
    static constexpr Vector2 kSize{420.0, 380.0};
    static constexpr int kLines = 8;
    static constexpr int kTitleFontSize = 26;
    static constexpr int kLineFontSize = 18;
    // The board's slate and its chalk.
    static constexpr Color kSlate{0x2e / 255.0, 0x4a / 255.0, 0x3f / 255.0};
    static constexpr Color kChalk{0xf2 / 255.0, 0xee / 255.0, 0xe3 / 255.0};

    ChalkBoardMenu();

    void show_bundle(const std::string& bundle_id);
    void focus_close();

    LabelControl* get_title() const { return title_; }
    LabelControl* get_line(int i) const { return lines_[static_cast<size_t>(i)]; }
    UiDialogueButton* get_close() const { return close_button_; }

private:
    LabelControl* title_ = nullptr;
    std::array<LabelControl*, kLines> lines_{};
    UiDialogueButton* close_button_ = nullptr;
};

}  // namespace qm
