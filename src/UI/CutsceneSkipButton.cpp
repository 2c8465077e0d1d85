/*
 * Turns a held key or finger into a single `skipped` signal. A key press goes straight to
 * start_hold, while a touch first has to outlast the tap timer. From then on the hold timer is the
 * one clock: _process only copies its progress to the ring, and its timeout finishes the skip.
 * Letting go runs stop_hold, which cancels that timer. The flag holding_ and the per-frame
 * processing are switched on and off together.
 */
#include "UI/CutsceneSkipButton.h"

#include "UI/InputGlyphSet.h"
#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/Keymaps.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/TextureProgress.h"
#include "engine/input/InputEvent.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
constexpr const char* kSkipAction = "ui_skip_cutscene";
}

CutsceneSkipButton::CutsceneSkipButton(std::string name) : Control(std::move(name)) {
    // The control, its two timers and the fade tween are each set to run during a pause, as a hold
    // needs all of them to get to its end.
    set_process_mode(ProcessMode::Always);
    set_mouse_filter(MouseFilter::Ignore);
    const Vector2 view = ViewportStretch::main().get_visible_size();
    // Worked out once, from the view size at construction: a view of 1280 by 720 puts the corner
    // at (1192, 632), which is 64 + 24 in from each edge.
    set_position(view - kSize - kMargin);
    set_size(kSize);
    auto ring = std::make_unique<TextureProgress>("Ring");
    ring->set_under_texture(TextureRegion(TextureCache::instance().get(kRingBack)));
    ring->set_progress_texture(TextureRegion(TextureCache::instance().get(kRing)));
    ring->set_fill_mode(TextureProgress::Fill::Clockwise);
    ring->set_min(0.0);
    ring->set_max(100.0);
    ring->set_step(0.0);
    ring->set_size(kSize);
    ring->set_mouse_filter(MouseFilter::Ignore);
    ring_ = add_child(std::move(ring));
    auto glyphs = std::make_unique<InputGlyphSet>("Glyphs", "InputControlXbox");
    glyphs->set_position((kSize - Vector2(InputGlyphTable::kCell, InputGlyphTable::kCell)) * 0.5);
    glyphs_ = add_child(std::move(glyphs));
    auto hold = std::make_unique<Timer>("HoldTimer", kHoldSeconds, true);
    hold->set_process_mode(ProcessMode::Always);
    hold_ = add_child(std::move(hold));
    auto tap = std::make_unique<Timer>("TapTimer", kTapSeconds, true);
    tap->set_process_mode(ProcessMode::Always);
    tap_ = add_child(std::move(tap));
    // Starts transparent through its alpha and not by being hidden, so fade has only one value to
    // drive.
    set_modulate(get_modulate().with_alpha(0.0));
}

void CutsceneSkipButton::_ready() {
    set_process(false);
    hold_->timeout.connect(this, [this] { on_hold_timeout(); });
    tap_->timeout.connect(this, [this] { start_hold(); });
    update_view();
    // Either singleton may be absent; the glyph then keeps what the first update_view gave it.
    if (GameUtils* utils = singleton<GameUtils>()) utils->is_controller_changed.connect(this, [this] { update_view(); });
    if (Keymaps* keymaps = singleton<Keymaps>()) keymaps->keymaps_changed.connect(this, [this] { update_view(); });
}

void CutsceneSkipButton::update_view() { glyphs_->show_action(kSkipAction); }

double CutsceneSkipButton::ring_value() const { return ring_->get_value(); }

void CutsceneSkipButton::_input(InputEvent& event) {
    // A held key repeating never starts the ring over.
    if (event.is_echo()) return;
    if (event.get_type() == InputEventType::ScreenTouch) {
        if (event.is_pressed()) {
            tap_->start();
        } else {
            // A finger lifted within 0.3 seconds stops the tap timer before it can begin a hold. A
            // full skip by touch therefore takes 0.3 + 1.0 = 1.3 seconds.
            tap_->stop();
            stop_hold();
        }
        // Touches end here, so one is never tested against the skip action as well.
        return;
    }
    if (event.is_action_pressed(kSkipAction)) start_hold();
    else if (event.is_action_released(kSkipAction)) stop_hold();
}

void CutsceneSkipButton::start_hold() {
    holding_ = true;
    ring_->set_value(0.0);
    set_process(true);
    hold_->start();
    fade(1.0);
}

// Leaves the ring's value alone, so the ring fades out as it stood; start_hold sets it back to 0.
// A release after a completed hold also lands here and merely fades to 0 again.
void CutsceneSkipButton::stop_hold() {
    holding_ = false;
    set_process(false);
    hold_->stop();
    fade(0.0);
}

void CutsceneSkipButton::_process(double) {
    if (!holding_) return;
    // With 0.25 of the 1.0 second left, this gives 100 * (1 - 0.25) = 75.
    ring_->set_value(100.0 * (1.0 - hold_->get_time_left() / hold_->get_wait_time()));
}

void CutsceneSkipButton::on_hold_timeout() {
    // The state is cleared before `skipped` goes out, so a listener already finds is_holding()
    // false. If the key stays down, its echoes are ignored and another hold needs a new press.
    holding_ = false;
    set_process(false);
    ring_->set_value(0.0);
    fade(0.0);
    UiCues::play("switch");
    skipped.emit();
}

void CutsceneSkipButton::fade(double alpha) {
    // Ends the running fade first; otherwise a quick press and release would leave two tweens
    // pulling the same alpha in opposite directions.
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    fade_->set_pause_mode(TweenPauseMode::Process);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), alpha, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

}  // namespace qm
