#pragma once
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/gui/Control.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

class AudioStreamPlayer;
class LabelControl;
class TextureRect;
class Tween;

// One row of the recap's sale: the item's picture and name, how many, and its price counting up
// from 0 (worked out from the content database again).
class DayProgressRecapShippingItem : public Control {
public:
    static constexpr double kHeight = 40.0;
    static constexpr double kIconSize = 32.0;
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kCountSeconds = 1.0;
    static constexpr double kPitchLow = 0.9;
    static constexpr double kPitchHigh = 1.1;
    static constexpr int kFontSize = 20;
    static constexpr const char* kSound = "assets/sounds/ui/switch_small.wav";
    static constexpr const char* kIcons = "assets/items.png";

    DayProgressRecapShippingItem(std::string item_id, int item_count);

    // The picture of an item record: its frame of the items sheet.
    static TextureRegion item_picture(const Value& info);

    void _ready() override;

    std::string item_id;
    int item_count = 0;
    int price = 0;

    LabelControl* get_name_label() const { return name_; }
    LabelControl* get_count_label() const { return count_label_; }
    LabelControl* get_price_label() const { return price_label_; }
    TextureRect* get_icon() const { return icon_; }

private:
    void set_price(int value);
    // The row as tall as its name's lines, the count and price centred beside them.
    void fit_height();

    TextureRect* icon_ = nullptr;
    LabelControl* name_ = nullptr;
    LabelControl* count_label_ = nullptr;
    LabelControl* price_label_ = nullptr;
    AudioStreamPlayer* sound_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
