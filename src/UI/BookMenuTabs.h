#pragma once
#include <array>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class BaseButton;
class InputEvent;
class TextureButton;
class TextureRect;
class Timer;
class Tween;

// The codex book's strip of five tabs over its top edge. The page keys turn the tabs round
// (from the first back to the last and on), a tab's button picks its tab, and the focused tab
// bobs up and down. The first tab carries the page keys' glyphs (`ControlsHint`).
class BookMenuTabs : public Control {
public:
    static constexpr int kTabCount = 5;
    static constexpr const char* kSheet = "assets/ui/codex/tabs.png";
    static constexpr Vector2 kFrame{24.0, 20.0};
    static constexpr double kScale = 3.0;
    static constexpr double kTabSpacing = 6.0;
    // How far the active tab stands out, and the bob of a focused or newly picked tab.
    static constexpr double kActiveLift = 6.0;
    static constexpr double kBounceHeight = 8.0;
    static constexpr double kBounceSeconds = 0.2;
    // A held page key turns one tab per debounce; the silent timer covers a turn made for the player.
    static constexpr double kDebounceSeconds = 0.25;
    static constexpr double kSilentSeconds = 0.1;
    // A focused tab bobs again each time this runs out.
    static constexpr double kBounceRepeatSeconds = 1.2;
    // "hint_controls": the page keys' glyphs pulse twice as the book opens.
    static constexpr double kHintPulseSeconds = 0.35;
    static constexpr int kHintPulses = 2;

    BookMenuTabs();
    ~BookMenuTabs() override;

    void set_active_tab(int index, bool animate = false);
    // Back to the first tab without the flip's sound.
    void reset_active_tab();
    void focus_first_tab();
    void focus_active_tab();
    void hint_controls();
    // "ui_pg_up" / "ui_pg_down": true when the key turned a tab.
    bool page_key(const InputEvent& event);

    int active_tab = 0;
    BaseButton* active_button = nullptr;
    // Focus reaching it moves on to the active tab.
    BaseButton* focus_button = nullptr;
    void set_focus_button(BaseButton* relay);

    Signal<int> tab_changed;

    TextureRect* tab_texture(int n) const { return textures_[static_cast<size_t>(n)]; }
    BaseButton* tab_button(int n) const;
    Control* controls_hint() const { return hint_; }
    Timer* debounce_timer() const { return debounce_; }
    Timer* silent_timer() const { return silent_; }
    Timer* bounce_timer() const { return bounce_; }
    bool is_hint_playing() const;

private:
    void bounce(int n);
    void show_frames();
    void on_tab_focus(int n);
    void on_tab_unfocus(int n);

    std::array<TextureRect*, kTabCount> textures_{};
    std::array<TextureButton*, kTabCount> buttons_{};
    std::array<std::shared_ptr<Tween>, kTabCount> bounces_{};
    Control* hint_ = nullptr;
    Timer* debounce_ = nullptr;
    Timer* silent_ = nullptr;
    Timer* bounce_ = nullptr;
    std::shared_ptr<Tween> hint_tween_;
};

}  // namespace qm
