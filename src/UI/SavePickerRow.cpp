/*
 * Builds one row out of two stacked layouts, empty and filled, and keeps just one of them visible.
 * The connect and show calls set `filled_` together with that visibility, and `get_button` relies
 * on the pair to pick the button that can take the focus. Focus changes restart a short timer that
 * copies `focused` into `delayed_focused`, while presses are passed on unfiltered, so the listener
 * has to ask `is_focused` and `is_damaged` itself. Removal starts with Remove going down and
 * reaches `delete_save` by the hold timer running out or by a confirmed early release.
 */
#include "UI/SavePickerRow.h"

#include "Data/CosmeticsDb.h"
#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr int kTitleFontSize = 22;
constexpr int kLineFontSize = 16;
constexpr double kPadding = 14.0;
constexpr double kIdleDim = 0.82;
constexpr int kBurstAmount = 16;
constexpr double kBurstLifetime = 0.6;
// "◎" before the coins.
constexpr const char* kCoinSign = "\u25CE ";

// The label ignores the mouse so that a click on the text reaches the select button it is drawn
// over. Callers pass false for `translate` because their texts are already translated or are the
// world's own label, which must not be looked up as a key.
std::unique_ptr<LabelControl> line(const char* name, int size, const Vector2& at, bool translate) {
    auto label = std::make_unique<LabelControl>(name);
    label->set_font_size(size);
    label->set_position(at);
    label->set_translate(translate);
    label->set_mouse_filter(MouseFilter::Ignore);
    return label;
}

std::unique_ptr<Button> select_button() {
    auto button = std::make_unique<Button>("SelectButton");
    button->set_focus_mode(FocusMode::All);
    button->set_focus_ring_inset(true);
    button->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    return button;
}
}  // namespace

// `add_child` takes ownership and hands back a plain pointer, so the members only point at nodes
// the tree owns. Signals are connected later, in `_ready`.
SavePickerRow::SavePickerRow(int index) : Control("SavePickerRow" + std::to_string(index + 1)), index_(index) {
    set_custom_minimum_size(kRowSize);
    auto empty = std::make_unique<Control>("EmptyState");
    empty->set_anchors_and_offsets_preset(Preset::FullRect);
    empty_button_ = empty->add_child(select_button());
    empty_title_ = empty->add_child(line("Title", kTitleFontSize, {kPadding, kRowSize.y / 2 - kTitleFontSize * 0.75}, false));
    empty_state_ = add_child(std::move(empty));

    auto filled = std::make_unique<Control>("FilledState");
    filled->set_anchors_and_offsets_preset(Preset::FullRect);
    auto select_area = std::make_unique<Control>("Select");
    select_area->set_anchors_and_offsets_preset(Preset::FullRect);
    // Leaves 76 + 7 = 83 pixels free on the right, so the select area does not reach under Remove
    // and a press there cannot also choose the slot.
    select_area->set_offset(Side::Right, -kRemoveWidth - kPadding / 2);
    filled_button_ = select_area->add_child(select_button());
    label_ = select_area->add_child(line("Label", kTitleFontSize, {kPadding, 6.0}, false));
    days_ = select_area->add_child(line("Days", kLineFontSize, {kPadding, 42.0}, false));
    coins_ = select_area->add_child(line("Coins", kLineFontSize, {200.0, 42.0}, false));
    auto hat = std::make_unique<TextureRect>("Hat");
    hat->set_ignore_texture_size(true);
    hat->set_mouse_filter(MouseFilter::Ignore);
    hat->set_anchors_preset(Preset::TopRight);
    // A square of 16 * 3 = 48 pixels: its sides lie 62 and 14 pixels in from the right edge, and
    // (76 - 48) / 2 = 14 centres it vertically.
    hat->set_offset(Side::Left, -kPadding - 16 * kHatScale);
    hat->set_offset(Side::Right, -kPadding);
    hat->set_offset(Side::Top, (kRowSize.y - 16 * kHatScale) / 2);
    hat->set_offset(Side::Bottom, (kRowSize.y + 16 * kHatScale) / 2);
    hat_ = select_area->add_child(std::move(hat));
    filled->add_child(std::move(select_area));
    auto remove = std::make_unique<Button>("RemoveButton");
    remove->set_text("SAVE_REMOVE");
    remove->set_focus_mode(FocusMode::All);
    remove->set_focus_ring_inset(true);
    remove->set_anchors_preset(Preset::TopRight);
    remove->set_offset(Side::Left, -kRemoveWidth);
    remove->set_offset(Side::Bottom, kRowSize.y);
    remove->get_label()->set_font_size(kLineFontSize - 2);
    auto progress = std::make_unique<ProgressBar>("ProgressBar");
    // The bar counts in seconds, so `_process` can hand it the elapsed hold time unscaled.
    progress->set_max(kRemoveHoldSeconds);
    progress->set_anchors_preset(Preset::BottomWide);
    progress->set_offset(Side::Top, -10.0);
    progress->set_offset(Side::Left, 4.0);
    progress->set_offset(Side::Right, -4.0);
    progress->set_offset(Side::Bottom, -4.0);
    progress->set_mouse_filter(MouseFilter::Ignore);
    progress_ = remove->add_child(std::move(progress));
    remove_button_ = filled->add_child(std::move(remove));
    filled_state_ = add_child(std::move(filled));
    filled_state_->hide();

    focus_timer_ = add_child(std::make_unique<Timer>("FocusTimer", kFocusSeconds, true));
    remove_timer_ = add_child(std::make_unique<Timer>("RemoveTimer", kRemoveHoldSeconds, true));
    hold_sound_ = add_child(std::make_unique<AudioStreamPlayer>("HoldSound"));
    hold_sound_->set_bus("SFX");
    auto burst = std::make_unique<CPUParticles2D>("Burst");
    burst->set_texture(TextureCache::instance().get(kBurstPicture));
    burst->set_amount(kBurstAmount);
    burst->set_lifetime(kBurstLifetime);
    burst->set_one_shot(true);
    burst->set_explosiveness(1.0);
    burst->set_spread(180.0);
    burst->set_initial_velocity(160.0);
    burst->set_scale_amount(2.0);
    burst->set_emitting(false);
    burst->set_position(kRowSize * 0.5);
    burst_ = add_child(std::move(burst));
}

void SavePickerRow::_ready() {
    set_process(false);
    hold_sound_->set_stream(AudioStreamCache::load(kHoldSound));
    for (Button* button : {empty_button_, filled_button_}) {
        button->focus_entered.connect(this, [this] { _on_SelectButton_focus_entered(); });
        button->focus_exited.connect(this, [this] { _on_SelectButton_focus_exited(); });
        button->pressed.connect(this, [this] { pressed.emit(); });
    }
    // Remove reports the row as focused too, but leaves `focused` alone, so `is_focused` speaks
    // for the select buttons only.
    remove_button_->focus_entered.connect(this, [this] { focus_entered_row.emit(); });
    remove_button_->button_down.connect(this, [this] { _on_RemoveButton_button_down(); });
    remove_button_->button_up.connect(this, [this] { _on_RemoveButton_button_up(); });
    focus_timer_->timeout.connect(this, [this] { _on_FocusTimer_timeout(); });
    remove_timer_->timeout.connect(this, [this] { _on_RemoveTimer_timeout(); });
    refresh();
}

void SavePickerRow::_process(double /*delta*/) {
    // With 0.9 seconds left the bar shows 1.3 - 0.9 = 0.4. The flag matters after the timeout,
    // when processing can still be on: without it the next frame would fill the bar that
    // `delete_save` has just cleared.
    if (following_hold_) progress_->set_value(kRemoveHoldSeconds - remove_timer_->get_time_left());
}

void SavePickerRow::connect_state(const std::string& label, int days, double coins, const std::string& hat_id) {
    filled_ = true;
    damaged_ = false;
    label_->set_text(label);
    days_->set_text(TranslationServer::translate(kDaysKey, {days}));
    coins_->set_text(kCoinSign + GameUtils::format_total(coins));
    coins_->show();
    const auto hat = hat_id.empty() ? nullptr : CosmeticsDb::get_hat_texture(hat_id);
    hat_->set_texture(hat ? TextureRegion(hat) : TextureRegion());
    hat_->set_visible(hat != nullptr);
    empty_state_->hide();
    filled_state_->show();
}

void SavePickerRow::connect_damaged_state() {
    // Counts as filled so that Remove stays reachable and `get_button` returns a button that is
    // visible.
    filled_ = true;
    damaged_ = true;
    label_->set_text(TranslationServer::translate(kSlotNumberKey, {index_ + 1}));
    days_->set_text(tr(kDamagedKey));
    coins_->hide();
    hat_->hide();
    empty_state_->hide();
    filled_state_->show();
}

void SavePickerRow::show_empty_state() {
    filled_ = false;
    damaged_ = false;
    filled_state_->hide();
    empty_state_->show();
}

void SavePickerRow::refresh() { empty_title_->set_text(TranslationServer::translate(kSlotKey, {index_ + 1})); }

Button* SavePickerRow::get_button() const { return filled_ ? filled_button_ : empty_button_; }

void SavePickerRow::focus_button() { get_button()->grab_focus(); }

std::string SavePickerRow::get_button_path() const { return get_button()->get_path(); }

void SavePickerRow::_on_SelectButton_focus_entered() {
    focused = true;
    focus_entered_row.emit();
    // "idle": the row breathes while it holds the focus.
    if (idle_) idle_->kill();
    idle_ = Tween::create(this);
    // The picker pauses the game while open, and the pulse has to run on regardless.
    idle_->set_pause_mode(TweenPauseMode::Process);
    idle_->set_loops();
    // One breath takes 0.6 seconds down to 0.82 and 0.6 back up, repeated until the tween is
    // killed.
    idle_->tween_property(CanvasProperties::modulate_alpha(this), kIdleDim, kIdlePulseSeconds);
    idle_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kIdlePulseSeconds);
    focus_timer_->start();
}

void SavePickerRow::_on_SelectButton_focus_exited() {
    focused = false;
    if (idle_) idle_->kill();
    // Killing the tween leaves the alpha wherever the pulse had got to.
    set_modulate(get_modulate().with_alpha(1.0));
    focus_timer_->start();
}

// Takes whatever `focused` is by now: focus gained and lost again within 0.25 seconds is not
// noticed, and a row that loses the focus still counts as focused until the timer ends.
void SavePickerRow::_on_FocusTimer_timeout() { delayed_focused = focused; }

void SavePickerRow::_on_RemoveButton_button_down() {
    following_hold_ = true;
    set_process(true);
    hold_sound_->play();
    remove_timer_->start();
}

void SavePickerRow::_on_RemoveTimer_timeout() {
    if (!remove_button_->is_held()) return;
    following_hold_ = false;
    delete_save();
}

void SavePickerRow::_on_RemoveButton_button_up() {
    following_hold_ = false;
    set_process(false);
    hold_sound_->stop();
    // Has to be asked before the `stop` below. Released after 0.5 seconds, the timer still has 0.8
    // to go and the player is asked; after a full hold it has run out and no question follows.
    if (!remove_timer_->is_stopped()) {
        if (GameUtils* utils = singleton<GameUtils>()) {
            // The dialog may outlive the row, so its callback holds a weak reference and does
            // nothing once the row is freed.
            WeakRef<SavePickerRow> row(this);
            utils->show_confirm(tr(kRemoveConfirmKey), [row] {
                if (SavePickerRow* alive = row.get()) alive->delete_save();
            });
        }
    }
    remove_timer_->stop();
    progress_->set_value(0.0);
}

void SavePickerRow::delete_save() {
    UiCues::play("pop_remove");
    progress_->set_value(0.0);
    if (SaveState* saves = singleton<SaveState>()) saves->clear_state_at_slot(index_);
    // The empty button must be visible before it can take the focus, and the focus has to move
    // because the filled layout with Remove is hidden here.
    show_empty_state();
    empty_button_->grab_focus();
    burst_->restart();
    burst_->set_emitting(true);
}

}  // namespace qm
