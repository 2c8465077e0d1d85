/*
 * Shows one item and turns presses and holds into amounts passed to emit_amount(), which a derived
 * row can redirect. Button down starts the hold timer, each timeout sends a batch and restarts it
 * with a shorter wait, and button up stops it. The flag held_ carries the fact of a hold over to
 * the `pressed` handler, so the release is not counted as well.
 */
#include "UI/ShopRow.h"

#include "Data/ItemsDb.h"
#include "UI/InventoryCell.h"
#include "UI/ShopController.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/StyleBox.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kPadding = 6.0;
constexpr double kCountWidth = 48.0;
constexpr double kPriceWidth = 110.0;
}  // namespace

ShopRow::ShopRow(std::string id, std::string name) : Button(std::move(name)), item_id(std::move(id)) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    set_focus_mode(FocusMode::All);
    icon_ = add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_ignore_texture_size(true);
    // (40 - 32) / 2 = 4, which centres the icon in the row's height.
    icon_->set_position({kPadding, (kHeight - kIconSize) / 2.0});
    icon_->set_size({kIconSize, kIconSize});
    icon_->set_mouse_filter(MouseFilter::Ignore);
    auto label = [this](const char* node, double x, double width, HorizontalAlignment align) {
        auto* l = add_child(std::make_unique<LabelControl>(node));
        l->set_translate(false);
        l->set_font_size(kFontSize);
        l->set_font_color(trade_art::kInk);
        l->set_align(align);
        l->set_valign(VerticalAlignment::Center);
        l->set_position({x, 0.0});
        l->set_size({width, kHeight});
        l->set_mouse_filter(MouseFilter::Ignore);
        return l;
    };
    const double after_icon = kPadding * 2.0 + kIconSize;
    count_ = label("Count", after_icon, kCountWidth, HorizontalAlignment::Left);
    // The name starts at 44, the same place as the hidden count, and is 540 - 44 - 110 - 6 = 380
    // wide, ending where the price begins.
    name_ = label("Name", after_icon, kWidth - after_icon - kPriceWidth - kPadding, HorizontalAlignment::Left);
    price_ = label("Price", kWidth - kPriceWidth - kPadding, kPriceWidth, HorizontalAlignment::Right);
    count_->hide();
    focus_timer_ = add_child(std::make_unique<Timer>("FocusTimer", kFocusDelaySeconds, true));
    hold_timer_ = add_child(std::make_unique<Timer>("HoldTimer", kFirstHoldSeconds, true));
}

void ShopRow::_ready() {
    Button::_ready();
    const ItemsDb* db = singleton<ItemsDb>();
    // An unknown id leaves the icon and name unset, but the price is still written below.
    if (const Value* record = db ? db->by_id(item_id) : nullptr) {
        icon_->set_texture(InventoryCell::item_icon(static_cast<int>(record::get_int(*record, "frame", 1, 0, 1 << 16))));
        name_->set_text(GameUtils::display_name(record::get_string(*record, "name", "")));
    }
    set_price_text(GameUtils::format_total(ShopController::price_of(item_id)));
    focus_entered.connect(this, [this] {
        if (!silent_) {
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
        }
        silent_ = false;
        focus_timer_->start();
        focus_updated.emit();
    });
    button_down.connect(this, [this] {
        // Cleared on every new press, since a hold released without a `pressed` would otherwise
        // swallow the next one.
        held_ = false;
        hold_interval_ = kFirstHoldSeconds;
        hold_timer_->start(hold_interval_);
    });
    // Leaves held_ alone, because the `pressed` handler still has to read it.
    button_up.connect(this, [this] { hold_timer_->stop(); });
    pressed.connect(this, [this] {
        const bool was_hold = held_;
        held_ = false;
        if (was_hold || !focus_timer_->is_stopped()) return;
        emit_amount(1);
    });
    hold_timer_->timeout.connect(this, [this] { on_hold_timeout(); });
}

// The waits run 0.5, 0.375, 0.281, 0.211, 0.158 and 0.119 s. The next would be 0.089, below the
// limit, so 0.119 repeats until the release.
void ShopRow::on_hold_timeout() {
    if (!is_held()) return;
    held_ = true;
    emit_amount(kHoldAmount);
    const double next = hold_interval_ * kHoldShrink;
    if (next > kShortestHoldSeconds) hold_interval_ = next;
    hold_timer_->start(hold_interval_);
}

void ShopRow::grab_focus_silent() {
    // With the focus already here no focus_entered would follow to use the flag.
    if (has_focus()) return;
    silent_ = true;
    grab_focus();
    // Reset here too, so that a grab that brings no focus_entered does not mute a later one.
    silent_ = false;
}

void ShopRow::set_price_text(const std::string& text) { price_->set_text(text); }

void ShopRow::_draw(Canvas& canvas) {
    if (!has_focus()) {
        Button::_draw(canvas);
        return;
    }
    // A focused row takes the hover look, so keyboard focus and the pointer read alike.
    stylebox("button_hover").draw(canvas, Rect2({}, get_size()));
    draw_focus(canvas);
}

}  // namespace qm
