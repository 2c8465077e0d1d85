#pragma once
#include "engine/core/Signal.h"
#include "engine/gui/TextureButton.h"

namespace qm {

class TextureRect;

// A category of the codex's achievements grid: its icon shows the category's stars (none to
// three), a ring while it has the focus, and the focus picks it for the detail page.
class CodexAchievementsItem : public TextureButton {
public:
    // Shared with the detail page.
    enum Types { FISHING = 0, CRAFTING = 1, MONEY = 2, HARVEST = 3, MINE = 4, WOOD = 5, TRAVEL = 6, SELL = 7, UNIQUE = 8 };
    static constexpr int kTypeCount = UNIQUE + 1;
    static constexpr const char* kSheet = "assets/ui/codex/achievements.png";
    static constexpr const char* kOutline = "assets/ui/codex/achievement_outline.png";
    static constexpr double kFrame = 24.0;
    static constexpr int kColumns = 40;
    static constexpr double kSize = 96.0;
    static constexpr int kUniqueFrame = 4;
    static constexpr int kMaxStars = 3;

    explicit CodexAchievementsItem(std::string name = "CodexAchievementsItem", Types category = FISHING);

    // The icon for the category's stars now.
    void update_stars();
    // Takes the focus without its sound.
    void focus();

    Types type = FISHING;
    int frame() const { return frame_; }
    TextureRect* outline() const { return outline_; }

    Signal<int> selected;

    // The icon strip's first frame of a category (UNIQUE: its one icon).
    static int first_frame(Types category);
    // The category's stars, 0 to 3 (0 without the story).
    static int stars_of(Types category);

private:
    void set_frame(int frame);

    TextureRect* outline_ = nullptr;
    int frame_ = 0;
};

}  // namespace qm
