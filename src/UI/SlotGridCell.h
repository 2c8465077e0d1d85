#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/TextureButton.h"

namespace qm {

class LabelControl;
class TextureRect;

// One fixed cell of a slot grid: the item's picture ("Item", frame 1 of the items sheet when
// empty), a placeholder picture shown while the slot is empty, and a count label the grids
// that count use. It takes any inventory cell dropped on it and reports that cell's index.
class SlotGridCell : public TextureButton {
public:
    static constexpr double kCellSize = 20.0;
    static constexpr double kIconSize = 16.0;
    static constexpr int kEmptyFrame = 1;
    static constexpr double kPlaceholderAlpha = 0.45;

    explicit SlotGridCell(std::string name);

    int get_frame() const { return frame_; }
    // Shows the item frame; true when the picture was the empty one and now is not (the grid
    // then pops it).
    bool set_frame(int frame);
    bool is_empty() const { return frame_ == kEmptyFrame; }
    TextureRect* get_item() const { return item_; }
    TextureRect* get_placeholder() const { return placeholder_; }
    LabelControl* get_label() const { return label_; }
    void set_placeholder(const TextureRegion& picture);
    void show_placeholder(bool shown);

    bool can_drop_data(const Vector2& local, const Value& data) const override;
    void drop_data(const Vector2& local, const Value& data) override;

    // The "index" of the inventory cell dropped here.
    Signal<int> cell_drop;

private:
    TextureRect* item_ = nullptr;
    TextureRect* placeholder_ = nullptr;
    LabelControl* label_ = nullptr;
    int frame_ = kEmptyFrame;
};

}  // namespace qm
