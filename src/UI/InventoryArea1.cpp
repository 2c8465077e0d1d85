/*
 * Takes any payload dropped on the button, marks the cell it came from dirty and passes the
 * payload on through `dropped`.
 */
#include "UI/InventoryArea1.h"

#include <memory>

#include "UI/InventoryCell.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextureRect.h"

namespace qm {

InventoryArea1::InventoryArea1(std::string name) : TextureButton(std::move(name)) {
    sprite_ = add_child(std::make_unique<TextureRect>("Sprite"));
    sprite_->set_mouse_filter(MouseFilter::Ignore);
}

bool InventoryArea1::can_drop_data(const Vector2& /*local*/, const Value& /*data*/) const { return true; }

void InventoryArea1::drop_data(const Vector2& /*local*/, const Value& data) {
    // Null when the drag did not start on a cell; the payload is emitted regardless.
    if (auto* source = dynamic_cast<InventoryCell*>(Gui::get().get_drag_source())) source->dirty = true;
    dropped.emit(data);
}

}  // namespace qm
