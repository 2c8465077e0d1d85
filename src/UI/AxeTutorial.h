#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class LabelControl;
class TextureRect;

// The content of a tool or situation topic (hoe, axe, pickaxe, watering can, fishing, planting,
// energy, sleeping, the dresser): its title, a picture, a short text and the glyph rows of the
// actions it teaches. The codex's help page shows it with `codex_layout` on: at the top, the
// text in the book's ink.
class AxeTutorial : public VBoxContainer {
public:
    static constexpr const char* kPictureSheet = "assets/ui/codex/stickers.png";
    static constexpr double kPictureFrame = 48.0;
    static constexpr double kPictureSize = 96.0;
    static constexpr int kTitleFontSize = 26;
    static constexpr int kTextFontSize = 20;
    static constexpr int kCodexFontSize = 18;
    static constexpr double kSeparation = 12.0;
    // A glyph row: the label's text key and the action.
    using Row = std::pair<const char*, const char*>;

    AxeTutorial(std::string name, int picture_frame, std::string title_key, std::string text_key,
                std::vector<Row> rows);

    void _ready() override;

    bool codex_layout = false;

    LabelControl* title_label() const { return title_; }
    LabelControl* text_label() const { return text_; }
    TextureRect* picture() const { return picture_; }
    int row_count() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<Row> rows_;
    LabelControl* title_ = nullptr;
    TextureRect* picture_ = nullptr;
    LabelControl* text_ = nullptr;
};

}  // namespace qm
