#pragma once
#include <array>

#include "engine/gui/TextureRegion.h"
#include "engine/gui/VBoxContainer.h"

namespace qm {

class CodexAchievementItem;
class CodexUniqueAchievementItem;

// The achievements tab's detail page: the picked category's progress and next goal, or for the
// single achievements their list. Empty until a category is picked.
class CodexAchievement : public VBoxContainer {
public:
    static constexpr const char* kPictures = "assets/ui/codex/achievement_pictures.png";
    static constexpr double kPictureFrame = 48.0;
    // The pictures' frames: Fishing, Crafting, Money, Harvesting, Mining, Woodcutting, Travel,
    // Shipping (in the categories' order), then the two single achievements' icons.
    static constexpr int kTenFishIcon = 8;
    static constexpr int kRescueIcon = 9;

    CodexAchievement();

    // Shows a category (`CodexAchievementsItem::Types`).
    void show_category(int type);

    CodexAchievementItem* detail() const { return detail_; }
    VBoxContainer* uniques_list() const { return uniques_; }
    CodexUniqueAchievementItem* unique(int n) const { return unique_items_[static_cast<size_t>(n)]; }

    static TextureRegion picture_of(int frame);

private:
    CodexAchievementItem* detail_ = nullptr;
    VBoxContainer* uniques_ = nullptr;
    std::array<CodexUniqueAchievementItem*, 2> unique_items_{};
};

}  // namespace qm
