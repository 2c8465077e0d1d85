#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/gui/HBoxContainer.h"

namespace qm {

class Button;
class LabelControl;

// A left/right option selector: an arrow button `Left`, the option shown in `Label` (through
// translation, so options may be translation keys) and an arrow button `Right`. Only texts of
// `options` are ever taken as the value.
class UiSelect : public HBoxContainer {
public:
    static constexpr double kLabelWidth = 96.0;
    static constexpr Vector2 kArrowSize{40.0, 36.0};
    static constexpr int kFontSize = 20;

    // An arrow of a selector, pointing left or right, that sounds its focus.
    static std::unique_ptr<Button> make_arrow(const char* node_name, bool left);

    explicit UiSelect(std::string name = "UiSelect");

    void _ready() override;

    std::vector<std::string> options;
    const std::string& get_value() const { return value_; }
    // The value as text; a text outside `options` or equal to the value changes nothing.
    void set_value(const Value& value);
    void set_value(const std::string& value);
    void set_value(const char* value) { set_value(std::string(value)); }

    // The same as pressing `Left`: the option before the current one (the names run against
    // the list, as the crafting menu's page keys expect).
    void next_value() { _on_Left_pressed(); }
    // The same as pressing `Right`: the option after the current one.
    void prev_value() { _on_Right_pressed(); }

    void _on_Left_pressed();
    void _on_Right_pressed();

    Button* left() const { return left_; }
    Button* right() const { return right_; }
    LabelControl* label() const { return label_; }

    Signal<std::string> value_changed;

private:
    // Steps by -1 or +1 through the options, wrapping; a value outside them goes to the last
    // option (left) or the first (right).
    void step(int direction);

    std::string value_;
    Button* left_ = nullptr;
    LabelControl* label_ = nullptr;
    Button* right_ = nullptr;
};

}  // namespace qm
