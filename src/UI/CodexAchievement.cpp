/*
 * Fills the codex page for one chosen achievement category. `show_category` switches between two
 * views built in the constructor: a list of unique achievements that refresh themselves, and a
 * single detail item. For the detail item it uses the category number both as the picture's frame
 * and as an index into a table of `StoryAchievements` getters, so a category needs no code of its
 * own.
 */
#include "UI/CodexAchievement.h"

#include "Level/StoryAchievements.h"
#include "Level/Storyline.h"
#include "UI/CodexAchievementItem.h"
#include "UI/CodexAchievementsItem.h"
#include "UI/CodexUniqueAchievementItem.h"
#include "Utils/Singleton.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
using Progress = std::array<int, 2> (StoryAchievements::*)() const;
using Goal = std::array<std::string, 4> (StoryAchievements::*)() const;
// A pair of member function pointers, called later on the live `StoryAchievements` object. A row's
// place in the table is its category number, so the rows must keep the order of the enum.
struct Category {
    Progress progress;
    Goal goal;
};
// By `CodexAchievementsItem::Types`, FISHING to SELL.
constexpr std::array<Category, 8> kCategories{{
    {&StoryAchievements::get_fishing_progress, &StoryAchievements::get_fishing_goal},
    {&StoryAchievements::get_crafting_progress, &StoryAchievements::get_crafting_goal},
    {&StoryAchievements::get_money_progress, &StoryAchievements::get_money_goal},
    {&StoryAchievements::get_harvesting_progress, &StoryAchievements::get_harvesting_goal},
    {&StoryAchievements::get_mining_progress, &StoryAchievements::get_mining_goal},
    {&StoryAchievements::get_woodcutting_progress, &StoryAchievements::get_woodcutting_goal},
    {&StoryAchievements::get_traveling_progress, &StoryAchievements::get_traveling_goal},
    {&StoryAchievements::get_shipping_progress, &StoryAchievements::get_shipping_goal},
}};
}  // namespace

// Frames lie in one row, so frame n begins at n times the frame width.
TextureRegion CodexAchievement::picture_of(int frame) {
    return TextureRegion(TextureCache::instance().get(kPictures),
                         Rect2(kPictureFrame * frame, 0.0, kPictureFrame, kPictureFrame));
}

CodexAchievement::CodexAchievement() : VBoxContainer("CodexAchievement") {
    set_h_size_flags(SIZE_EXPAND_FILL);
    detail_ = add_child(std::make_unique<CodexAchievementItem>());
    // Both views start hidden; the page stays empty until `show_category` picks one.
    detail_->hide();
    uniques_ = add_child(std::make_unique<VBoxContainer>("UniquesList"));
    uniques_->hide();
    unique_items_[0] = uniques_->add_child(std::make_unique<CodexUniqueAchievementItem>(StoryAchievements::kTenFish, kTenFishIcon));
    unique_items_[1] = uniques_->add_child(std::make_unique<CodexUniqueAchievementItem>(StoryAchievements::kRescue, kRescueIcon));
}

void CodexAchievement::show_category(int type) {
    // Tested before the range check, as this type has no row in the table. The items are refreshed
    // at each showing.
    if (type == CodexAchievementsItem::UNIQUE) {
        uniques_->show();
        detail_->hide();
        for (CodexUniqueAchievementItem* item : unique_items_) item->update_progress();
        return;
    }
    // Keeps the table lookup in bounds. An unknown type returns before anything is hidden or
    // shown, so the page stays as it was.
    if (type < 0 || type >= static_cast<int>(kCategories.size())) return;
    uniques_->hide();
    detail_->show();
    const Storyline* story = singleton<Storyline>();
    const StoryAchievements* achievements = story ? story->achievements() : nullptr;
    detail_->set_image_texture(picture_of(type));
    // Without a story the picture is already set, while the texts and numbers are left untouched.
    if (!achievements) return;
    const Category& c = kCategories[static_cast<size_t>(type)];
    // The pair holds the current amount and then the full one; the four strings are the name, the
    // description, the goal's name and the goal's description.
    const std::array<int, 2> progress = (achievements->*c.progress)();
    const std::array<std::string, 4> goal = (achievements->*c.goal)();
    detail_->set_achievement_full(progress[1]);
    detail_->set_achievement_progress(progress[0]);
    detail_->set_achievement_name(goal[0]);
    detail_->set_achievement_description(goal[1]);
    detail_->set_goal_name(goal[2]);
    detail_->set_goal_description(goal[3]);
}

}  // namespace qm
