/*
 * Shows a wave's state on screen and keeps it in step with a level and a player by two routes:
 * signals drive health, experience and score, while the countdown is polled each frame. set_level
 * binds the arena and hands its player to set_player, and both drop the old connections first.
 * When the level is finished or lost it is released and the countdown stops, but the player's
 * signals stay connected. A level-up pauses the tree and emits upgrade; here only
 * _on_upgrade_accepted resumes it, so whoever answers that signal has to lead back there.
 */
#include "Minigames/VuzuZodIrev/ArenaStatsPanel.h"

#include <cmath>
#include <string>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "Minigames/VuzuZodIrev/EndScreen.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/StatusEmote.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ProgressBar.h"
#include "engine/text/TranslationServer.h"

namespace qm::vuzuzodirev {

namespace {
constexpr double kBarWidth = 260.0;
constexpr double kBarHeight = 24.0;
constexpr double kFaceScale = 3.0;
constexpr double kMargin = 24.0;

// Wraps a control's scale as a getter and setter pair a tween can drive. It holds c as a bare
// pointer, so the control has to outlive any tween still using the property.
NodeProperty<Vector2> control_scale(Control* c) {
    return NodeProperty<Vector2>(c, "scale", [c] { return c->get_scale(); }, [c](const Vector2& s) { c->set_scale(s); });
}
// The angle is in radians; _on_score_changed converts its tilt from degrees before passing it on.
NodeProperty<double> control_rotation(Control* c) {
    return NodeProperty<double>(c, "rotation", [c] { return c->get_rotation(); },
                                [c](const double& r) { c->set_rotation(r); });
}
}  // namespace

ArenaStatsPanel::ArenaStatsPanel() : Control("Stats") {
    // _on_level_up pauses the tree, and this mode keeps the panel itself processing through that
    // pause.
    set_process_mode(ProcessMode::Always);
    set_size({ArenaUi::kScreenWidth, 140.0});
    set_mouse_filter(MouseFilter::Ignore);
    emote_ = add_child(std::make_unique<StatusEmote>());
    emote_->set_position({kMargin + StatusEmote::kFrameSide * kFaceScale / 2.0, kMargin + 48.0});
    emote_->set_scale({kFaceScale, kFaceScale});
    // Left edge of both bars: the margin, the full width of the enlarged face and a gap of 16
    // pixels.
    const double bars_x = kMargin + StatusEmote::kFrameSide * kFaceScale + 16.0;
    auto bar = [this, bars_x](const char* name, double y) {
        auto* b = add_child(std::make_unique<ProgressBar>(name));
        b->set_position({bars_x, y});
        b->set_size({kBarWidth, kBarHeight});
        // With the pivot on the left edge at half height, a pulsing bar stretches to the right and
        // stays level instead of sliding toward the face.
        b->set_pivot_offset({0.0, kBarHeight / 2.0});
        b->set_percent_visible(false);
        return b;
    };
    auto caption = [this, bars_x](const char* name, double y) {
        LabelControl* l = add_child(ArenaUi::label(name, 22));
        l->set_position({bars_x + 8.0, y});
        // Starting 8 pixels in and 16 narrower than the bar, the caption is 244 wide and leaves
        // equal space on both sides.
        l->set_size({kBarWidth - 16.0, kBarHeight});
        l->set_valign(VerticalAlignment::Center);
        return l;
    };
    hp_bar_ = bar("HPBar", kMargin + 8.0);
    hp_label_ = caption("HPLabel", kMargin + 8.0);
    xp_bar_ = bar("XPBar", kMargin + 48.0);
    // The experience bar holds the fraction of a level gained so far, so its full value is 1.
    xp_bar_->set_max(1.0);
    xp_label_ = caption("XPLabel", kMargin + 48.0);
    wave_label_ = add_child(ArenaUi::label("WaveLabel", 30));
    // A box 400 wide from 640 - 200 = 440 to 840 puts the centred text on the middle of the
    // screen; the time label uses the same span.
    wave_label_->set_position({ArenaUi::kScreenWidth / 2.0 - 200.0, kMargin});
    wave_label_->set_size({400.0, 40.0});
    wave_label_->set_align(HorizontalAlignment::Center);
    time_label_ = add_child(ArenaUi::label("WaveTimeLeftLabel", 44));
    time_label_->set_position({ArenaUi::kScreenWidth / 2.0 - 200.0, kMargin + 38.0});
    time_label_->set_size({400.0, 56.0});
    time_label_->set_align(HorizontalAlignment::Center);
    score_box_ = add_child(std::make_unique<Panel>("ScoreBox"));
    score_box_->set_position({ArenaUi::kScreenWidth - kMargin - 300.0, kMargin});
    score_box_->set_size({300.0, 60.0});
    // The middle of the 300 x 60 box, so the pop and the tilt in _on_score_changed turn about its
    // centre.
    score_box_->set_pivot_offset({150.0, 30.0});
    score_label_ = score_box_->add_child(ArenaUi::label("ScoreLabel", 34));
    score_label_->set_size({300.0, 60.0});
    score_label_->set_align(HorizontalAlignment::Center);
    score_label_->set_valign(VerticalAlignment::Center);
    tick_ = add_child(std::make_unique<AudioStreamPlayer>("Tick"));
    tick_->load_stream(kTickSound);
    tick_->set_bus("SFX");
    // A language picked in the settings menu mid-run shows at once, not from the next wave.
    TranslationServer::locale_changed().connect(this, [this] {
        set_wave(wave_);
        refresh_xp();
    });
}

ArenaStatsPanel::~ArenaStatsPanel() = default;

// Starts hidden, so the panel's owner has to show it. Without the globals singleton the score
// stays at zero, since nothing else feeds it.
void ArenaStatsPanel::_ready() {
    Control::_ready();
    hide();
    show_score(0.0);
    if (VuzuZodIrevGlobals* globals = singleton<VuzuZodIrevGlobals>())
        globals->score_changed.connect(this, [this](double value) { _on_score_changed(value); });
}

// Binds the panel to an arena, or only detaches it when given null. The labels are filled here at
// once, so they are right before the next frame is processed.
void ArenaStatsPanel::set_level(Level* arena) {
    // Has to come before the assignment below: unbind finds the old signals through level, and the
    // stored ids belong to that old arena.
    unbind();
    level = arena;
    if (!arena) return;
    finished_link_ = arena->level_finished.connect(this, [this] { unbind(); });
    lost_link_ = arena->level_lost.connect(this, [this] { unbind(); });
    set_player(arena->player());
    set_wave(arena->wave);
    time_label_->set_text(std::to_string(arena->get_wave_time_left()));
    time_label_->set_font_color(ArenaUi::kCream);
    low_time = false;
    // Infinity makes the first reading count as a drop, so a wave that starts under ten seconds
    // ticks on its first frame.
    time_left = std::numeric_limits<double>::infinity();
}

// Also runs as the handler of both end signals. Clearing level is what stops _process, so the last
// time shown stays on the label.
void ArenaStatsPanel::unbind() {
    if (Level* arena = level.get()) {
        arena->level_finished.disconnect(finished_link_);
        arena->level_lost.disconnect(lost_link_);
    }
    level.reset();
}

// Moves the three stats connections from the old player to the new one, then refreshes at once
// because the signals only report later changes. Null leaves the bars as they were.
void ArenaStatsPanel::set_player(Player* hero) {
    if (Player* old = player.get()) {
        old->stats()->health_chaged.disconnect(health_link_);
        old->stats()->exp_changed.disconnect(exp_link_);
        old->stats()->level_up.disconnect(level_up_link_);
    }
    player = hero;
    if (!hero) return;
    health_link_ = hero->stats()->health_chaged.connect(this, [this](double v) { _on_health_chaged(v); });
    exp_link_ = hero->stats()->exp_changed.connect(this, [this](double) { refresh_xp(); });
    level_up_link_ = hero->stats()->level_up.connect(this, [this](int next) { _on_level_up(next); });
    refresh_hp();
    refresh_xp();
}

// Keeps the number as well as the text, so that a change of language can build the label again.
void ArenaStatsPanel::set_wave(int wave) {
    wave_ = wave;
    wave_label_->set_text(TranslationServer::translate(kWaveKey, {std::to_string(wave)}));
}

void ArenaStatsPanel::_process(double) {
    const Level* arena = level.get();
    if (!arena) return;
    const int t = arena->get_wave_time_left();
    // Ticks once for each new lower second from 9 down to 1. Many frames read the same t, and the
    // comparison with the previous reading keeps them silent; 10 and 0 make no sound.
    if (t > 0 && t < kLowTime && t < time_left) tick_->play();
    time_left = t;
    // The colour turns on the reading of exactly 10, and low_time keeps it from being set again on
    // the following frames.
    if (time_left == kLowTime && !low_time) {
        low_time = true;
        time_label_->set_font_color(ArenaUi::kWarning);
    }
    time_label_->set_text(std::to_string(t));
}

void ArenaStatsPanel::refresh_hp() {
    const Player* hero = player.get();
    if (!hero) return;
    const Stats* s = hero->stats();
    const double before = hp_bar_->get_value();
    hp_bar_->set_max(s->max_health);
    hp_bar_->set_value(s->get_health());
    // The old and new values are both read from the bar, so a refresh that leaves it where it was
    // does not pulse.
    if (before != hp_bar_->get_value()) pulse(hp_bar_);
    // The casts cut off the fraction: 7.9 health is shown as 7.
    hp_label_->set_text(std::to_string(static_cast<long long>(s->get_health())) + "/" +
                        std::to_string(static_cast<long long>(s->max_health)));
}

void ArenaStatsPanel::refresh_xp() {
    const Player* hero = player.get();
    if (!hero) return;
    // The level is a real number whose whole part is the level reached and whose fraction is the
    // progress to the next. At 3.25 the bar stands at 0.25 and the label says 3.
    const double real_level = hero->stats()->get_level();
    const double before = xp_bar_->get_value();
    xp_bar_->set_value(std::fmod(real_level, 1.0));
    if (before != xp_bar_->get_value()) pulse(xp_bar_);
    xp_label_->set_text(TranslationServer::translate(
        kLevelKey, {std::to_string(static_cast<long long>(std::floor(real_level)))}));
}

void ArenaStatsPanel::pulse(Control* control) {
    pulse_tween_ = Tween::create(this);
    // Lets the animation run on during the pause of a level-up instead of freezing at a half-grown
    // size.
    pulse_tween_->set_pause_mode(TweenPauseMode::Process);
    // Both steps start counting together and only the delay keeps them apart: growth takes 0 to
    // 0.1 s, the size holds until 0.2 s and is back to normal at 0.3 s.
    pulse_tween_->set_parallel(true);
    pulse_tween_->tween_property(control_scale(control), Vector2{kPulseScale, kPulseScale}, kPulseSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    pulse_tween_->tween_property(control_scale(control), Vector2{1.0, 1.0}, kPulseSeconds)
        .set_delay(kPulseBack)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

void ArenaStatsPanel::_on_health_chaged(double) {
    refresh_hp();
    const Player* hero = player.get();
    // Guards the division below against a maximum of zero.
    if (!hero || hero->stats()->max_health <= 0.0) return;
    const double ratio = hero->stats()->get_health() / hero->stats()->max_health;
    // Both limits are strict: of 50 health, 9 gives 0.18 and the angry face, 10 gives 0.2 and only
    // the sweat, and 25 changes nothing. Healing that ends below a limit sets the face too.
    if (ratio < 0.2) emote_->angry();
    else if (ratio < 0.5) emote_->sweat();
}

// Only the sound and the face depend on next_level being above zero; the pause and the upgrade
// signal happen for any value. The pause comes first, so listeners to upgrade already find the
// tree stopped.
void ArenaStatsPanel::_on_level_up(int next_level) {
    if (SceneTree* tree = get_tree()) tree->set_paused(true);
    if (next_level > 0) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->upgrade();
        emote_->hype();
    }
    refresh_hp();
    upgrade.emit();
}

void ArenaStatsPanel::_on_upgrade_accepted() {
    if (SceneTree* tree = get_tree()) tree->set_paused(false);
}

void ArenaStatsPanel::show_score(double value) {
    score_label_->set_text(EndScreen::padded_score(value));
}

void ArenaStatsPanel::_on_score_changed(double value) {
    // Counts from the value now on screen, not from the last total. If 100 is to become 200 and a
    // change to 300 arrives while 150 is shown, the new count runs from 150 to 300.
    score_tween_ = Tween::create(this);
    score_tween_->set_pause_mode(TweenPauseMode::Process);
    score_tween_->tween_method<double>([this](const double& shown) {
        score = shown;
        show_score(shown);
    }, score, value, kScoreSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    pulse_tween_ = Tween::create(this);
    pulse_tween_->set_pause_mode(TweenPauseMode::Process);
    pulse_tween_->set_parallel(true);
    // A random lean of up to 5 degrees either way, about 0.087 radians.
    const double tilt = Random::global().randf_range(-kScoreTilt, kScoreTilt) * M_PI / 180.0;
    pulse_tween_->tween_property(control_scale(score_box_), Vector2{kScorePop, kScorePop}, kScorePopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    pulse_tween_->tween_property(control_rotation(score_box_), tilt, kScorePopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    // The delay equals the length of the first half, so growing and leaning fill 0 to 0.2 s and
    // the way back 0.2 to 0.4 s. Without it both halves would pull on the same properties at once.
    pulse_tween_->tween_property(control_scale(score_box_), Vector2{1.0, 1.0}, kScorePopSeconds)
        .set_delay(kScorePopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    pulse_tween_->tween_property(control_rotation(score_box_), 0.0, kScorePopSeconds)
        .set_delay(kScorePopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

}  // namespace qm::vuzuzodirev
