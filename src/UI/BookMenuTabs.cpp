/*
 * Runs the strip of five tabs: which one is active, how each is drawn, and where focus goes.
 * Button presses, page keys and resets meet in `set_active_tab`, which stores the index, redraws
 * through `show_frames` and emits `tab_changed`. Focus is tracked apart from the active tab:
 * `active_button` is the focused one, and the repeating timer makes it bob. `bounce` and
 * `show_frames` both place the textures, so the second leaves alone a tab whose tween is still
 * running.
 */
#include "UI/BookMenuTabs.h"

#include "UI/InputControlUniversal.h"
#include "UI/UiCues.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputEvent.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// One sheet frame of 24 x 20 at scale 3, so 72 x 60 on screen.
constexpr Vector2 kTabSize{BookMenuTabs::kFrame.x * BookMenuTabs::kScale, BookMenuTabs::kFrame.y * BookMenuTabs::kScale};
constexpr double kHintWidth = 110.0;

// The sheet has a column per tab and two rows, inactive above active. Tab 2 when active is the 24
// x 20 frame at (48, 20).
TextureRegion tab_frame(int n, bool active) {
    return TextureRegion(TextureCache::instance().get(BookMenuTabs::kSheet),
                         Rect2(BookMenuTabs::kFrame.x * n, active ? BookMenuTabs::kFrame.y : 0.0, BookMenuTabs::kFrame.x,
                               BookMenuTabs::kFrame.y));
}
}  // namespace

BookMenuTabs::BookMenuTabs() : Control("BookMenuTabs") {
    // Five tabs and four gaps give 5 * 72 + 4 * 6 = 384 across; the height is 60 plus the 6 by
    // which the active tab stands out.
    set_size({kTabCount * kTabSize.x + (kTabCount - 1) * kTabSpacing, kTabSize.y + kActiveLift});
    for (int n = 0; n < kTabCount; ++n) {
        auto* texture = add_child(std::make_unique<TextureRect>("Tab" + std::to_string(n + 1) + "Texture"));
        texture->set_ignore_texture_size(true);
        texture->set_stretch(TextureRect::Stretch::Scale);
        // Tabs start 78 apart, so tab 2 stands at x 156. A y of 6 is the resting place of an
        // inactive tab; the active one rests at 0.
        texture->set_position({n * (kTabSize.x + kTabSpacing), kActiveLift});
        texture->set_size(kTabSize);
        auto* button = texture->add_child(std::make_unique<TextureButton>("Button"));
        button->set_anchors_and_offsets_preset(Control::Preset::FullRect);
        button->set_focus_mode(FocusMode::All);
        button->pressed.connect(this, [this, n] { set_active_tab(n); });
        button->focus_entered.connect(this, [this, n] { on_tab_focus(n); });
        button->focus_exited.connect(this, [this, n] { on_tab_unfocus(n); });
        textures_[static_cast<size_t>(n)] = texture;
        buttons_[static_cast<size_t>(n)] = button;
    }
    // The page keys' glyphs beside the first tab.
    auto hint = std::make_unique<HBoxContainer>("ControlsHint");
    hint->add_child(std::make_unique<InputControlUniversal>("PageUp", "ui_pg_up"));
    hint->add_child(std::make_unique<InputControlUniversal>("PageDown", "ui_pg_down"));
    hint->set_size({kHintWidth, kTabSize.y});
    // As a child of the first tab's texture, the hint moves with that tab's lift and bob. Its
    // negative x puts it to the left of the strip.
    hint_ = textures_[0]->add_child(std::move(hint));
    hint_->set_position({-kHintWidth - kTabSpacing, 0.0});

    debounce_ = add_child(std::make_unique<Timer>("DebounceTimer", kDebounceSeconds, true));
    silent_ = add_child(std::make_unique<Timer>("SilentTimer", kSilentSeconds, true));
    bounce_ = add_child(std::make_unique<Timer>("BounceTimer", kBounceRepeatSeconds, false));
    // The focused button is looked up at each timeout, so the timer follows focus without being
    // rewired. A null `active_button` matches no tab.
    bounce_->timeout.connect(this, [this] {
        for (int n = 0; n < kTabCount; ++n) {
            if (buttons_[static_cast<size_t>(n)] == active_button) bounce(n);
        }
    });
    // Has to come after the loop that fills `textures_`, which it reads for each tab.
    show_frames();
}

BookMenuTabs::~BookMenuTabs() = default;

BaseButton* BookMenuTabs::tab_button(int n) const { return buttons_[static_cast<size_t>(n)]; }

void BookMenuTabs::show_frames() {
    for (int n = 0; n < kTabCount; ++n) {
        TextureRect* texture = textures_[static_cast<size_t>(n)];
        texture->set_texture(tab_frame(n, n == active_tab));
        // A tween that is still running sets the position itself, so the tab is moved to its rest
        // only when none is.
        if (!bounces_[static_cast<size_t>(n)] || !bounces_[static_cast<size_t>(n)]->is_valid()) {
            texture->set_position({texture->get_position().x, n == active_tab ? 0.0 : kActiveLift});
        }
    }
    // The active tab lies over its neighbours.
    move_child(textures_[static_cast<size_t>(active_tab)], get_child_count() - 1);
}

// An index out of range or already active is dropped without sound or signal. `active_tab` is
// stored before the redraw and the bob because both read it to find a tab's resting height.
void BookMenuTabs::set_active_tab(int index, bool animate) {
    if (index < 0 || index >= kTabCount || index == active_tab) return;
    active_tab = index;
    if (silent_->is_stopped()) UiCues::play("book_flip");
    show_frames();
    if (animate) bounce(index);
    tab_changed.emit(index);
}

void BookMenuTabs::reset_active_tab() {
    // Started first, because `set_active_tab` plays the flip only while this timer is stopped. It
    // runs even when the first tab is already active, so another turn within 0.1 seconds is silent
    // too.
    silent_->start();
    set_active_tab(0);
}

// Lifts a tab by 8 and drops it back, 0.2 seconds each way: the active tab goes from 0 to -8,
// another from 6 to -2.
void BookMenuTabs::bounce(int n) {
    TextureRect* texture = textures_[static_cast<size_t>(n)];
    const double rest = n == active_tab ? 0.0 : kActiveLift;
    auto& tween = bounces_[static_cast<size_t>(n)];
    if (tween) tween->kill();
    // A bob cut short leaves the tab in mid-air; going back to the rest height first keeps
    // repeated bobs from drifting.
    texture->set_position({texture->get_position().x, rest});
    tween = Tween::create(texture);
    tween->set_pause_mode(TweenPauseMode::Process);
    const double x = texture->get_position().x;
    auto move = [texture](const Vector2& p) { texture->set_position(p); };
    tween->tween_method<Vector2>(move, Vector2(x, rest), Vector2(x, rest - kBounceHeight), kBounceSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::In);
    tween->tween_method<Vector2>(move, Vector2(x, rest - kBounceHeight), Vector2(x, rest), kBounceSeconds)
        .set_trans(TransitionType::Bounce)
        .set_ease(EaseType::Out);
}

// A hidden strip or a running debounce gives false, so the caller can tell that the key did
// nothing.
bool BookMenuTabs::page_key(const InputEvent& event) {
    if (!is_visible_in_tree() || !debounce_->is_stopped()) return false;
    int to = -1;
    // Adding the count less one steps back without a negative remainder: from tab 0, (0 + 4) % 5
    // is 4. Going down from tab 4, 5 % 5 is 0.
    if (event.is_action_pressed("ui_pg_up")) to = (active_tab + kTabCount - 1) % kTabCount;
    else if (event.is_action_pressed("ui_pg_down")) to = (active_tab + 1) % kTabCount;
    if (to < 0) return false;
    debounce_->start();
    set_active_tab(to, true);
    return true;
}

void BookMenuTabs::focus_first_tab() { buttons_[0]->grab_focus(); }

void BookMenuTabs::focus_active_tab() { buttons_[static_cast<size_t>(active_tab)]->grab_focus(); }

// The relay is used at once and must not be null. Each call adds a connection, so it is meant for
// one call per relay.
void BookMenuTabs::set_focus_button(BaseButton* relay) {
    focus_button = relay;
    relay->focus_entered.connect(this, [this] { focus_active_tab(); });
}

void BookMenuTabs::on_tab_focus(int n) {
    UiCues::play("focus");
    active_button = buttons_[static_cast<size_t>(n)];
    bounce(n);
    bounce_->start();
    // While a tab has focus the relay cannot take it, so moving off the strip does not land on the
    // relay and bounce straight back. `on_tab_unfocus` opens it again.
    if (focus_button) focus_button->set_focus_mode(FocusMode::None);
}

void BookMenuTabs::on_tab_unfocus(int n) {
    // Cleared only if it still names this tab, so a tab that has already taken over the field
    // keeps it.
    if (active_button == buttons_[static_cast<size_t>(n)]) active_button = nullptr;
    bounce_->stop();
    if (focus_button) focus_button->set_focus_mode(FocusMode::All);
}

void BookMenuTabs::hint_controls() {
    if (hint_tween_) hint_tween_->kill();
    hint_tween_ = Tween::create(hint_);
    hint_tween_->set_pause_mode(TweenPauseMode::Process);
    // The steps run one after another: two pulses of two 0.35 second halves last 1.4 seconds and
    // end fully opaque.
    for (int i = 0; i < kHintPulses; ++i) {
        hint_tween_->tween_property(CanvasProperties::modulate_alpha(hint_), 0.3, kHintPulseSeconds)
            .set_trans(TransitionType::Sine)
            .set_ease(EaseType::InOut);
        hint_tween_->tween_property(CanvasProperties::modulate_alpha(hint_), 1.0, kHintPulseSeconds)
            .set_trans(TransitionType::Sine)
            .set_ease(EaseType::InOut);
    }
}

// False before the first hint, when there is no tween, and again once the tween has finished or
// been killed.
bool BookMenuTabs::is_hint_playing() const { return hint_tween_ && hint_tween_->is_valid(); }

}  // namespace qm
