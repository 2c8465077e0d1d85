#pragma once
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"
#include "engine/gui/TextureButton.h"

namespace qm {

class LabelControl;
class TextureProgress;
class TextureRect;
class Timer;

// One cell of an inventory grid: the item's icon (frame 1 of the items sheet when empty), its
// count, and the ring that fills while the cell is held to eat. It can be dragged onto any
// other cell or drop zone, and holding it on a consumable eats one unit every
// kConsumeSeconds after a short delay (a quick double tap eats at once).
class InventoryCell : public TextureButton {
public:
    static constexpr const char* kName = "CellButton";
    static constexpr double kCellSize = 20.0;
    static constexpr double kIconSize = 16.0;
    static constexpr int kEmptyFrame = 1;
    static constexpr double kConsumeSeconds = 0.5;
    static constexpr double kConsumeDelaySeconds = 0.4;
    static constexpr double kDoubleTapSeconds = 0.3;
    static constexpr double kDoubleTapDelaySeconds = 0.6;
    static constexpr int kCountFontSize = 8;
    static constexpr double kCountScale = 0.5;
    // Light figures in a dark outline, readable over any icon (the grid's page figures too).
    static constexpr Color kCountColor{0.965, 0.941, 0.894, 1.0};
    static constexpr Color kCountOutline{0.169, 0.129, 0.224, 1.0};
    static constexpr const char* kSlotSheet = "assets/ui/slot.png";
    static constexpr const char* kItemsSheet = "assets/items.png";
    static constexpr const char* kSkinSheet = "assets/ui/inventory.png";
    static constexpr int kRingTrackFrame = 8;
    static constexpr int kRingFillFrame = 9;

    InventoryCell();
    ~InventoryCell() override;

    void _ready() override;
    void _process(double delta) override;

    bool dirty = false;
    bool can_consume = false;
    // The drag preview while this cell is dragged.
    WeakRef<Control> preview;
    // Whether the owner lets this cell be eaten now.
    std::function<bool()> consumption_allowed;

    // The icon frame; kEmptyFrame for an empty cell.
    int get_frame() const { return frame_; }
    void set_frame(int frame);
    bool is_empty() const { return frame_ == kEmptyFrame; }
    void set_count_text(const std::string& text);
    const std::string& get_count_text() const;
    TextureRect* get_item() const { return item_; }
    LabelControl* get_label() const { return label_; }
    TextureProgress* get_consume_progress() const { return progress_; }
    Control* get_draggable_layer() const { return draggable_layer_; }
    Timer* get_consume_timer() const { return consume_timer_; }
    Timer* get_consume_delay_timer() const { return consume_delay_timer_; }
    Timer* get_double_tap_timer() const { return double_tap_timer_; }
    // Stops eating and empties the ring.
    void stop_consuming();
    // The icon of an item frame in the items sheet.
    static TextureRegion item_icon(int frame);
    // The preview's size relative to the icon (phones and tablets draw it larger).
    static double preview_scale(bool mobile, double camera_zoom);

    std::optional<Value> get_drag_data(const Vector2& local) override;
    bool can_drop_data(const Vector2& local, const Value& data) const override;
    void drop_data(const Vector2& local, const Value& data) override;

    Signal<int, int> swap_items;
    Signal<int, int> transfer_items;
    Signal<int> start_drag;
    Signal<int> stop_drag;
    Signal<> consume;

private:
    void on_button_down();
    void on_consume_delay_timeout();
    void on_consume_timeout();

    TextureRect* item_ = nullptr;
    LabelControl* label_ = nullptr;
    TextureProgress* progress_ = nullptr;
    Control* draggable_layer_ = nullptr;
    Timer* consume_timer_ = nullptr;
    Timer* consume_delay_timer_ = nullptr;
    Timer* double_tap_timer_ = nullptr;
    Timer* double_tap_delay_timer_ = nullptr;
    int frame_ = kEmptyFrame;
    bool consuming_ = false;
};

}  // namespace qm
