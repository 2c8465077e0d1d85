#pragma once
#include <string>

#include "engine/gui/HBoxContainer.h"

namespace qm {

class LabelControl;
class TextureRect;

// One of the single achievements on the detail page: its icon (faint until earned), its name
// and what earns it.
class CodexUniqueAchievementItem : public HBoxContainer {
public:
    static constexpr double kIconSize = 72.0;
    static constexpr double kUnearnedAlpha = 0.3;

    CodexUniqueAchievementItem(std::string id, int icon_frame);

    void update_progress();

    std::string achievement_id;

    TextureRect* icon() const { return icon_; }
    LabelControl* name_label() const { return name_; }
    LabelControl* explanation_label() const { return explanation_; }

private:
    TextureRect* icon_ = nullptr;
    LabelControl* name_ = nullptr;
    LabelControl* explanation_ = nullptr;
};

}  // namespace qm
