/*
 * Draws one fixed-size picker cell from the same slot and item art as InventoryCell. The
 * constructor builds the icon and label as children that ignore the mouse, so presses reach the
 * button itself, and leaves the cell empty; the picker then calls set_item for real items.
 */
#include "UI/InventoryPickerItemButton.h"

#include <memory>
#include <string>

#include "UI/InventoryCell.h"
#include "engine/core/SceneRegistry.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Side of one slot picture in the sheet: the normal one starts at x 0, the focused and hover one
// at x 20.
constexpr double kSlotPixels = 20.0;
}  // namespace

InventoryPickerItemButton::InventoryPickerItemButton() : TextureButton("InventoryPickerItemButton") {
    set_custom_minimum_size({kSize, kSize});
    set_size({kSize, kSize});
    set_focus_mode(FocusMode::All);
    set_ignore_texture_size(true);
    if (const auto slot = TextureCache::instance().get(InventoryCell::kSlotSheet)) {
        set_normal_texture(TextureRegion(slot, {0.0, 0.0, kSlotPixels, kSlotPixels}));
        set_focused_texture(TextureRegion(slot, {kSlotPixels, 0.0, kSlotPixels, kSlotPixels}));
        set_hover_texture(TextureRegion(slot, {kSlotPixels, 0.0, kSlotPixels, kSlotPixels}));
    }
    icon_ = add_child(std::make_unique<TextureRect>("Sprite"));
    icon_->set_mouse_filter(MouseFilter::Ignore);
    icon_->set_ignore_texture_size(true);
    // Centres the icon: (64 - 48) / 2 leaves 8 pixels on each side.
    icon_->set_position({(kSize - kIconSize) / 2.0, (kSize - kIconSize) / 2.0});
    icon_->set_size({kIconSize, kIconSize});
    label_ = add_child(std::make_unique<LabelControl>("Label"));
    label_->set_mouse_filter(MouseFilter::Ignore);
    label_->set_font_size(kCountFontSize);
    label_->set_font_color({0.965, 0.941, 0.894, 1.0});
    label_->set_outline(2, {0.169, 0.129, 0.224, 1.0});
    label_->set_align(HorizontalAlignment::Right);
    label_->set_valign(VerticalAlignment::Bottom);
    // A 58 by 60 box with right and bottom alignment keeps the figures 6 pixels off the right edge
    // and 4 off the bottom.
    label_->set_size({kSize - 6.0, kSize - 4.0});
    // Needs icon_ and label_, so it comes after both are made.
    set_item(0, 0);
}

void InventoryPickerItemButton::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<InventoryPickerItemButton>(); });
}

// The count alone decides what is visible, and InventoryPicker::choose reads it to tell an item
// from a placeholder.
void InventoryPickerItemButton::set_item(int item_frame, int item_count) {
    frame = item_frame;
    count = item_count;
    icon_->set_texture(InventoryCell::item_icon(frame));
    icon_->set_visible(count > 0);
    label_->set_visible(count > 0);
    label_->set_text(count > 0 ? std::to_string(count) : "");
}

}  // namespace qm
