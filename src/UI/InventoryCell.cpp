/*
 * One slot of an inventory grid, which shows an icon and a count and turns presses and drags into
 * signals; it moves and eats nothing itself. A press goes through two paths: a quick second press
 * emits `consume` at once, while a held one waits out a delay timer and then emits it each time
 * the consume timer ends, with a ring showing the progress. `consuming_` marks the held path, and
 * `stop_consuming` ends it on release, focus loss, an emptied cell or a drag. A drop emits
 * `stop_drag`, then a swap or a transfer.
 */
#include "UI/InventoryCell.h"

#include <memory>

#include "UI/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureProgress.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr int kItemsColumns = 32;
// Half of what the icon leaves free, so icon and ring sit centred in the cell.
constexpr double kIconInset = (InventoryCell::kCellSize - InventoryCell::kIconSize) / 2.0;
// Previews stand this much larger than the icon: a finger hides a small one.
constexpr double kPreviewScaleMobile = 5.0;
constexpr double kPreviewScaleDesktop = 3.0;

}  // namespace

// Frames run row by row: with 32 columns, frame 70 is column 6 of row 2. A sheet that can't be
// loaded gives an empty region.
TextureRegion InventoryCell::item_icon(int frame) {
    const auto sheet = TextureCache::instance().get(kItemsSheet);
    if (!sheet) return {};
    const double s = kIconSize;
    return TextureRegion(sheet, {(frame % kItemsColumns) * s, (frame / kItemsColumns) * s, s, s});
}

InventoryCell::InventoryCell() : TextureButton(kName) {
    set_size({kCellSize, kCellSize});
    set_pivot_offset({kCellSize / 2.0, kCellSize / 2.0});
    set_focus_mode(FocusMode::All);
    if (const auto slot = TextureCache::instance().get(kSlotSheet)) {
        set_normal_texture(TextureRegion(slot, {0.0, 0.0, kCellSize, kCellSize}));
        set_focused_texture(TextureRegion(slot, {kCellSize, 0.0, kCellSize, kCellSize}));
        set_hover_texture(TextureRegion(slot, {kCellSize, 0.0, kCellSize, kCellSize}));
    }
    item_ = add_child(std::make_unique<TextureRect>("Item"));
    item_->set_mouse_filter(MouseFilter::Ignore);
    item_->set_position({kIconInset, kIconInset});
    item_->set_size({kIconSize, kIconSize});
    item_->set_pivot_offset({kIconSize / 2.0, kIconSize / 2.0});
    item_->set_texture(item_icon(kEmptyFrame));
    progress_ = add_child(std::make_unique<TextureProgress>("ConsumeProgress"));
    progress_->set_mouse_filter(MouseFilter::Ignore);
    progress_->set_position({kIconInset, kIconInset});
    progress_->set_size({kIconSize, kIconSize});
    progress_->set_fill_mode(TextureProgress::Fill::Clockwise);
    progress_->set_min(0.0);
    progress_->set_max(kConsumeSeconds);
    progress_->set_step(0.0);
    progress_->set_value(0.0);
    if (const auto skin = TextureCache::instance().get(kSkinSheet)) {
        progress_->set_progress_texture(TextureRegion(skin, {kRingFillFrame * kIconSize, 0.0, kIconSize, kIconSize}));
    }
    progress_->hide();
    label_ = add_child(std::make_unique<LabelControl>("Label"));
    label_->set_mouse_filter(MouseFilter::Ignore);
    label_->set_font_size(kCountFontSize);
    label_->set_font_color(kCountColor);
    label_->set_outline(1, kCountOutline);
    label_->set_align(HorizontalAlignment::Right);
    label_->set_valign(VerticalAlignment::Bottom);
    // Drawn at half size: the grid lives in the magnified world.
    label_->set_scale({kCountScale, kCountScale});
    label_->set_position({0.0, 0.0});
    // The size is divided by the scale, so the scaled text box still ends 1.5 units short of the
    // cell's right edge and 1 short of its bottom.
    label_->set_size({(kCellSize - 1.5) / kCountScale, (kCellSize - 1.0) / kCountScale});
    draggable_layer_ = add_child(std::make_unique<Control>("DraggableLayer"));
    draggable_layer_->set_mouse_filter(MouseFilter::Ignore);
    draggable_layer_->set_z_index(1);
    consume_timer_ = add_child(std::make_unique<Timer>("ConsumeTimer", kConsumeSeconds, true));
    consume_delay_timer_ = add_child(std::make_unique<Timer>("ConsumeDelayTimer", kConsumeDelaySeconds, true));
    double_tap_timer_ = add_child(std::make_unique<Timer>("DoubleTapTimer", kDoubleTapSeconds, true));
    double_tap_delay_timer_ = add_child(std::make_unique<Timer>("DoubleTapDealyTimer", kDoubleTapDelaySeconds, true));
}

InventoryCell::~InventoryCell() = default;

void InventoryCell::_ready() {
    button_down.connect(this, [this] { on_button_down(); });
    button_up.connect(this, [this] { stop_consuming(); });
    focus_exited.connect(this, [this] { stop_consuming(); });
    consume_delay_timer_->timeout.connect(this, [this] { on_consume_delay_timeout(); });
    consume_timer_->timeout.connect(this, [this] { on_consume_timeout(); });
}

void InventoryCell::set_frame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    item_->set_texture(item_icon(frame));
}

void InventoryCell::set_count_text(const std::string& text) { label_->set_text(text); }

const std::string& InventoryCell::get_count_text() const { return label_->get_text(); }

// --- eating ---

void InventoryCell::on_button_down() {
    // An unset `consumption_allowed` counts as a refusal, and testing it first keeps the empty
    // callback from being called.
    if (is_empty() || !can_consume || !consumption_allowed || !consumption_allowed()) return;
    // The return skips the held path, so holding this second press eats only once. While the delay
    // timer runs, a further press falls through to the held path instead.
    if (!double_tap_timer_->is_stopped() && double_tap_delay_timer_->is_stopped()) {
        consume.emit();
        double_tap_delay_timer_->start();
        return;
    }
    consume_delay_timer_->start();
    double_tap_timer_->start();
    consuming_ = true;
}

void InventoryCell::on_consume_delay_timeout() {
    // The press may have ended during the delay.
    if (!consuming_) return;
    consume_timer_->start(kConsumeSeconds);
    progress_->show();
}

void InventoryCell::on_consume_timeout() {
    if (!consuming_ || !is_held() || is_empty()) {
        stop_consuming();
        return;
    }
    consume.emit();
    // Listeners may have taken the last unit during the emit, so emptiness is tested again before
    // the next bite is timed.
    if (is_empty()) {
        stop_consuming();
        return;
    }
    consume_timer_->start(kConsumeSeconds);
}

// Leaves the double-tap timer running: release also comes through here, and stopping it would make
// a second tap look like a first.
void InventoryCell::stop_consuming() {
    consuming_ = false;
    consume_timer_->stop();
    consume_delay_timer_->stop();
    progress_->set_value(0.0);
    progress_->hide();
}

void InventoryCell::_process(double delta) {
    TextureButton::_process(delta);
    if (!consuming_) return;
    if (is_empty()) {
        stop_consuming();
        return;
    }
    // The ring fills as the next bite comes.
    progress_->set_value(consume_timer_->is_stopped() ? 0.0 : kConsumeSeconds - consume_timer_->get_time_left());
}

// --- drag and drop ---

double InventoryCell::preview_scale(bool mobile, double camera_zoom) {
    // The scale falls as the zoom rises, so the preview keeps its size on screen: at twice the
    // default zoom a desktop preview gets 3 / 2 = 1.5. A zoom of zero or below is replaced by the
    // default, which also avoids dividing by zero.
    const double zoom = camera_zoom > 0.0 ? camera_zoom : Settings::zoom_default;
    return (mobile ? kPreviewScaleMobile : kPreviewScaleDesktop) * Settings::zoom_default / zoom;
}

std::optional<Value> InventoryCell::get_drag_data(const Vector2& local) {
    Value data = Json::object(3);
    data["position"] = Value::array({local.x, local.y});
    data["index"] = get_index();
    data["source"] = get_path();
    // Ends the held press before the drag is announced, so no bite comes while the item is being
    // carried.
    stop_consuming();
    start_drag.emit(get_index());
    return data;
}

bool InventoryCell::can_drop_data(const Vector2& /*local*/, const Value& data) const {
    return data.is_object() && data.contains("index");
}

void InventoryCell::drop_data(const Vector2& /*local*/, const Value& data) {
    auto* source = dynamic_cast<InventoryCell*>(Gui::get().get_drag_source());
    const int from = data.value("index", 0);
    dirty = true;
    // Both ends of the drop are marked, since the move can change either one.
    if (source) source->dirty = true;
    stop_drag.emit(from);
    // A shared parent means the same grid: cell 2 dropped on cell 5 emits `swap_items(2, 5)`.
    // Otherwise, or when the source is not a cell, `from` is an index in another grid and
    // `transfer_items` goes out.
    if (source && source->get_parent() == get_parent()) {
        swap_items.emit(from, get_index());
    } else {
        transfer_items.emit(from, get_index());
    }
}

}  // namespace qm
