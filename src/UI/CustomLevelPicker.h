#pragma once
#include <cstdint>
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class Button;
class IslandPreview;
class LineEdit;
class UiSelect;

// The custom island of the world picker: a typed seed, a width and a height, and beside them a
// live preview of the island they make.
class CustomLevelPicker : public HBoxContainer {
public:
    static constexpr int kDefaultSize = 20;
    // At most this many characters, so every seed typed fits a 64-bit whole number.
    static constexpr size_t kMaxSeedCharacters = 18;
    static constexpr std::array<const char*, 4> kSizeOptions = {"15", "20", "25", "30"};

    // The seed in a text: its digits read as one whole number; 0 without digits. A text of
    // more digits than a seed holds gives 0 too (the field never lets one in).
    static int64_t seed_from_text(const std::string& text);

    CustomLevelPicker();

    void _ready() override;

    int width = kDefaultSize;
    int height = kDefaultSize;

    void ui_show();
    int64_t get_seed() const;
    void update_preview();

    void _on_NewSeedButton_pressed();
    void _on_Width_value_changed(const std::string& value);
    void _on_Height_value_changed(const std::string& value);

    LineEdit* seed_field() const { return seed_; }
    UiSelect* width_select() const { return width_select_; }
    UiSelect* height_select() const { return height_select_; }
    Button* new_seed_button() const { return new_seed_; }
    IslandPreview* preview() const { return preview_; }

private:
    void put_random_seed();

    LineEdit* seed_ = nullptr;
    Button* new_seed_ = nullptr;
    UiSelect* width_select_ = nullptr;
    UiSelect* height_select_ = nullptr;
    IslandPreview* preview_ = nullptr;
};

}  // namespace qm
