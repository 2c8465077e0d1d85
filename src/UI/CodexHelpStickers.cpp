/*
 * Builds a grid of picture buttons, one per topic, cut from a single sheet. Focus is what selects:
 * a sticker that gains it sends its topic out through sticker_changed. Turning to tab 1 starts a
 * short timer and then focuses the last sticker, and the running timer is what keeps that one
 * focus silent.
 */
#include "UI/CodexHelpStickers.h"

#include "UI/Settings.h"
#include "UI/UiCues.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/TextureButton.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// A sticker's frame: row 0 plain, row 1 with the focus ring.
TextureRegion sticker_frame(int n, bool focused) {
    // The column is the sticker's index and the row its state, so sticker 2 with focus is the
    // square at (96, 48).
    return TextureRegion(TextureCache::instance().get(CodexHelpStickers::kSheet),
                         Rect2(CodexHelpStickers::kFrame * n, focused ? CodexHelpStickers::kFrame : 0.0,
                               CodexHelpStickers::kFrame, CodexHelpStickers::kFrame));
}
}  // namespace

CodexHelpStickers::CodexHelpStickers() : GridContainer("CodexHelpStickers") {
    set_columns(kColumns);
    set_h_separation(kSpacing);
    set_v_separation(kSpacing);
    set_h_size_flags(SIZE_SHRINK_CENTER);
    for (size_t i = 0; i < kTopics.size(); ++i) {
        auto* sticker = add_child(std::make_unique<TextureButton>(std::string(kTopics[i]) + "Sticker"));
        sticker->set_normal_texture(sticker_frame(static_cast<int>(i), false));
        sticker->set_focused_texture(sticker_frame(static_cast<int>(i), true));
        sticker->set_hover_texture(sticker_frame(static_cast<int>(i), true));
        sticker->set_ignore_texture_size(true);
        sticker->set_custom_minimum_size({kSize, kSize});
        sticker->set_focus_mode(FocusMode::All);
        const bool welcome = i == kWelcome;
        // The timer is read only when focus arrives, so it can be made after the loop.
        sticker->focus_entered.connect(this, [this, i, welcome] {
            if (!welcome || silent_focus_->is_stopped()) UiCues::play("focus");
            sticker_changed.emit(kTopics[i]);
        });
        stickers_[i] = sticker;
    }
    silent_focus_ = add_child(std::make_unique<Timer>("SilentFocusTimer", kSilentFocusSeconds, true));
}

void CodexHelpStickers::on_tab_changed(int index) {
    if (index != 1) return;
    // Has to run before the grab below, because the focus handler asks whether it is stopped.
    silent_focus_->start();
    const Settings* settings = singleton<Settings>();
    const double spacing = settings && settings->get_bool("extra_scale") ? kScaledSpacing : kSpacing;
    set_h_separation(spacing);
    set_v_separation(spacing);
    stickers_[kWelcome]->grab_focus();
}

}  // namespace qm
