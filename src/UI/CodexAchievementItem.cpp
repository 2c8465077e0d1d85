/*
 * The constructor builds a column of one picture, four texts and a bar, and the setters later
 * overwrite their content piece by piece. Names and descriptions arrive as translation keys and
 * are looked up at the moment of the call, so a text keeps its language until it is set again. The
 * children belong to the box; the stored pointers only borrow them.
 */
#include "UI/CodexAchievementItem.h"

#include "UI/CodexText.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// The setters pass text that already went through tr(), so the label's own translation is off;
// otherwise the finished sentence would be looked up as a key.
LabelControl* add_text(VBoxContainer& box, const char* name, int size) {
    auto made = CodexText::label(name, "", size);
    made->set_translate(false);
    made->set_autowrap(true);
    made->set_h_size_flags(SIZE_EXPAND_FILL);
    return box.add_child(std::move(made));
}
}  // namespace

CodexAchievementItem::CodexAchievementItem() : VBoxContainer("CodexAchievementItem") {
    picture_ = add_child(std::make_unique<TextureRect>("Picture"));
    // The texture's own pixel size is ignored, so the layout stays the same whichever picture is
    // set.
    picture_->set_ignore_texture_size(true);
    picture_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    picture_->set_custom_minimum_size({kPictureSize, kPictureSize});
    name_ = add_text(*this, "Name", CodexText::kTitleSize);
    name_->set_align(HorizontalAlignment::Center);
    description_ = add_text(*this, "Description", CodexText::kTextSize);
    goal_name_ = add_text(*this, "GoalName", CodexText::kTextSize);
    goal_description_ = add_text(*this, "GoalDescription", CodexText::kSmallSize);
    bar_ = add_child(std::make_unique<ProgressBar>("Progress"));
    bar_->set_custom_minimum_size({0.0, kBarHeight});
    bar_->set_min(0.0);
}

void CodexAchievementItem::set_image_texture(const TextureRegion& texture) { picture_->set_texture(texture); }
void CodexAchievementItem::set_achievement_name(const std::string& name) { name_->set_text(tr(name)); }
void CodexAchievementItem::set_achievement_description(const std::string& desc) { description_->set_text(tr(desc)); }
void CodexAchievementItem::set_goal_name(const std::string& name) { goal_name_->set_text(tr(name)); }
void CodexAchievementItem::set_goal_description(const std::string& desc) { goal_description_->set_text(tr(desc)); }
// Progress counts from the minimum of 0 towards the value given to set_achievement_full: 20 with a
// full value of 50 is two fifths of the bar.
void CodexAchievementItem::set_achievement_progress(double progress) { bar_->set_value(progress); }
void CodexAchievementItem::set_achievement_full(double progress) { bar_->set_max(progress); }

}  // namespace qm
