#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Control;
class GridContainer;
class InventoryPickerItemButton;
class Button;
class Tween;

// The gift picker: a window over the game listing the backpack (its first 24 cells as they
// are, then every later item) to choose one item or none. While it is open the day clock
// stands still and the game counts as in a dialogue. The choice comes back in `selected`
// once the window has faded out, and the window frees itself; it removes nothing.
class InventoryPicker : public CanvasLayer {
public:
    static constexpr const char* kSceneName = "src/UI/InventoryPicker";
    static constexpr const char* kMenuName = "Dialog";
    static constexpr int kLayer = 104;
    static constexpr int kShownCells = 24;
    static constexpr int kColumns = 8;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kSeparation = 6.0;
    static constexpr Vector2 kPanelSize{640.0, 330.0};
    static constexpr double kListHeight = 220.0;

    InventoryPicker();
    ~InventoryPicker() override;
    static void register_scene();

    void _ready() override;
    void _input(InputEvent& event) override;

    std::string selected_item_id;

    const std::vector<InventoryPickerItemButton*>& get_cells() const { return cells_; }
    Button* get_close_button() const { return close_button_; }
    Control* get_container() const { return container_; }
    bool is_fading() const;

    Signal<const std::string&> selected;

private:
    void fill();
    void choose(InventoryPickerItemButton* cell, const std::string& id);
    void close();
    void on_faded_out();

    Control* container_ = nullptr;
    GridContainer* items_ = nullptr;
    Button* close_button_ = nullptr;
    std::vector<InventoryPickerItemButton*> cells_;
    std::shared_ptr<Tween> tween_;
    bool closing_ = false;
};

}  // namespace qm
