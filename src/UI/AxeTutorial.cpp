/*
 * Lays out a tutorial topic as a column of title, picture, text and one input row per action. The
 * constructor builds everything in the standalone look, and _ready then adjusts alignment, font
 * size and colours if codex_layout is on. That flag is read only there, so it has to be set before
 * the node enters the tree.
 */
#include "UI/AxeTutorial.h"

#include "UI/InputControlUniversal.h"
#include "Utils/GameUtils.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

AxeTutorial::AxeTutorial(std::string name, int picture_frame, std::string title_key, std::string text_key,
                         std::vector<Row> rows)
    : VBoxContainer(std::move(name)), rows_(std::move(rows)) {
    set_separation(kSeparation);
    set_h_size_flags(SIZE_EXPAND_FILL);
    title_ = add_child(std::make_unique<LabelControl>("Title"));
    title_->set_text(std::move(title_key));
    title_->set_font_size(kTitleFontSize);
    title_->set_align(HorizontalAlignment::Center);
    picture_ = add_child(std::make_unique<TextureRect>("Picture"));
    // The sheet is a single row of 48 wide frames: frame 2 starts at x = 96.
    picture_->set_texture(TextureRegion(TextureCache::instance().get(kPictureSheet),
                                        Rect2(kPictureFrame * picture_frame, 0.0, kPictureFrame, kPictureFrame)));
    // Lets the minimum size below, not the 48 frame, decide how large the picture is.
    picture_->set_ignore_texture_size(true);
    picture_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    picture_->set_custom_minimum_size({kPictureSize, kPictureSize});
    text_ = add_child(std::make_unique<LabelControl>("Label"));
    text_->set_text(std::move(text_key));
    text_->set_autowrap(true);
    text_->set_font_size(kTextFontSize);
    text_->set_h_size_flags(SIZE_EXPAND_FILL);
    // Reads rows_ because the parameter has been moved from. A Row holds the text key first, while
    // the control takes the action first, hence the swapped order.
    for (const Row& row : rows_) add_child(std::make_unique<InputControlUniversal>("Row", row.second, row.first));
}

void AxeTutorial::_ready() {
    set_alignment(codex_layout ? Alignment::Begin : Alignment::Center);
    if (codex_layout) {
        // Only the text shrinks, from 20 to 18; the title keeps its size and just changes colour.
        text_->set_font_size(kCodexFontSize);
        text_->set_font_color(GameUtils::COLOR_AMPHORA);
        title_->set_font_color(GameUtils::COLOR_AMPHORA);
    }
}

}  // namespace qm
