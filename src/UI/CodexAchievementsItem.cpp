/*
 * An icon button that turns a category and its stars into one frame of a shared sheet. Gaining the
 * focus is what picks the category: the handler plays the cue, shows the outline and emits the
 * type. The stars are read from the story on request, so the icon stays as it was until
 * update_stars is called.
 */
#include "UI/CodexAchievementsItem.h"

#include <algorithm>
#include <array>

#include "Level/StoryAchievements.h"
#include "Level/Storyline.h"
#include "UI/UiCues.h"
#include "Utils/Singleton.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// Indexed by Types, so the order must follow that enum; a category's starred icons come right
// after its first frame.
constexpr std::array<int, CodexAchievementsItem::kTypeCount> kFirstFrames{0, 20, 15, 10, 5, 30, 25, 35,
                                                                           CodexAchievementsItem::kUniqueFrame};
// Translates Types to the story's categories by position. UNIQUE has no entry, which is why
// stars_of gives 0 for it.
constexpr std::array<StoryAchievements::Category, 8> kCategories{
    StoryAchievements::FISHING, StoryAchievements::CRAFTING, StoryAchievements::MONEY,     StoryAchievements::HARVESTING,
    StoryAchievements::MINING,  StoryAchievements::WOODCUTTING, StoryAchievements::TRAVELING, StoryAchievements::SHIPPING};
}  // namespace

CodexAchievementsItem::CodexAchievementsItem(std::string name, Types category)
    : TextureButton(std::move(name)), type(category) {
    set_ignore_texture_size(true);
    set_custom_minimum_size({kSize, kSize});
    set_focus_mode(FocusMode::All);
    outline_ = add_child(std::make_unique<TextureRect>("Outline"));
    outline_->set_texture(TextureCache::instance().get(kOutline));
    outline_->set_ignore_texture_size(true);
    outline_->set_stretch(TextureRect::Stretch::Scale);
    outline_->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    outline_->set_mouse_filter(MouseFilter::Ignore);
    outline_->hide();
    focus_entered.connect(this, [this] {
        UiCues::play("focus");
        outline_->show();
        selected.emit(type);
    });
    focus_exited.connect(this, [this] { outline_->hide(); });
    // Starts without stars, so building the item does not need the story.
    set_frame(first_frame(type));
}

int CodexAchievementsItem::first_frame(Types category) {
    const int n = static_cast<int>(category);
    return n >= 0 && n < kTypeCount ? kFirstFrames[static_cast<size_t>(n)] : kUniqueFrame;
}

int CodexAchievementsItem::stars_of(Types category) {
    const Storyline* story = singleton<Storyline>();
    const int n = static_cast<int>(category);
    if (!story || !story->achievements() || n < 0 || n >= static_cast<int>(kCategories.size())) return 0;
    return std::clamp(story->achievements()->get_stars(kCategories[static_cast<size_t>(n)]), 0, kMaxStars);
}

// Frames run left to right, kColumns to a row. MONEY with two stars is frame 15 + 2 = 17, cut at x
// = 408, y = 0.
void CodexAchievementsItem::set_frame(int frame) {
    frame_ = frame;
    const double x = kFrame * (frame % kColumns);
    const double y = kFrame * (frame / kColumns);
    set_normal_texture(TextureRegion(TextureCache::instance().get(kSheet), Rect2(x, y, kFrame, kFrame)));
}

void CodexAchievementsItem::update_stars() {
    set_frame(type == UNIQUE ? kUniqueFrame : first_frame(type) + stars_of(type));
}

// The cue has to be held back before the focus is taken, because the focus_entered handler is what
// plays it.
void CodexAchievementsItem::focus() {
    UiCues::surpress_focus();
    grab_focus();
}

}  // namespace qm
