#pragma once
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class LabelControl;

// A line of the codex's record: what it counts on the left, the value on the right.
class CodexRow : public HBoxContainer {
public:
    CodexRow(std::string name, std::string label_key, std::string value_name, std::string value);

    void set_value(std::string value);
    LabelControl* value_label() const { return value_; }

private:
    LabelControl* value_ = nullptr;
};

}  // namespace qm
