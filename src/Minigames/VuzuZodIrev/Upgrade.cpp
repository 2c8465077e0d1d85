/*
 * Lays out three offer buttons and a reroll button, fills the offers from the shared globals and
 * applies the one the player picks. activate() rolls, fades in and sets the focus; press() then
 * either rerolls or applies the offer, closes the dialog and emits upgrade_accepted. The type on
 * offer travels in each button's "upgrade_type" meta, written by apply_roll() and read back by
 * press(). Two timers hold presses off just after the dialog opens and just after the focus moves.
 */
#include "Minigames/VuzuZodIrev/Upgrade.h"

#include <string>

#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "Minigames/VuzuZodIrev/IconUpgrade.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;
constexpr Color kDim{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0, 0.55};
constexpr int kRerollIcon = 15;
}  // namespace

Upgrade::Upgrade() : Control("Upgrade") {
    set_process_mode(ProcessMode::Always);
    set_position({0.0, 0.0});
    set_size({ArenaUi::kScreenWidth, ArenaUi::kScreenHeight});
    auto* dim = add_child(std::make_unique<ColorRect>("Background"));
    dim->set_color(kDim);
    dim->set_size({ArenaUi::kScreenWidth, ArenaUi::kScreenHeight});
    // The row is 3 * 220 + 2 * 40 = 740 wide and centred across the screen; it sits 40 above the
    // middle, with the reroll button 40 below it.
    const double total = 3.0 * kOptionWidth + 2.0 * kOptionGap;
    const double left = (ArenaUi::kScreenWidth - total) / 2.0;
    const double top = (ArenaUi::kScreenHeight - kOptionHeight) / 2.0 - 40.0;
    for (int i = 0; i < 3; ++i) {
        auto* button = add_child(std::make_unique<Button>("Opt" + std::to_string(i + 1)));
        button->set_position({left + i * (kOptionWidth + kOptionGap), top});
        button->set_size({kOptionWidth, kOptionHeight});
        button->set_focus_mode(FocusMode::All);
        icons_[static_cast<size_t>(i)] = button->add_child(std::make_unique<IconUpgrade>());
        icons_[static_cast<size_t>(i)]->set_position({kOptionWidth / 2.0, kOptionHeight / 2.0 - 20.0});
        pulses_[static_cast<size_t>(i)] = ArenaUi::add_focus_animations(*button, {kOptionWidth, kOptionHeight});
        // Type 0 is NONE, which stands until the first roll.
        button->set_meta("upgrade_type", 0);
        options_[static_cast<size_t>(i)] = button;
    }
    reroll_ = add_child(std::make_unique<Button>("Reroll"));
    reroll_->set_position({(ArenaUi::kScreenWidth - kRerollWidth) / 2.0, top + kOptionHeight + 40.0});
    reroll_->set_size({kRerollWidth, kRerollHeight});
    reroll_->set_focus_mode(FocusMode::All);
    Sprite* arrows = reroll_->add_child(ArenaUi::sprite("Icon", ArenaUi::kIconSheet, IconUpgrade::kSheetFrames, 1, kRerollIcon));
    arrows->set_position({48.0, kRerollHeight / 2.0});
    arrows->set_scale({1.5, 1.5});
    reroll_count_ = reroll_->add_child(ArenaUi::label("Count", 32));
    // The whole height of the button, so the digit's line (taller than the font size) fits.
    reroll_count_->set_position({80.0, 0.0});
    reroll_count_->set_size({60.0, kRerollHeight});
    reroll_count_->set_valign(VerticalAlignment::Center);
    // Slot 3 is the reroll button's, after the three options. _ready() and on_focus_entered()
    // count on this order.
    pulses_[3] = ArenaUi::add_focus_animations(*reroll_, {kRerollWidth, kRerollHeight});
    // Left and right wrap round the row: left of option 0 is (0 + 2) % 3 = 2, and right of option
    // 2 is (2 + 1) % 3 = 0.
    for (int i = 0; i < 3; ++i) {
        options_[static_cast<size_t>(i)]->set_focus_neighbor(Side::Left, options_[static_cast<size_t>((i + 2) % 3)]);
        options_[static_cast<size_t>(i)]->set_focus_neighbor(Side::Right, options_[static_cast<size_t>((i + 1) % 3)]);
        options_[static_cast<size_t>(i)]->set_focus_neighbor(Side::Bottom, reroll_);
    }
    reroll_->set_focus_neighbor(Side::Top, options_[1]);
    focused_ = options_[0];
    focus_timer_ = add_child(std::make_unique<Timer>("FocusTimer", kFocusSeconds, true));
    showing_timer_ = add_child(std::make_unique<Timer>("ShowingTimer", kShowingSeconds, true));
}

Upgrade::~Upgrade() = default;

BaseButton* Upgrade::reroll() const { return reroll_; }

void Upgrade::_ready() {
    Control::_ready();
    hide();
    // Same order as pulses_, so that one index serves both arrays.
    std::array<BaseButton*, 4> all{options_[0], options_[1], options_[2], reroll_};
    for (size_t i = 0; i < all.size(); ++i) {
        BaseButton* button = all[i];
        AnimationPlayer* pulse = pulses_[i];
        button->focus_entered.connect(this, [this, button] { on_focus_entered(button); });
        button->focus_exited.connect(this, [pulse] { pulse->play(ArenaUi::kResetClip); });
        button->pressed.connect(this, [this, button] { press(button); });
    }
}

// Opens the dialog with fresh offers. The alpha goes to zero before show(), so the dialog is not
// seen at full strength before its fade. The reroll button is updated last, when the focus is
// already on the first option and the button can stop taking focus.
void Upgrade::activate() {
    active = true;
    manual_focus = true;
    roll_upgrades();
    set_modulate({1.0, 1.0, 1.0, 0.0});
    show();
    tween_ = ArenaUi::fade(*this, 1.0, kFadeSeconds);
    showing_timer_->start();
    take_focus(options_[0]);
    update_reroll();
}

void Upgrade::deactivate() {
    active = false;
    tween_ = ArenaUi::fade(*this, 0.0, kFadeSeconds);
    tween_->tween_callback([this] {
        // The dialog may have been opened again during the fade; active is then true and it has to
        // stay visible.
        if (!active) hide();
    });
}

void Upgrade::grab_back_focus() {
    manual_focus = true;
    take_focus(options_[0]);
}

// A button that already holds the focus does not gain it anew, so its handler is called directly.
// Otherwise the pulse, the focus timer and focused_ would not be refreshed.
void Upgrade::take_focus(BaseButton* button) {
    if (button->has_focus()) on_focus_entered(button);
    else button->grab_focus();
}

// Without the globals, or with fewer than three offers, the remaining buttons get NONE. A missing
// player is passed on as null, which apply_roll() allows for.
void Upgrade::roll_upgrades() {
    SceneTree* tree = get_tree();
    auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group(Player::kGroup)) : nullptr;
    G* globals = singleton<G>();
    const std::vector<G::UpgradeTypes> offers =
        globals ? globals->roll_upgrades() : std::vector<G::UpgradeTypes>{G::NONE, G::NONE, G::NONE};
    for (size_t i = 0; i < 3; ++i) apply_roll(options_[i], i < offers.size() ? offers[i] : G::NONE, player);
}

void Upgrade::apply_roll(BaseButton* button, int type, Player* player) {
    IconUpgrade* icon = nullptr;
    for (size_t i = 0; i < 3; ++i)
        if (options_[i] == button) icon = icons_[i];
    // A button that is not one of the three options, such as the reroll button, is left alone.
    if (!icon) return;
    icon->set_type(type);
    button->set_meta("upgrade_type", type);
    if (G::is_weapon_type(type)) {
        icon->set_is_weapon(true);
        // Shows the level the pick would lead to: a weapon at level 2 shows 3. Without a player it
        // is -1 + 1 = 0.
        icon->set_level((player ? player->get_weapon_level(type) : -1) + 1);
    } else {
        icon->set_is_weapon(false);
        icon->set_level(0);
    }
    // Stats count as upgrades even the first time; a weapon does only when the player already
    // holds it.
    icon->set_is_upgrade(G::is_stat_type(type) || (player && player->has_weapon(type)));
}

// With no rerolls left the button is disabled, dimmed and taken out of focus navigation. Callers
// move the focus to an option first.
void Upgrade::update_reroll() {
    const bool spent = rerolls_available <= 0;
    reroll_->set_disabled(spent);
    reroll_->set_focus_mode(spent ? FocusMode::None : FocusMode::All);
    reroll_count_->set_text(std::to_string(rerolls_available > 0 ? rerolls_available : 0));
    reroll_->set_modulate({1.0, 1.0, 1.0, spent ? 0.45 : 1.0});
}

void Upgrade::on_focus_entered(BaseButton* button) {
    // The flag silences one focus change made by the code and is used up by it; the next change
    // plays the switch sound.
    if (manual_focus) manual_focus = false;
    else if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->switch_();
    // Blocks press() for 0.2 s, so the press that moved the focus here does not also accept the
    // offer.
    focus_timer_->start();
    for (size_t i = 0; i < 4; ++i) {
        BaseButton* b = i < 3 ? options_[i] : reroll_;
        if (b == button) pulses_[i]->play(ArenaUi::kFocusedClip);
    }
    focused_ = button;
}

// Ignored while the dialog is closed, during its first 0.5 s and for 0.2 s after a focus change. A
// button without the focus only receives it, and needs a second press to act.
void Upgrade::press(BaseButton* button) {
    if (!active || !focus_timer_->is_stopped() || !showing_timer_->is_stopped()) return;
    if (button != focused_) {
        button->grab_focus();
        return;
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    if (button == reroll_) {
        if (rerolls_available <= 0) return;
        --rerolls_available;
        roll_upgrades();
        reroll_count_->set_text(std::to_string(rerolls_available));
        // The last reroll is spent: the focus moves to the first option before update_reroll()
        // makes this button unfocusable. The new offers stay open to be picked.
        if (rerolls_available <= 0) {
            manual_focus = true;
            take_focus(options_[0]);
            update_reroll();
        }
        return;
    }
    SceneTree* tree = get_tree();
    if (auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group(Player::kGroup)) : nullptr) {
        const Value type = button->get_meta("upgrade_type", 0);
        player->apply_upgrade(type.is_number() ? type.get<int>() : 0);
    }
    // Closes before emitting, so handlers find active false. If one of them calls activate(), the
    // flag is true again by the time the closing fade ends, and its callback does not hide the
    // dialog.
    deactivate();
    upgrade_accepted.emit();
}

}  // namespace qm::vuzuzodirev
