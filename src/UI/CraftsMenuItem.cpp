/*
 * Draws one recipe row of the crafting list as a button and lets the player choose how many
 * batches to make while it has the focus. Left and right, by key or by arrow button, step the
 * multiplier; hold_timer_ and repeat_timer_ carry on stepping while the input is held. Gaining or
 * losing the focus puts the multiplier back to its minimum. A press counts only once delay_focused
 * has followed focused, and then emits accepted with the pieces of all batches. disable() and
 * enable() work as a pair around a craft.
 */
#include "UI/CraftsMenuItem.h"

#include <algorithm>
#include <cmath>

#include "Data/ItemsDb.h"
#include "UI/InventoryCell.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/StyleBox.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kPadding = 6.0;
}  // namespace

CraftsMenuItem::CraftsMenuItem(std::string item, std::string recipe, int row_category, int pieces)
    : Button("CraftsMenuItem"), item_id(std::move(item)), recipe_id(std::move(recipe)), category(row_category),
      quantity(pieces) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    set_focus_mode(FocusMode::All);
    icon_ = add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_ignore_texture_size(true);
    icon_->set_position({kPadding, (kHeight - kIconSize) / 2.0});
    icon_->set_size({kIconSize, kIconSize});
    icon_->set_mouse_filter(MouseFilter::Ignore);
    badge_ = add_child(std::make_unique<TextureRect>("Badge"));
    badge_->set_texture(trade_art::icon(trade_art::kBadgeFrame));
    badge_->set_ignore_texture_size(true);
    badge_->set_position({kPadding + kIconSize - kBadgeSize / 2.0, kHeight - kBadgeSize - 1.0});
    badge_->set_size({kBadgeSize, kBadgeSize});
    badge_->set_mouse_filter(MouseFilter::Ignore);
    badge_label_ = badge_->add_child(std::make_unique<LabelControl>("Label"));
    badge_label_->set_translate(false);
    badge_label_->set_font_size(kBadgeFontSize);
    badge_label_->set_font_color(trade_art::kCream);
    badge_label_->set_outline(1, trade_art::kOutline);
    badge_label_->set_align(HorizontalAlignment::Center);
    badge_label_->set_valign(VerticalAlignment::Center);
    badge_label_->set_size({kBadgeSize, kBadgeSize});
    name_ = add_child(std::make_unique<LabelControl>("Name"));
    name_->set_translate(false);
    name_->set_font_size(kNameFontSize);
    name_->set_font_color(trade_art::kInk);
    name_->set_valign(VerticalAlignment::Center);
    name_->set_position({kPadding * 2.0 + kIconSize + kBadgeSize / 2.0, 0.0});
    name_->set_size({kWidth - kIconSize - 2.0 * kArrowSize - 4.0 * kPadding, kHeight});
    name_->set_mouse_filter(MouseFilter::Ignore);
    auto make_arrow = [this](const char* node, int frame, int pressed_frame) {
        auto* arrow = add_child(std::make_unique<TextureButton>(node));
        arrow->set_normal_texture(trade_art::icon(frame));
        arrow->set_pressed_texture(trade_art::icon(pressed_frame));
        arrow->set_ignore_texture_size(true);
        // An arrow must not take the focus, since the row losing it would reset the multiplier and
        // hide both arrows.
        arrow->set_focus_mode(FocusMode::None);
        arrow->hide();
        return arrow;
    };
    left_ = make_arrow("Left", trade_art::kArrowLeftFrame, trade_art::kArrowLeftPressedFrame);
    right_ = make_arrow("Right", trade_art::kArrowRightFrame, trade_art::kArrowRightPressedFrame);
    focus_timer_ = add_child(std::make_unique<Timer>("FocusTimer", kFocusDelaySeconds, true));
    hold_timer_ = add_child(std::make_unique<Timer>("HoldTimer", kHoldSeconds, true));
    repeat_timer_ = add_child(std::make_unique<Timer>("RepeatTimer", kRepeatSeconds, true));
    pressed_timer_ = add_child(std::make_unique<Timer>("PressedTimer", kPressedSeconds, true));
}

void CraftsMenuItem::_ready() {
    Button::_ready();
    place_arrows();
    const ItemsDb* db = singleton<ItemsDb>();
    if (const Value* record = db ? db->by_id(item_id) : nullptr) {
        icon_->set_texture(InventoryCell::item_icon(static_cast<int>(record::get_int(*record, "frame", 1, 0, 1 << 16))));
        name_->set_text(GameUtils::display_name(record::get_string(*record, "name", "")));
    }
    show_badge(quantity);
    focus_entered.connect(this, [this] { on_focus_entered(); });
    focus_exited.connect(this, [this] { on_focus_exited(); });
    // Runs after gaining and after losing the focus, so delay_focused trails focused by
    // kFocusDelaySeconds. The click that gives a row the focus therefore does not also craft.
    focus_timer_->timeout.connect(this, [this] { delay_focused = focused; });
    button_down.connect(this, [this] {
        if (!delay_focused) return;
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    });
    pressed.connect(this, [this] {
        // 5 pieces per batch at multiplier 3 are accepted as 15.
        if (delay_focused) accepted.emit(recipe_id, quantity * static_cast<int>(multiplier_));
    });
    // The first repeat comes from hold_timer_; after that repeat_timer_ is started again after
    // each step. step_held() ends the chain when the input is gone, even if no release was seen.
    hold_timer_->timeout.connect(this, [this] {
        if (!step_held()) return;
        step(hold_direction_);
        repeat_timer_->start();
    });
    repeat_timer_->timeout.connect(this, [this] {
        if (!step_held()) return;
        step(hold_direction_);
        repeat_timer_->start();
    });
    pressed_timer_->timeout.connect(this, [this] {
        left_->set_pressed(false, false);
        right_->set_pressed(false, false);
    });
    for (const auto& entry : {std::pair{left_, -1}, std::pair{right_, 1}}) {
        TextureButton* arrow = entry.first;
        const int direction = entry.second;
        // The direction is captured by value, because entry is gone once the loop ends.
        arrow->button_down.connect(this, [this, direction] {
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
            step(direction);
            start_hold(direction);
        });
        arrow->button_up.connect(this, [this] { stop_hold(); });
    }
}

// Both arrows are laid out from the right edge, with kPadding beside and between them, and share
// the size picked for the platform.
void CraftsMenuItem::place_arrows() {
    const GameUtils* utils = singleton<GameUtils>();
    const double size = utils && utils->is_mobile ? kArrowSizeMobile : kArrowSize;
    right_->set_size({size, size});
    right_->set_position({kWidth - kPadding - size, (kHeight - size) / 2.0});
    left_->set_size({size, size});
    left_->set_position({kWidth - 2.0 * (kPadding + size), (kHeight - size) / 2.0});
}

void CraftsMenuItem::show_badge(int pieces) {
    badge_->set_visible(pieces > 1);
    badge_label_->set_text(pieces > 1 ? std::to_string(pieces) : "");
}

// True while a key or an arrow button is held, as both feed the same timers.
bool CraftsMenuItem::step_held() const {
    const Input& input = Input::get();
    return input.is_action_pressed("ui_left") || input.is_action_pressed("ui_right") || left_->is_held() || right_->is_held();
}

// Rounds down and clamps to min_multiplier and max_multiplier, so 2.7 counts as 2 and a step past
// either end changes nothing. The value stored is thus whole, which makes the casts to int exact.
void CraftsMenuItem::set_multiplier(double value) {
    const double held = std::clamp(std::floor(value), min_multiplier, max_multiplier);
    // No change, no signal: holding at a limit neither clicks nor refills the menu's slots.
    if (held == multiplier_) return;
    multiplier_ = held;
    show_badge(quantity * static_cast<int>(multiplier_));
    // silent_ covers the resets on focus changes, which would otherwise click when a direction is
    // held.
    if (!silent_ && step_held()) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
    }
    multiplier_changed.emit(recipe_id, multiplier_);
}

void CraftsMenuItem::step(int direction) { set_multiplier(multiplier_ + direction); }

void CraftsMenuItem::show_arrow_pressed(int direction) {
    (direction < 0 ? left_ : right_)->set_pressed(true, false);
    pressed_timer_->start();
}

void CraftsMenuItem::start_hold(int direction) {
    hold_direction_ = direction;
    // A repeat still pending from the last hold would step in the new direction too early.
    repeat_timer_->stop();
    hold_timer_->start();
}

// Stops both timers, as a release can come during the first wait or between repeats.
void CraftsMenuItem::stop_hold() {
    hold_timer_->stop();
    repeat_timer_->stop();
}

// Only a focused row takes left and right for the multiplier, and it marks them handled so that
// the same press is not used for anything else; other events go to Button.
void CraftsMenuItem::_gui_input(InputEvent& event) {
    if (!focused) {
        Button::_gui_input(event);
        return;
    }
    for (auto [action, direction] : {std::pair{"ui_left", -1}, std::pair{"ui_right", 1}}) {
        if (event.is_action_pressed(action)) {
            step(direction);
            show_arrow_pressed(direction);
            start_hold(direction);
            event.set_handled();
            return;
        }
    }
    Button::_gui_input(event);
}

void CraftsMenuItem::_input(InputEvent& event) {
    // A release anywhere ends the hold, whoever has the focus by then.
    if (event.is_action_released("ui_left") || event.is_action_released("ui_right")) stop_hold();
}

void CraftsMenuItem::_draw(Canvas& canvas) {
    if (!focused) {
        Button::_draw(canvas);
        return;
    }
    // The focused row stands out lighter, with the focus ring.
    stylebox("button_hover").draw(canvas, Rect2({}, get_size()));
    draw_focus(canvas);
}

// The multiplier is reset before row_focused goes out, so a multiplier_changed from the reset
// reaches the menu first and the fill for the focused row comes last.
void CraftsMenuItem::on_focus_entered() {
    focused = true;
    silent_ = true;
    set_multiplier(min_multiplier);
    silent_ = false;
    left_->show();
    right_->show();
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    focus_timer_->start();
    row_focused.emit(recipe_id);
}

// The reset emits multiplier_changed when more than one batch was chosen, so the menu refills its
// slots at this point.
void CraftsMenuItem::on_focus_exited() {
    focused = false;
    silent_ = true;
    set_multiplier(min_multiplier);
    silent_ = false;
    left_->hide();
    right_->hide();
    stop_hold();
    focus_timer_->start();
}

void CraftsMenuItem::focus() { grab_focus(); }

void CraftsMenuItem::disable() {
    // Noted before release_focus(), after which has_focus() could no longer tell.
    disabled_focused = has_focus();
    if (disabled_focused) release_focus();
    set_disabled(true);
}

void CraftsMenuItem::enable() {
    // Enabled first, then focused. The flag is cleared at the end so that a later enable() without
    // a disable() does not pull the focus back.
    set_disabled(false);
    if (disabled_focused) grab_focus();
    disabled_focused = false;
}

}  // namespace qm
