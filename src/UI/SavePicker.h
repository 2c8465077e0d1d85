#pragma once
#include <array>
#include <memory>

#include "Utils/SaveState.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Button;
class PanelContainer;
class PickMenuScrollContainer;
class SavePickerRow;
class Tween;

// The save-slot picker, a global singleton: the ten slots in a list; a filled slot is chosen at
// once, an empty one leads on to the world picker. It pauses the game while open.
class SavePicker : public CanvasLayer {
public:
    static constexpr const char* kName = "SavePicker";
    static constexpr const char* kMenuGate = "SavePicker";
    static constexpr int kLayer = 90;
    static constexpr int kRowCount = SaveState::kSlotCount;
    static constexpr Vector2 kPanelSize{700.0, 600.0};
    static constexpr double kListHeight = 470.0;

    SavePicker();

    void _ready() override;
    void _input(InputEvent& event) override;

    int slot = -1;
    bool active = false;

    void ui_show();
    void ui_hide();

    void _on_Row_focus_entered(SavePickerRow* row);
    void _on_Row_pressed(SavePickerRow* row);

    SavePickerRow* row(int index) const { return rows_[static_cast<size_t>(index)]; }
    Button* close_button() const { return close_; }
    PanelContainer* panel() const { return panel_; }
    PickMenuScrollContainer* list() const { return list_; }

    // A slot is chosen (`slot`), after the pop-out and the unpause.
    Signal<> selected;

private:
    void set_paused(bool paused);

    PanelContainer* panel_ = nullptr;
    PickMenuScrollContainer* list_ = nullptr;
    std::array<SavePickerRow*, kRowCount> rows_{};
    Button* close_ = nullptr;
    std::shared_ptr<Tween> pop_;
};

}  // namespace qm
