#pragma once
#include <memory>
#include <string>

#include "engine/gui/Control.h"

namespace qm {

class AnimationPlayer;
class LabelControl;
class Panel;
class TextureRect;
class Tween;

// One ingredient slot of the crafting menu's overview: the item's icon, its name and the
// quantity a craft needs, the icon half see-through while the player holds fewer. Pointing at
// it shows its name in a bubble above its neighbours; a short slot jiggles when a craft is
// refused.
class CraftsIngredientItem : public Control {
public:
    static constexpr double kWidth = 104.0;
    static constexpr double kHeight = 112.0;
    static constexpr double kSlotSize = 56.0;
    static constexpr double kIconSize = 48.0;
    static constexpr double kBubbleSeconds = 0.1;
    static constexpr double kShortAlpha = 0.5;
    static constexpr double kJiggleSeconds = 0.4;
    static constexpr double kJiggleReach = 4.0;
    static constexpr int kNameFontSize = 14;
    static constexpr int kQuantityFontSize = 16;

    explicit CraftsIngredientItem(std::string name = "CraftsIngredientItem");
    ~CraftsIngredientItem() override;

    void _ready() override;

    std::string item_id;
    int quantity = 0;
    int posession = 0;

    bool is_short() const { return !item_id.empty() && quantity > posession; }
    // Draws the slot from its fields.
    void update();
    // Jiggles a short slot (not restarting a jiggle under way); true when short.
    bool jiggle();
    // Empty again.
    void reset();
    void ui_popup();
    void ui_popdown();

    TextureRect* get_icon() const { return icon_; }
    LabelControl* get_name_label() const { return name_; }
    LabelControl* get_quantity_label() const { return quantity_label_; }
    Panel* get_bubble() const { return bubble_; }
    AnimationPlayer* get_animation() const { return animation_; }

private:
    void fade_bubble(double to);

    Control* slot_ = nullptr;
    TextureRect* slot_picture_ = nullptr;
    TextureRect* icon_ = nullptr;
    LabelControl* quantity_label_ = nullptr;
    LabelControl* name_ = nullptr;
    Panel* bubble_ = nullptr;
    LabelControl* bubble_label_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    std::shared_ptr<Tween> bubble_tween_;
};

}  // namespace qm
