/*
 * Shows the difficulty choice: three buttons over a drifting pattern and falling snow. Focus
 * drives the feedback, since gaining it starts the pulse, the picture change, the description and
 * a short timer, and losing it puts the button back. A press counts only on the button that
 * already has focus, after that timer has run out, and then emits started with 1, 2 or 3. The
 * active flag, set by activate and cleared by deactivate or a confirming press, decides whether
 * presses are heard.
 */
#include "Minigames/VuzuZodIrev/Menu.h"

#include <string>

#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "UI/GameEventsBar.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm::vuzuzodirev {

namespace {
constexpr Color kSky{0x1f / 255.0, 0x63 / 255.0, 0x82 / 255.0};
constexpr double kFlowTile = 64.0;
constexpr int kButtonColumns = 3;
constexpr int kButtonRows = 2;
}  // namespace

Menu::Menu() : Control("Menu") {
    set_process_mode(ProcessMode::Always);
    set_size({ArenaUi::kScreenWidth, ArenaUi::kScreenHeight});
    bg_container_ = add_child(std::make_unique<Control>("BGContainer"));
    bg_container_->set_size({ArenaUi::kScreenWidth + kFlowTile, ArenaUi::kScreenHeight + kFlowTile});
    auto* sky = bg_container_->add_child(std::make_unique<ColorRect>("Sky"));
    sky->set_color(kSky);
    sky->set_size({ArenaUi::kScreenWidth + kFlowTile, ArenaUi::kScreenHeight + kFlowTile});
    flow_ = bg_container_->add_child(std::make_unique<TextureRect>("Flow"));
    flow_->set_texture(TextureRegion(TextureCache::instance().get(ArenaUi::kFlowSheet)));
    flow_->set_stretch(TextureRect::Stretch::Tile);
    flow_->set_ignore_texture_size(true);
    // Two tiles larger than the screen, so the pattern still covers it at both ends of its
    // one-tile shift.
    flow_->set_size({ArenaUi::kScreenWidth + 2.0 * kFlowTile, ArenaUi::kScreenHeight + 2.0 * kFlowTile});
    bg_animation_ = bg_container_->add_child(std::make_unique<AnimationPlayer>());
    // "flow": the pattern drifts down and to the left by one tile, over and over.
    Control* drifting = flow_;
    Animation& flow = bg_animation_->add_animation("flow", kFlowSeconds, true);
    const int drift = flow.add_value_track<Vector2>(drifting, "position",
                                                    [drifting](const Vector2& p) { drifting->set_position(p); });
    // Both coordinates rise by exactly one tile, from -64 to 0, so the end of the loop looks like
    // its start and the repeat shows no jump.
    flow.add_key(drift, 0.0, Vector2{-kFlowTile, -kFlowTile});
    flow.add_key(drift, kFlowSeconds, Vector2{0.0, 0.0});
    // Played by deactivate to take over from the looping clip and put the pattern back at its
    // starting offset.
    Animation& reset = bg_animation_->add_animation(ArenaUi::kResetClip, 0.01);
    reset.add_key(reset.add_value_track<Vector2>(drifting, "position",
                                                 [drifting](const Vector2& p) { drifting->set_position(p); }),
                  0.0, Vector2{-kFlowTile, -kFlowTile});

    snow_ = add_child(std::make_unique<CPUParticles2D>("Snow"));
    snow_->set_amount(kSnowAmount);
    snow_->set_lifetime(8.0);
    // Simulates one full lifetime ahead, so the snow is already spread over the view when it first
    // shows.
    snow_->set_preprocess(8.0);
    snow_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    snow_->set_direction({0.3, 1.0});
    snow_->set_spread(15.0);
    snow_->set_gravity({0.0, 12.0});
    snow_->set_initial_velocity(60.0);
    snow_->set_initial_velocity_random(0.5);
    snow_->set_scale_amount(4.0);
    snow_->set_scale_amount_random(0.6);
    snow_->set_color(ArenaUi::kCream);
    snow_->set_emitting(false);

    // Three sides and two gaps make up the row; half of the remaining screen width goes to its
    // left, which centres it.
    const double total = 3.0 * kButtonSide + 2.0 * kButtonGap;
    const double left = (ArenaUi::kScreenWidth - total) / 2.0;
    const double top = (ArenaUi::kScreenHeight - kButtonSide) / 2.0;
    for (int i = 0; i < 3; ++i) {
        auto* b = add_child(std::make_unique<Button>("Diff" + std::to_string(i + 1)));
        b->set_position({left + i * (kButtonSide + kButtonGap), top});
        b->set_size({kButtonSide, kButtonSide});
        b->set_focus_mode(FocusMode::All);
        Sprite* picture = b->add_child(
            ArenaUi::sprite("AnimatedSprite", ArenaUi::kButtonSheet, kButtonColumns, kButtonRows, i));
        picture->set_position({kButtonSide / 2.0, kButtonSide / 2.0});
        picture->set_scale({2.5, 2.5});
        pictures_[static_cast<size_t>(i)] = picture;
        pulses_[static_cast<size_t>(i)] = ArenaUi::add_focus_animations(*b, {kButtonSide, kButtonSide});
        buttons_[static_cast<size_t>(i)] = b;
    }
    // A separate pass, because each button needs its neighbours to exist. The remainder closes the
    // row into a ring: left of button 0 is (0 + 2) % 3 = 2, and right of button 2 is 0.
    for (int i = 0; i < 3; ++i) {
        buttons_[static_cast<size_t>(i)]->set_focus_neighbor(Side::Left, buttons_[static_cast<size_t>((i + 2) % 3)]);
        buttons_[static_cast<size_t>(i)]->set_focus_neighbor(Side::Right, buttons_[static_cast<size_t>((i + 1) % 3)]);
    }
    focus_timer_ = add_child(std::make_unique<Timer>("FocusTimer", kFocusSeconds, true));
}

Menu::~Menu() = default;

void Menu::_ready() {
    Control::_ready();
    // The handlers are connected before activate(), whose grab_focus should already reach
    // on_focus_entered.
    for (int n = 1; n <= 3; ++n) {
        BaseButton* b = buttons_[static_cast<size_t>(n - 1)];
        b->focus_entered.connect(this, [this, n] { on_focus_entered(n); });
        b->focus_exited.connect(this, [this, n] { on_focus_exited(n); });
        b->pressed.connect(this, [this, n] { press(n); });
    }
    activate();
}

void Menu::activate() {
    // Snow across the view's width, falling in from just above its top.
    snow_->set_position({ArenaUi::kScreenWidth / 2.0, -kSnowAbove});
    snow_->set_emission_rect_extents({ArenaUi::kScreenWidth / 2.0, kSnowBand / 2.0});
    active = true;
    show();
    BaseButton* first = buttons_[0];
    // Grabbing focus for a button that holds it brings no new focus signal, so the handler is
    // called directly to restart the pulse and the timer.
    if (first->has_focus()) on_focus_entered(1);
    else first->grab_focus();
    snow_->set_emitting(true);
    bg_animation_->play("flow");
    bg_container_->set_position({0.0, 0.0});
}

void Menu::deactivate() {
    active = false;
    hide();
    snow_->set_emitting(false);
    bg_animation_->play(ArenaUi::kResetClip);
}

void Menu::on_focus_entered(int n) {
    // The flag mutes the switch sound for one focus of the first button and is then used up. Focus
    // on another button plays the sound and leaves the flag set.
    if (n == 1 && manual_focus) manual_focus = false;
    else if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->switch_();
    // Restarted on each focus change; press() ignores presses until it has run out, so the press
    // that brought the focus cannot also confirm.
    focus_timer_->start();
    animating_[static_cast<size_t>(n - 1)] = true;
    pulses_[static_cast<size_t>(n - 1)]->play(ArenaUi::kFocusedClip);
    focused_ = n;
    if (GameEventsBar* bar = singleton<GameEventsBar>())
        bar->show_description(TranslationServer::translate(kDescriptionKeys[n - 1]), 0);
}

void Menu::on_focus_exited(int n) {
    pulses_[static_cast<size_t>(n - 1)]->play(ArenaUi::kResetClip);
    // Cleared along with the picture reset below, or _process would overwrite the resting frame,
    // which is n - 1 in the sheet's first row.
    animating_[static_cast<size_t>(n - 1)] = false;
    pictures_[static_cast<size_t>(n - 1)]->set_frame(n - 1);
}

void Menu::_process(double delta) {
    // The focused slime bounces between its two pictures.
    picture_clock_ += delta;
    // The row alternates between 0 and 1 every kPictureSeconds. As the sheet has three columns,
    // the middle button switches between frames 1 and 4.
    const int row = static_cast<int>(picture_clock_ / kPictureSeconds) % kButtonRows;
    for (size_t i = 0; i < 3; ++i)
        if (animating_[i]) pictures_[i]->set_frame(row * kButtonColumns + static_cast<int>(i));
}

void Menu::press(int n) {
    if (!active || !focus_timer_->is_stopped()) return;
    // A press on a button without focus only selects it. That restarts the focus timer through
    // on_focus_entered, so starting a run takes a second press after the wait.
    if (n != focused_) {
        buttons_[static_cast<size_t>(n - 1)]->grab_focus();
        return;
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    // One run a scene: the confirming press closes the menu to further presses.
    active = false;
    // Emitted last, with active already false, so a listener that causes another press during the
    // signal cannot start a second run.
    started.emit(n);
}

}  // namespace qm::vuzuzodirev
