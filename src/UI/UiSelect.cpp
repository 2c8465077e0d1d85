/*
 * Keeps one text out of a list as the current value and shows it between two arrow buttons. An
 * arrow press goes through step, which picks the neighbouring option and hands it to the text
 * overload of set_value; that overload does the checking, the label update and the signal. The
 * options must be filled before a value is set, since an unlisted text is ignored.
 */
#include "UI/UiSelect.h"

#include <algorithm>

#include "UI/UiCues.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"

namespace qm {

std::unique_ptr<Button> UiSelect::make_arrow(const char* node_name, bool left) {
    auto arrow = std::make_unique<Button>(node_name);
    arrow->set_text(left ? "\u25C0" : "\u25B6");
    // The text is a glyph, not a translation key.
    arrow->get_label()->set_translate(false);
    arrow->set_focus_mode(FocusMode::All);
    arrow->set_custom_minimum_size(kArrowSize);
    // The arrow itself is the connection's target, so the sound does not depend on a selector;
    // make_arrow can serve other screens too.
    arrow->focus_entered.connect(arrow.get(), [] { UiCues::play("focus"); });
    return arrow;
}

UiSelect::UiSelect(std::string name) : HBoxContainer(std::move(name)) {
    left_ = add_child(make_arrow("Left", true));
    auto label = std::make_unique<LabelControl>("Label");
    label->set_custom_minimum_size({kLabelWidth, 0.0});
    label->set_align(HorizontalAlignment::Center);
    label->set_valign(VerticalAlignment::Center);
    label->set_font_size(kFontSize);
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    label_ = add_child(std::move(label));
    right_ = add_child(make_arrow("Right", false));
    left_->pressed.connect(this, [this] { _on_Left_pressed(); });
    right_->pressed.connect(this, [this] { _on_Right_pressed(); });
}

void UiSelect::_ready() {
    if (std::find(options.begin(), options.end(), value_) != options.end()) label_->set_text(value_);
}

// Converts to text, then leaves the check to the text overload. A real such as 0.5 becomes
// "0.500000", so an option must be spelled that way to match. Other kinds of value, such as null,
// change nothing.
void UiSelect::set_value(const Value& value) {
    if (value.is_string()) set_value(value.get<std::string>());
    else if (value.is_number_integer()) set_value(std::to_string(value.get<int64_t>()));
    else if (value.is_number()) {
        const double real = value.get<double>();
        // A whole real reads as the whole number it is ("20", not "20.000000").
        set_value(real == static_cast<double>(static_cast<int64_t>(real)) ? std::to_string(static_cast<int64_t>(real))
                                                                           : std::to_string(real));
    } else if (value.is_boolean()) set_value(std::string(value.get<bool>() ? "true" : "false"));
}

void UiSelect::set_value(const std::string& value) {
    if (std::find(options.begin(), options.end(), value) == options.end()) return;
    if (value == value_) return;
    // The value and label are updated before the signal, so a listener reading get_value sees the
    // new option.
    value_ = value;
    label_->set_text(value_);
    value_changed.emit(value_);
}

void UiSelect::step(int direction) {
    if (options.empty()) return;
    const auto it = std::find(options.begin(), options.end(), value_);
    const int count = static_cast<int>(options.size());
    int index;
    // Adding count before the remainder keeps the index from going negative: with three options,
    // stepping left from index 0 gives (0 - 1 + 3) % 3 = 2.
    if (it == options.end()) index = direction < 0 ? count - 1 : 0;
    else index = (static_cast<int>(it - options.begin()) + direction + count) % count;
    set_value(options[static_cast<size_t>(index)]);
}

void UiSelect::_on_Left_pressed() {
    // The cue plays even if the value stays the same, as with a single option.
    step(-1);
    UiCues::play("switch");
}

void UiSelect::_on_Right_pressed() {
    step(1);
    UiCues::play("switch");
}

}  // namespace qm
