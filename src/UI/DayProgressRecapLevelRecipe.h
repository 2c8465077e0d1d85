#pragma once
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/gui/Control.h"

namespace qm {

class LabelControl;
class Panel;
class TextureRect;
class Tween;
class UiDialogueButton;

// A recipe opened by a level: the produced item's picture; focused or under the pointer, a panel
// with the item's name and the recipe's description fades in above it.
class DayProgressRecapLevelRecipe : public Control {
public:
    static constexpr double kSize = 48.0;
    static constexpr double kPanelWidth = 260.0;
    static constexpr double kPanelHeight = 74.0;
    static constexpr double kFadeSeconds = 0.1;

    explicit DayProgressRecapLevelRecipe(std::string recipe_id);

    void _ready() override;

    std::string recipe_id;
    // The records found for the recipe and its product; null when missing.
    const Value* recipe = nullptr;
    const Value* item = nullptr;

    Panel* get_detail() const { return detail_; }

private:
    void show_detail(bool shown);

    UiDialogueButton* button_ = nullptr;
    TextureRect* icon_ = nullptr;
    Panel* detail_ = nullptr;
    LabelControl* title_ = nullptr;
    LabelControl* description_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
