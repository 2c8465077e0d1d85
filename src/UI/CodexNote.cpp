/*
 * Builds a strip of paper with wrapped text and a button that is given no picture, and counts the
 * pushes on that button. The first five only count; from the sixth on, a push also starts a
 * one-second timer. Letting go early stops the timer and clears the count, while the timeout
 * enables the debug console.
 */
#include "UI/CodexNote.h"

#include <algorithm>

#include "UI/CodexText.h"
#include "UI/GameEventsBar.h"
#include "UI/UiCues.h"
#include "Utils/DebugConsole.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

// A style out of range is clamped to the nearest paper: 7 gives 3 and -1 gives 0.
CodexNote::CodexNote(std::string text_key, int paper_style)
    : MarginContainer("CodexNote"), style(std::clamp(paper_style, 0, kStyles - 1)) {
    paper_ = add_child(std::make_unique<TextureRect>("Paper"));
    // The papers are stacked in the sheet, so style 2 starts at y = 48.
    paper_->set_texture(TextureRegion(TextureCache::instance().get(kSheet),
                                      Rect2(0.0, kFrame.y * style, kFrame.x, kFrame.y)));
    paper_->set_ignore_texture_size(true);
    paper_->set_stretch(TextureRect::Stretch::Scale);
    auto* pad = add_child(std::make_unique<MarginContainer>("Text"));
    pad->set_margins(kPadding);
    pad->set_margin(Side::Left, kPadding + kEdge);
    auto label = CodexText::label("Label", std::move(text_key));
    label->set_autowrap(true);
    // Darker than the pages' ink: the papers are light and coloured.
    label->set_font_color(GameUtils::COLOR_MAGOS);
    label_ = pad->add_child(std::move(label));
    button_ = add_child(std::make_unique<TextureButton>("Button"));
    button_->set_focus_mode(FocusMode::All);
    button_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    button_->button_down.connect(this, [this] { on_button_down(); });
    button_->button_up.connect(this, [this] { on_button_up(); });
    long_press_ = add_child(std::make_unique<Timer>("LongPressTimer", kLongPressSeconds, true));
    long_press_->timeout.connect(this, [this] { on_long_press(); });
}

void CodexNote::on_button_down() {
    ++pressed_counter;
    if (pressed_counter <= kPushesBeforeHold) return;
    UiCues::play("click");
    long_press_->start();
}

void CodexNote::on_button_up() {
    // A stopped timer means a push that only counted, whose count must be kept, or a hold that
    // already reached on_long_press().
    if (long_press_->is_stopped()) return;
    long_press_->stop();
    pressed_counter = 0;
}

void CodexNote::on_long_press() {
    UiCues::play("upgrade");
    pressed_counter = 0;
    if (GameEventsBar* bar = singleton<GameEventsBar>()) bar->show_description(kNotice);
    if (DebugConsole* console = singleton<DebugConsole>()) console->force_enable();
}

}  // namespace qm
