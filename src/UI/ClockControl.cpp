/*
 * Shows a small clock when the night grows late and takes it away once the player sleeps. `late`
 * is reached from the day cycle's signal or from a check one second after start-up; it fades the
 * clock in, starts the pulse and waits for the player's `enter_sleep`. Visibility and pulse are
 * handled apart, so with "always_show_ui" on the fades are skipped and the pulse still runs.
 * `tween_` holds the one fade in progress, and whatever sets the alpha kills it first.
 */
#include "UI/ClockControl.h"

#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "UI/Clock.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/NinePatch.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr double kPanelCorner = 16.0;
constexpr double kPanelScale = 0.5;
}  // namespace

ClockControl::ClockControl() : Control("ClockControl") {
    set_mouse_filter(MouseFilter::Ignore);
    set_size({kSide, kSide});
    // Scaling works around the pivot, so the pulse grows from the centre, not from the top left
    // corner.
    set_pivot_offset({kSide / 2.0, kSide / 2.0});
    // The panel is painted at half size so its corners fit the small clock.
    auto* panel = add_child(std::make_unique<NinePatch>("Panel"));
    panel->set_texture(TextureCache::instance().get(kPanel));
    // 24 / 0.5 gives a panel of 48, drawn back at 24; its corners of 16 come out as 8.
    panel->set_size(Vector2{kSide, kSide} / kPanelScale);
    panel->set_scale({kPanelScale, kPanelScale});
    panel->set_margins({kPanelCorner, kPanelCorner, kPanelCorner, kPanelCorner});
    clock_ = add_child(std::make_unique<Clock>());
    clock_->set_position({kSide / 2.0, kSide / 2.0});

    animation_ = add_child(std::make_unique<AnimationPlayer>());
    auto scale_track = [this](Animation& clip) {
        return clip.add_value_track<Vector2>(this, "scale", [this](const Vector2& s) { set_scale(s); });
    };
    // Loops from 1.0 up to 1.15 at half a second and back. The first and last keys are equal, so
    // the repeat shows no jump.
    Animation& pulse = animation_->add_animation("scale", kPulseSeconds, true);
    const int track = scale_track(pulse);
    pulse.add_key(track, 0.0, Vector2{1.0, 1.0});
    pulse.add_key(track, kPulseSeconds / 2.0, Vector2{kPulseScale, kPulseScale});
    pulse.add_key(track, kPulseSeconds, Vector2{1.0, 1.0});
    // One key at scale 1.0. Playing it replaces the pulse, which could otherwise leave the clock
    // enlarged.
    Animation& reset = animation_->add_animation("RESET", kFadeSeconds / 10.0, false);
    reset.add_key(scale_track(reset), 0.0, Vector2{1.0, 1.0});

    startup_timer_ = add_child(std::make_unique<Timer>("StartupTimer", kStartupSeconds, true));
    startup_timer_->set_autostart(true);
}

ClockControl::~ClockControl() {
    if (tween_) tween_->kill();
}

// The late hours run over midnight, hence "or": 23.5 and 0.5 are both late, while 1.0 is not.
bool ClockControl::is_late_hour(double hour) { return hour >= kLateHour || hour < kLateUntil; }

void ClockControl::_ready() {
    Settings* settings = singleton<Settings>();
    set_always_show_ui(settings && settings->get_bool("always_show_ui"));
    if (settings) settings->always_show_ui_changed.connect(this, [this](bool on) { set_always_show_ui(on); });
    if (DayCycle* day = singleton<DayCycle>()) {
        day->day_cycle_late.connect(this, [this] { late(); });
        day->day_cycle_finished.connect(this, [this] { animation_->play("RESET"); });
    }
    // Covers a game that starts when it is already late, without waiting for the day cycle's
    // signal.
    startup_timer_->timeout.connect(this, [this] {
        const DayCycle* day = singleton<DayCycle>();
        if (day && is_late_hour(day->get_day_position())) late();
    });
}

// Jumps straight to the final state. A fade still running would overwrite the alpha set here, so
// it is killed first.
void ClockControl::set_always_show_ui(bool on) {
    always_show_ui_ = on;
    if (tween_) tween_->kill();
    set_visible(on);
    set_modulate({1.0, 1.0, 1.0, on ? 1.0 : 0.0});
}

// Starts from the current alpha, so a fade turned round midway does not jump. Killing the old
// tween also drops its callback, and a cancelled fade-out cannot hide the clock later.
void ClockControl::fade(double to, bool hide_when_done) {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), to, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    if (hide_when_done) {
        tween_->tween_callback([this] {
            if (get_modulate().a > 0.0) return;
            animation_->play("RESET");
            hide();
        });
    }
}

void ClockControl::late() {
    const GameUtils* utils = singleton<GameUtils>();
    auto* player = dynamic_cast<Player*>(utils ? utils->get_group_node(Player::kGroup) : nullptr);
    if (!player || player->sleeping) return;
    if (!always_show_ui_) {
        // Comes before the fade because the clock may have been hidden after the last one, and a
        // hidden control shows nothing at any alpha.
        show();
        fade(1.0, false);
    }
    animation_->play("scale");
    // One sleep ends one late night, however often it is called late.
    if (waiting_for_sleep_) return;
    // Guards the one-shot connection below: a second late call restarts the pulse but adds no
    // second handler. `on_player_asleep` clears it for the next night.
    waiting_for_sleep_ = true;
    player->enter_sleep.connect(this, [this] { on_player_asleep(); }, CONNECT_ONE_SHOT);
}

void ClockControl::on_player_asleep() {
    waiting_for_sleep_ = false;
    animation_->play("RESET");
    if (!always_show_ui_) fade(0.0, true);
}

}  // namespace qm
