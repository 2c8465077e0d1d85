/*
 * Builds one slot button from layered children: a faint placeholder, the item icon above it and a
 * count label on top. The owning grid drives the pictures through the setters, and `set_frame`
 * tells it when an icon has just filled the empty cell. Drops pass two checks, first for an
 * "index" key and then for a numeric value, before `cell_drop` goes out.
 */
#include "UI/SlotGridCell.h"

#include "UI/InventoryCell.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Centres the icon in the cell: (20 - 16) / 2 leaves a margin of 2 on each side.
constexpr double kIconInset = (SlotGridCell::kCellSize - SlotGridCell::kIconSize) / 2.0;
constexpr Color kCountColor{0.965, 0.941, 0.894, 1.0};
constexpr Color kCountOutline{0.169, 0.129, 0.224, 1.0};
}  // namespace

SlotGridCell::SlotGridCell(std::string name) : TextureButton(std::move(name)) {
    set_size({kCellSize, kCellSize});
    set_pivot_offset({kCellSize / 2.0, kCellSize / 2.0});
    set_focus_mode(FocusMode::All);
    if (const auto slot = TextureCache::instance().get(InventoryCell::kSlotSheet)) {
        // The sheet holds two frames side by side: x 0 to 20 is the resting look, x 20 to 40
        // serves both focus and hover.
        set_normal_texture(TextureRegion(slot, {0.0, 0.0, kCellSize, kCellSize}));
        set_focused_texture(TextureRegion(slot, {kCellSize, 0.0, kCellSize, kCellSize}));
        set_hover_texture(TextureRegion(slot, {kCellSize, 0.0, kCellSize, kCellSize}));
    }
    auto make_picture = [this](const char* name) {
        auto* picture = add_child(std::make_unique<TextureRect>(name));
        // The pictures cover most of the button, so they must ignore the mouse for clicks and
        // drops to reach the cell itself.
        picture->set_mouse_filter(MouseFilter::Ignore);
        picture->set_position({kIconInset, kIconInset});
        picture->set_size({kIconSize, kIconSize});
        picture->set_pivot_offset({kIconSize / 2.0, kIconSize / 2.0});
        return picture;
    };
    // Added before the item so that the item's picture is drawn over it.
    placeholder_ = make_picture("Placeholder");
    placeholder_->set_modulate({1.0, 1.0, 1.0, kPlaceholderAlpha});
    item_ = make_picture("Item");
    // Matches the initial `frame_`, so the first real item set later counts as leaving the empty
    // frame.
    item_->set_texture(InventoryCell::item_icon(kEmptyFrame));
    label_ = add_child(std::make_unique<LabelControl>("Label"));
    label_->set_mouse_filter(MouseFilter::Ignore);
    label_->set_font_size(InventoryCell::kCountFontSize);
    label_->set_font_color(kCountColor);
    label_->set_outline(1, kCountOutline);
    label_->set_align(HorizontalAlignment::Right);
    label_->set_valign(VerticalAlignment::Bottom);
    // Drawn at half size: the grid lives in the magnified world.
    label_->set_scale({InventoryCell::kCountScale, InventoryCell::kCountScale});
    // Dividing by the scale cancels the shrinking above: on screen the label covers 18.5 by 19,
    // which keeps the right-aligned count just inside the cell's edge.
    label_->set_size({(kCellSize - 1.5) / InventoryCell::kCountScale, (kCellSize - 1.0) / InventoryCell::kCountScale});
}

bool SlotGridCell::set_frame(int frame) {
    // Must be worked out before `frame_` is overwritten. Going from 1 to 7 gives true; 7 to 9, 7
    // to 1 and 1 to 1 all give false.
    const bool leaves_empty = frame_ == kEmptyFrame && frame != kEmptyFrame;
    frame_ = frame;
    item_->set_texture(InventoryCell::item_icon(frame));
    return leaves_empty;
}

void SlotGridCell::set_placeholder(const TextureRegion& picture) { placeholder_->set_texture(picture); }

void SlotGridCell::show_placeholder(bool shown) { placeholder_->set_visible(shown); }

bool SlotGridCell::can_drop_data(const Vector2& /*local*/, const Value& data) const {
    return data.is_object() && data.contains("index");
}

void SlotGridCell::drop_data(const Vector2& /*local*/, const Value& data) {
    const Value& index = data["index"];
    // `can_drop_data` only asks that the key exists, so an index of another type gets this far and
    // is dropped without a signal.
    if (!index.is_number()) return;
    cell_drop.emit(static_cast<int>(index.get<double>()));
}

}  // namespace qm
