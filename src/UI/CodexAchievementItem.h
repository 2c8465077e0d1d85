#pragma once
#include <string>

#include "engine/gui/VBoxContainer.h"

namespace qm {

class LabelControl;
class ProgressBar;
class TextureRect;

// The detail of one achievement category: its picture, the achievement reached and the next
// goal, each with its description, and the way to that goal.
class CodexAchievementItem : public VBoxContainer {
public:
    static constexpr double kPictureSize = 96.0;
    static constexpr double kBarHeight = 22.0;

    CodexAchievementItem();

    void set_image_texture(const TextureRegion& texture);
    void set_achievement_name(const std::string& name);
    void set_achievement_description(const std::string& desc);
    void set_goal_name(const std::string& name);
    void set_goal_description(const std::string& desc);
    void set_achievement_progress(double progress);
    void set_achievement_full(double progress);

    TextureRect* picture() const { return picture_; }
    LabelControl* name_label() const { return name_; }
    LabelControl* description_label() const { return description_; }
    LabelControl* goal_name_label() const { return goal_name_; }
    LabelControl* goal_description_label() const { return goal_description_; }
    ProgressBar* progress_bar() const { return bar_; }

private:
    TextureRect* picture_ = nullptr;
    LabelControl* name_ = nullptr;
    LabelControl* description_ = nullptr;
    LabelControl* goal_name_ = nullptr;
    LabelControl* goal_description_ = nullptr;
    ProgressBar* bar_ = nullptr;
};

}  // namespace qm
