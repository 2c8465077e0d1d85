#pragma once
#include "engine/gui/TextureButton.h"

namespace qm {

class LabelControl;
class TextureRect;

// One cell of the gift picker's list: an item's icon and count, or with a count of 0 an empty
// placeholder that shows neither.
class InventoryPickerItemButton : public TextureButton {
public:
    static constexpr const char* kSceneName = "src/UI/InventoryPickerItemButton";
    static constexpr double kSize = 64.0;
    static constexpr double kIconSize = 48.0;
    static constexpr int kCountFontSize = 18;

    InventoryPickerItemButton();
    static void register_scene();

    // The icon frame of the item and its count; 0 makes a placeholder.
    void set_item(int frame, int count);
    int frame = 0;
    int count = 0;

    TextureRect* get_icon() const { return icon_; }
    LabelControl* get_label() const { return label_; }

private:
    TextureRect* icon_ = nullptr;
    LabelControl* label_ = nullptr;
};

}  // namespace qm
