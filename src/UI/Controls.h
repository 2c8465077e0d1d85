#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UI/InputGlyphTable.h"
#include "engine/gui/VBoxContainer.h"

namespace qm {

class Button;
class CanvasLayer;
class ColorRect;
class HBoxContainer;
class InputControl;
class InputEvent;
class InputGlyphSet;
class LabelControl;
class TextureRect;
class Timer;
class Tween;

// The controls screen: the game's bindings in the look of the device in use and, in its remap
// mode, the keyboard keys and pad face buttons of the main actions to change. A chosen glyph
// waits (over an overlay) for the release of a new key or face button, which `Keymaps` binds,
// swapping it away from the action that held it. Hidden on phones and tablets.
class Controls : public VBoxContainer {
public:
    enum Modes { VIEW = 0, REMAP = 1 };

    static constexpr double kCooldownSeconds = 0.5;
    static constexpr double kOverlayFadeSeconds = 0.3;
    static constexpr double kRemapButtonOkWidth = 120.0;
    static constexpr double kRemapButtonWidth = 320.0;
    static constexpr double kButtonHeight = 48.0;
    static constexpr double kRowHeight = 40.0;
    static constexpr double kColumnWidth = 300.0;
    static constexpr int kLabelFontSize = 18;
    static constexpr int kOverlayLayer = 110;
    static constexpr const char* kCheckIcon = "assets/ui/controls/icon_check.png";
    static constexpr const char* kControlsIcon = "assets/ui/controls/icon_controls.png";
    static constexpr const char* kOverlayText = "CONTROLS_WAITING";

    explicit Controls(std::string name = "Controls");
    ~Controls() override;

    void _ready() override;

    Modes mode = VIEW;
    bool show_remap = false;
    GlyphBinding binding_old_key{GlyphBinding::Kind::Key, -1};
    std::string binding_bound_action;

    // The 69 keys a player may bind.
    static bool is_allowed_key(int64_t keycode);
    static bool is_allowed_button(int64_t button);
    // The actions whose keys, and whose pad buttons, the remap mode offers.
    static std::vector<std::string> key_remap_actions();
    static std::vector<std::string> pad_remap_actions();

    void toggle_view();
    void _on_RemapButton_pressed();
    void _on_ResetButton_pressed();
    // A remap glyph asks for a new input.
    void _on_request_change(const GlyphBinding& old_key, const std::string& bound_action);

    bool is_listening() const { return listening_; }
    Button* remap_button() const { return remap_; }
    Button* reset_button() const { return reset_; }
    Control* button_row() const { return button_row_; }
    Control* view_columns() const { return view_; }
    Control* keyboard_columns() const { return keyboard_; }
    Control* controller_column() const { return controller_; }
    CanvasLayer* overlay() const { return overlay_; }
    Timer* cooldown_timer() const { return cooldown_; }
    // The remap glyph of an action: its keyboard glyph, or its pad glyph in `device`'s look.
    InputControl* remap_glyph(const std::string& action, InputGlyphTable::DeviceTypes device) const;
    // The view row's glyphs of an action.
    InputGlyphSet* view_glyphs(const std::string& action) const;

private:
    struct ViewRow {
        std::string action;
        InputGlyphSet* glyphs;
        int64_t pad_glyph;
    };
    struct PadRow {
        std::string action;
        std::array<InputControl*, 4> glyphs;
    };

    void build_scene();
    HBoxContainer* make_row(Control& column, const std::string& label_key);
    void on_input(InputEvent& event);
    void end_listening();
    void pick_pad_rows();

    Control* view_ = nullptr;
    Control* keyboard_ = nullptr;
    Control* controller_ = nullptr;
    Control* button_row_ = nullptr;
    Button* remap_ = nullptr;
    Button* reset_ = nullptr;
    TextureRect* remap_icon_ = nullptr;
    CanvasLayer* overlay_ = nullptr;
    ColorRect* overlay_back_ = nullptr;
    Timer* cooldown_ = nullptr;
    std::shared_ptr<Tween> overlay_tween_;
    std::vector<ViewRow> view_rows_;
    std::vector<std::pair<std::string, InputControl*>> key_rows_;
    std::vector<PadRow> pad_rows_;
    bool listening_ = false;
};

}  // namespace qm
