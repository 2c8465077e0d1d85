#pragma once
#include <array>

#include "UI/DayProgressRecapPage.h"

namespace qm {

class HBoxContainer;
class TextureRect;

// The recap's level-up page: the skill's picture on both sides of "Farming level 2", a line per
// ability gained and an icon per recipe opened.
class DayProgressRecapLevelUp : public DayProgressRecapPage {
public:
    static constexpr double kDisplaySeconds = 0.5;
    static constexpr double kSkillPictureSize = 48.0;
    static constexpr double kRecipeRowHeight = 56.0;
    static constexpr int kAbilityFontSize = 20;
    static constexpr const char* kRecipesKey = "RECAP_NEW_RECIPES";
    static constexpr const char* kPageSound = "assets/sounds/ui/upgrade.wav";
    // The five skill pictures, one 24-pixel frame each in skill order.
    static constexpr const char* kSkillSheet = "assets/ui/skills.png";
    static constexpr double kSkillFrame = 24.0;
    static constexpr std::array<const char*, 5> labels{"LEVEL_X_FARMING", "LEVEL_X_MINING", "LEVEL_X_FORAGING",
                                                       "LEVEL_X_CRAFTING", "LEVEL_X_FISHING"};

    DayProgressRecapLevelUp();

    void display(const Value& event) override;

    Timer* get_display_timer() const { return display_timer_; }
    LabelControl* get_recipes_heading() const { return heading_; }
    HBoxContainer* get_recipes() const { return recipes_; }
    std::array<TextureRect*, 2> get_pictures() const { return pictures_; }

private:
    std::array<TextureRect*, 2> pictures_{};
    LabelControl* heading_ = nullptr;
    HBoxContainer* recipes_ = nullptr;
    Timer* display_timer_ = nullptr;
};

}  // namespace qm
