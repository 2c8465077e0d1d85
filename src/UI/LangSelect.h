#pragma once
#include <array>
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class Button;
class LabelControl;

// The language switch of the language picker (and the settings window): arrows step through
// the game's eleven languages; each step shows the new language at once and stores it.
class LangSelect : public HBoxContainer {
public:
    static constexpr std::array<const char*, 11> kOptions = {"en", "ja", "ko", "zh", "fr", "br",
                                                            "es", "de", "pl", "ru", "bg"};
    static constexpr double kNameWidth = 220.0;
    static constexpr int kFontSize = 28;

    // The language's own name as the catalogues give it: "LANG_EN" for "en".
    static std::string name_key(const std::string& code);
    // The code one step left (-1) or right (+1) of `code`, wrapping; a code outside the list
    // goes to the last (left) or the first (right).
    static std::string step_from(const std::string& code, int direction);

    explicit LangSelect(std::string name = "LangSelect");

    void _ready() override;

    const std::string& get_value() const { return value_; }
    // A code outside the list does nothing; another code switches the game to it and stores it.
    void set_value(const std::string& code);

    void _on_Left_pressed();
    void _on_Right_pressed();

    Button* left() const { return left_; }
    Button* right() const { return right_; }
    LabelControl* name_label() const { return name_; }

private:
    // Takes the stored language (or "en") without switching or saving.
    void record_stored();
    void show_value();

    std::string value_;
    Button* left_ = nullptr;
    LabelControl* name_ = nullptr;
    Button* right_ = nullptr;
};

}  // namespace qm
