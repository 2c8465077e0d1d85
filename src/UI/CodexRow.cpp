/*
 * Sets a caption and a value side by side, the caption taking all spare width so that the value
 * sits at the right edge.
 */
#include "UI/CodexRow.h"

#include "UI/CodexText.h"
#include "engine/gui/LabelControl.h"

namespace qm {

CodexRow::CodexRow(std::string name, std::string label_key, std::string value_name, std::string value)
    : HBoxContainer(std::move(name)) {
    auto label = CodexText::label("Label", std::move(label_key));
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    add_child(std::move(label));
    auto shown = CodexText::label(std::move(value_name), std::move(value));
    // The value is finished text, not a key.
    shown->set_translate(false);
    shown->set_align(HorizontalAlignment::Right);
    value_ = add_child(std::move(shown));
}

void CodexRow::set_value(std::string value) { value_->set_text(std::move(value)); }

}  // namespace qm
