#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Button;
class Control;
class CustomLevelPicker;
class LabelControl;
class PanelContainer;
class PickMenuScrollContainer;
class Tween;
class UiCheckButton;
class WorldButton;

// The world picker, a global singleton: the map of Dovedu with one button per preset world,
// and, once the game has been finished (or in a debug build), a custom island from a typed
// seed and size and a switch that starts without the story. It holds its pick until the main
// scene has used it. It pauses the game while open.
class LevelPicker : public CanvasLayer {
public:
    static constexpr const char* kName = "LevelPicker";
    static constexpr const char* kMenuGate = "LevelPicker";
    static constexpr int kLayer = 91;
    enum Modes { MODE_LEVEL_PICK = 0, MODE_SEED = 1 };
    static constexpr int kDefaultSize = 20;
    // The default world, Vorelle, plays this island whatever its button holds.
    static constexpr int64_t kDefaultWorldSeed = 709169795;
    static constexpr int kDefaultWorldSize = 30;
    static constexpr const char* kMapImage = "assets/ui/map/dovedu.png";
    static constexpr double kMapScale = 3.0;
    // Low enough for the larger interface's canvas (600 high) too.
    static constexpr Vector2 kPanelSize{960.0, 580.0};
    static constexpr Vector2 kMapViewSize{900.0, 420.0};
    static constexpr Vector2 kButtonSize{180.0, 44.0};
    static constexpr double kCentreSeconds = 0.6;
    // A held stick scrolls the map this much per input event.
    static constexpr double kStickScrollPixels = 3.0;
    static constexpr const char* kCustomLabelKey = "CUSTOM_LEVEL_NAME";
    static constexpr const char* kCustomTitleKey = "LEVEL_PICKER_CUSTOM";

    // A preset world: seed, name key, place of its button on the map (map pixels), default.
    struct PresetWorld {
        int64_t seed;
        const char* name_key;
        Vector2 place;
        bool is_default;
    };
    // In focus order; the first is the one focused when the picker opens.
    static const std::vector<PresetWorld>& preset_worlds();

    LevelPicker();

    void _ready() override;
    void _input(InputEvent& event) override;

    int mode = MODE_LEVEL_PICK;
    int64_t picked = 0;
    std::string picked_label;
    int picked_width = kDefaultSize;
    int picked_height = kDefaultSize;
    bool active = false;

    void ui_show();
    void ui_hide();
    void update_mode();

    void _on_WorldButton_focused(WorldButton* button, int64_t seed, const std::string& name, bool is_default);
    void _on_RandomButton_pressed();
    void _on_PlayButton_pressed();
    void _on_CloseButton_pressed();
    void _on_DisableStoryCheckBox_pressed();
    // A direct pick by a scene's button: that seed and label, the size kept.
    void _on_RowButton_pressed(int64_t level_seed, const std::string& world_label);

    const std::vector<WorldButton*>& world_buttons() const { return world_buttons_; }
    CustomLevelPicker* custom_picker() const { return custom_; }
    UiCheckButton* story_checkbox() const { return story_checkbox_; }
    Button* random_button() const { return random_; }
    Button* play_button() const { return play_; }
    Button* close_button() const { return close_; }
    PickMenuScrollContainer* map() const { return map_; }
    LabelControl* title_label() const { return title_; }
    PanelContainer* panel() const { return panel_; }
    bool extras_shown() const;

    // A world is picked, after the pop-out and the unpause.
    Signal<> selected;

private:
    void reset_result();
    void apply_story_switch();
    void set_paused(bool paused);

    PanelContainer* panel_ = nullptr;
    PickMenuScrollContainer* map_ = nullptr;
    LabelControl* title_ = nullptr;
    std::vector<WorldButton*> world_buttons_;
    Control* extras_ = nullptr;
    UiCheckButton* story_checkbox_ = nullptr;
    Button* random_ = nullptr;
    CustomLevelPicker* custom_ = nullptr;
    Button* play_ = nullptr;
    Button* close_ = nullptr;
    std::shared_ptr<Tween> pop_;
    std::shared_ptr<Tween> centre_;
    // The size of the last focused world, given back when the custom island is left.
    int focused_width_ = kDefaultSize;
    int focused_height_ = kDefaultSize;
};

}  // namespace qm
