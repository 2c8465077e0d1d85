/*
 * Fans a ring of emote buttons out around the menu's centre and folds it back, passing the picked
 * emote to the parent controller. The state goes Closed, Opening, Open, Closing: show_menu and
 * hide_menu set the moving states and start a tween, and the tween's end sets the resting one.
 * While open, the menu holds the name "Emotes" in GameUtils, which keeps it from opening over
 * another menu. Buttons are picked by click, focus or stick, and each press ends in press().
 */
#include "Actor/EmotesMenu.h"

#include <algorithm>
#include <cmath>

#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "Level/Storyline.h"
#include "Utils/DebugConsole.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/gui/TextureButton.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr Vector2 kHalfButton{EmotesMenu::kButtonSize / 2.0, EmotesMenu::kButtonSize / 2.0};
}  // namespace

EmotesMenu::EmotesMenu() : Node2D("EmotesMenu") {
    add_to_group(kGroup);
    set_position(kCentre);
    set_z_index(kDrawOrder);
    // The draw order is absolute, so the parent's z does not shift it.
    set_z_as_relative(false);
    auto* holder = add_child(std::make_unique<Control>("Buttons"));
    const auto icons = TextureCache::instance().get(kIcons);
    for (size_t k = 0; k < kButtonNames.size(); ++k) {
        auto* button = holder->add_child(std::make_unique<TextureButton>(kButtonNames[k]));
        if (icons) {
            // Plain faces first, then the focused ones.
            const double plain = static_cast<double>(k) * kButtonSize;
            // The focused faces follow all the plain ones in a single row: with 8 names, button 2
            // takes columns 2 and 10.
            const double focused = static_cast<double>(k + kButtonNames.size()) * kButtonSize;
            button->set_normal_texture(TextureRegion(icons, {plain, 0.0, kButtonSize, kButtonSize}));
            button->set_focused_texture(TextureRegion(icons, {focused, 0.0, kButtonSize, kButtonSize}));
            button->set_hover_texture(TextureRegion(icons, {focused, 0.0, kButtonSize, kButtonSize}));
        }
        button->set_size({kButtonSize, kButtonSize});
        // Scaling about the middle keeps a button centred on its spot while it grows or shrinks.
        button->set_pivot_offset(kHalfButton);
        button->set_focus_mode(FocusMode::All);
        buttons_[k] = button;
    }
}

EmotesMenu::~EmotesMenu() {
    // The tween's callbacks hold pointers to the buttons and to this menu, so it must not outlive
    // them.
    if (tween_) tween_->kill();
}

PlayerEmotesController* EmotesMenu::controller() const { return dynamic_cast<PlayerEmotesController*>(get_parent()); }

bool EmotesMenu::is_tweening() const { return tween_ && tween_->is_running(); }

Vector2 EmotesMenu::fanned_position(int index) const {
    // Button 0 sits straight up and the rest follow clockwise. With 8 buttons, index 2 has angle
    // pi/2 - pi/2 = 0 and lands at (radius, 0), to the right. The max keeps a num of 0 from
    // dividing by zero.
    const double angle = 2.0 * M_PI * index / std::max(1, num) - M_PI / 2.0;
    return Vector2{std::cos(angle), std::sin(angle)} * static_cast<double>(radius);
}

void EmotesMenu::_ready() {
    num = static_cast<int>(buttons_.size());
    for (size_t k = 0; k < buttons_.size(); ++k) {
        TextureButton* button = buttons_[k];
        button->hide();
        button->set_position(-kHalfButton);
        button->set_scale({kFoldedScale, kFoldedScale});
        // Each handler captures its own copy of the index.
        const int index = static_cast<int>(k);
        button->pressed.connect(this, [this, index] { press(index); });
        button->focus_entered.connect(this, [] {
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
        });
    }
}

// The index is cast straight to an emote, so the order of kButtonNames has to match the
// controller's Emote values. The fold starts first, which also gives up the active-menu name
// before the emote is passed on.
void EmotesMenu::press(int index) {
    hide_menu();
    if (PlayerEmotesController* c = controller()) c->emote(static_cast<PlayerEmotesController::Emote>(index));
}

// --- opening and closing ---

void EmotesMenu::show_menu() {
    GameUtils* utils = singleton<GameUtils>();
    // Without a GameUtils only the menu's own state decides.
    if (state_ != State::Closed || (utils && !utils->get_menu_active().empty())) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    if (utils) utils->set_menu_active("Emotes");
    state_ = State::Opening;
    for (TextureButton* button : buttons_) button->show();
    buttons_[0]->grab_focus();
    tween_buttons(true);
}

void EmotesMenu::hide_menu() {
    if (!is_open_or_opening()) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    state_ = State::Closing;
    // Focus goes at once, although the buttons stay visible until the fold is done.
    for (TextureButton* button : buttons_) button->release_focus();
    tween_buttons(false);
}

// Both ways start from where the buttons stand, so a fold during the opening turns back at once.
void EmotesMenu::tween_buttons(bool open) {
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    for (size_t k = 0; k < buttons_.size(); ++k) {
        TextureButton* button = buttons_[k];
        // fanned_position is a button's centre, while a control is placed by its top left corner,
        // hence the half button taken off. Folded, all the centres meet at the origin.
        const Vector2 to = open ? fanned_position(static_cast<int>(k)) - kHalfButton : -kHalfButton;
        const double scale = open ? 1.0 : kFoldedScale;
        tween_->tween_method<Vector2>([button](const Vector2& p) { button->set_position(p); }, button->get_position(), to,
                                      speed)
            .set_trans(TransitionType::Back)
            .set_ease(open ? EaseType::Out : EaseType::In);
        tween_->tween_method<Vector2>([button](const Vector2& s) { button->set_scale(s); }, button->get_scale(),
                                      {scale, scale}, speed)
            .set_trans(TransitionType::Linear);
    }
    // active changes only when the movement ends, so it is still true during the fold. The buttons
    // are hidden here and not in hide_menu, or the fold would not be seen.
    tween_->finished.connect(this, [this, open] {
        active = open;
        state_ = open ? State::Open : State::Closed;
        if (!open) {
            for (TextureButton* button : buttons_) button->hide();
        }
    });
}

// --- input ---

void EmotesMenu::_input(InputEvent& event) {
    const PlayerEmotesController* c = controller();
    // Input is ignored while the buttons move. A button's pressed signal does not pass through
    // here and can still start the fold.
    if (!c || !c->input_controls || is_tweening() || DebugConsole::is_open()) return;
    const auto* player = dynamic_cast<const Player*>(c->get_parent());
    const Storyline* story = singleton<Storyline>();
    if ((player && player->sleeping) || (story && story->cutscene)) return;
    if (event.is_action_pressed("ui_emotes")) {
        if (state_ == State::Open) {
            hide_menu();
        } else {
            show_menu();
        }
        return;
    }
    // From here on the keys matter only to a fully open menu; the toggle above also has to work
    // from Closed.
    if (state_ != State::Open) return;
    if (event.is_action_pressed("ui_cancel")) {
        hide_menu();
        return;
    }
    // Reached by whatever other event arrives while open; the stick is read from Input's current
    // state and not from the event.
    pick_by_stick();
}

void EmotesMenu::pick_by_stick() {
    const Input& input = Input::get();
    const Vector2 stick{input.get_axis("ui_aleft", "ui_aright"), input.get_axis("ui_aup", "ui_adown")};
    if (stick.length() <= kStickTilt) return;
    // The tilt is scaled up to be compared with the buttons' places in the ring. On a tie the
    // lower index wins.
    const Vector2 aim = stick * kStickReach;
    size_t nearest = 0;
    for (size_t k = 1; k < buttons_.size(); ++k) {
        if (fanned_position(static_cast<int>(k)).distance_to(aim) <
            fanned_position(static_cast<int>(nearest)).distance_to(aim)) {
            nearest = k;
        }
    }
    // Focus is taken only on a change, so holding the stick still does not grab it again with each
    // event.
    if (!buttons_[nearest]->has_focus()) buttons_[nearest]->grab_focus();
}

}  // namespace qm
