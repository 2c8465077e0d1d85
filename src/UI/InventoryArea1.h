#pragma once
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/gui/TextureButton.h"

namespace qm {

class TextureRect;

// A drop zone of the backpack on phones and tablets: a cell dropped on it hands one (or ten)
// of its item to the linked container.
class InventoryArea1 : public TextureButton {
public:
    explicit InventoryArea1(std::string name);

    bool can_drop_data(const Vector2& local, const Value& data) const override;
    void drop_data(const Vector2& local, const Value& data) override;

    TextureRect* get_sprite() const { return sprite_; }

    Signal<const Value&> dropped;

private:
    TextureRect* sprite_ = nullptr;
};

}  // namespace qm
