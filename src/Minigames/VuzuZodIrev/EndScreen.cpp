/*
 * Shows the result of a run, won or lost, as a screen that fades in over the game and waits for
 * one button press. The outcome is fixed at construction and picks the colours, the face, the
 * sound and whether there are particles. activate fills in the score and starts a timer, and the
 * button is ignored until that timer has run out. An accepted press emits accepted and leaves the
 * fading out to whoever calls deactivate.
 */
#include "Minigames/VuzuZodIrev/EndScreen.h"

#include <cmath>
#include <cstdio>

#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

namespace {
constexpr Color kWonBack{0x3e / 255.0, 0x7d / 255.0, 0x47 / 255.0, 0.92};
constexpr Color kLostBack{0x7c / 255.0, 0x2c / 255.0, 0x3b / 255.0, 0.92};
constexpr double kCharacterSeconds = 0.8;
constexpr double kButtonWidth = 240.0;
constexpr double kButtonHeight = 72.0;
}  // namespace

EndScreen::EndScreen(bool is_won) : Control(is_won ? "Won" : "Lost"), won(is_won) {
    // Keeps the fade, the timer and the button working while the game is paused.
    set_process_mode(ProcessMode::Always);
    set_size({ArenaUi::kScreenWidth, ArenaUi::kScreenHeight});
    auto* back = add_child(std::make_unique<ColorRect>("Background"));
    back->set_color(won ? kWonBack : kLostBack);
    back->set_size({ArenaUi::kScreenWidth, ArenaUi::kScreenHeight});
    // Only a won screen has particles, so particles_ stays null on a lost one and is tested before
    // each later use.
    if (won) {
        particles_ = add_child(std::make_unique<CPUParticles2D>("Particles"));
        // The emitter lies 20 pixels below the bottom edge and spans the whole width, so particles
        // rise into view instead of appearing on screen.
        particles_->set_position({ArenaUi::kScreenWidth / 2.0, ArenaUi::kScreenHeight + 20.0});
        particles_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
        particles_->set_emission_rect_extents({ArenaUi::kScreenWidth / 2.0, 10.0});
        particles_->set_amount(80);
        particles_->set_lifetime(3.0);
        particles_->set_direction({0.0, -1.0});
        particles_->set_spread(25.0);
        particles_->set_initial_velocity(420.0);
        particles_->set_initial_velocity_random(0.4);
        particles_->set_gravity({0.0, 160.0});
        particles_->set_scale_amount(6.0);
        particles_->set_color(ArenaUi::kYellow);
        particles_->set_emitting(false);
    }
    character_ = add_child(ArenaUi::sprite("Character", ArenaUi::kCharacterSheet, 2, 2, won ? 0 : 1));
    character_->set_position({ArenaUi::kScreenWidth / 2.0, 250.0});
    character_->set_scale({4.0, 4.0});
    character_animation_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& mood = character_animation_->add_animation(won ? "happy" : "angry", kCharacterSeconds, true);
    Sprite* face = character_;
    // The sheet is 2 x 2 with one column per outcome, so the second pose lies two frames on: 0 and
    // 2 for won, 1 and 3 for lost.
    const int column = won ? 0 : 1;
    const int frame = mood.add_value_track<int>(
        this, "Character:frame", [face](const int& f) { face->set_frame(f); }, Animation::UpdateMode::Discrete);
    mood.add_key(frame, 0.0, column);
    mood.add_key(frame, kCharacterSeconds / 2.0, 2 + column);
    const int hop = mood.add_value_track(CanvasProperties::position(face));
    mood.add_key(hop, 0.0, Vector2{ArenaUi::kScreenWidth / 2.0, 250.0});
    // A winner hops up 20 pixels while a loser sinks by 4; both return to 250 at the end, so the
    // loop joins smoothly.
    mood.add_key(hop, kCharacterSeconds / 2.0, Vector2{ArenaUi::kScreenWidth / 2.0, won ? 230.0 : 254.0});
    mood.add_key(hop, kCharacterSeconds, Vector2{ArenaUi::kScreenWidth / 2.0, 250.0});

    score_label_ = add_child(ArenaUi::label("ScoreLabel", 56));
    score_label_->set_position({0.0, 370.0});
    score_label_->set_size({ArenaUi::kScreenWidth, 80.0});
    score_label_->set_align(HorizontalAlignment::Center);
    button_ = add_child(std::make_unique<Button>("Button"));
    button_->set_text(kButtonKey);
    button_->set_position({(ArenaUi::kScreenWidth - kButtonWidth) / 2.0, 470.0});
    button_->set_size({kButtonWidth, kButtonHeight});
    button_->set_focus_mode(FocusMode::All);
    stay_timer_ = add_child(std::make_unique<Timer>("StayVisibleTimer", kStayVisibleSeconds, true));
}

EndScreen::~EndScreen() = default;

void EndScreen::_ready() {
    Control::_ready();
    hide();
    // From here on a press counts. The delay keeps a key still being hit from the fight from
    // closing the screen at once.
    stay_timer_->timeout.connect(this, [this] { active = true; });
    button_->pressed.connect(this, [this] { press(); });
}

// Formats a score as whole digits with leading zeros, also for the HUD. Negative scores become 0.
// The width is a minimum, so a longer number keeps its digits.
std::string EndScreen::padded_score(double score) {
    // Rounds down first, because the format below would round to nearest: 41.7 has to read 41, not
    // 42.
    const double whole = std::floor(std::max(0.0, score));
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*.0f", kScoreDigits, whole);
    return digits;
}

std::string EndScreen::score_text(double score) { return std::string("\xF0\x9F\x8C\xA0 ") + padded_score(score); }

// May be called again after deactivate, since it sets opacity, timer, score and focus anew each
// time.
void EndScreen::activate() {
    // Made transparent before it is shown, so the screen does not flash at full strength before
    // the fade.
    set_modulate({1.0, 1.0, 1.0, 0.0});
    show();
    tween_ = ArenaUi::fade(*this, 1.0, kFadeSeconds);
    stay_timer_->start();
    const VuzuZodIrevGlobals* globals = singleton<VuzuZodIrevGlobals>();
    score_label_->set_text(score_text(globals ? globals->get_current_score() : 0.0));
    button_->grab_focus();
    // The name has to match the one clip the constructor added for this outcome.
    character_animation_->play(won ? "happy" : "angry");
    if (particles_) particles_->set_emitting(true);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) {
        if (won) sfx->win();
        else sfx->buff_expire();
    }
}

void EndScreen::deactivate() {
    // Cleared before the fade begins, so a press while the screen is fading out does nothing.
    active = false;
    if (particles_) particles_->set_emitting(false);
    tween_ = ArenaUi::fade(*this, 0.0, kFadeSeconds);
}

void EndScreen::grab_back_focus() { button_->grab_focus(); }

void EndScreen::press() {
    if (!active) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    // Cleared before the signal, so a second press, or one caused by a listener, cannot emit
    // accepted twice.
    active = false;
    accepted.emit();
}

}  // namespace qm::vuzuzodirev
