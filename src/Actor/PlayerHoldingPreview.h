#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/Value.h"

namespace qm {

class Player;
class Sprite;
class Timer;
class Tween;

// Shows over the player the plantable or placeable item the backpack has in focus, makes
// the player hold it after a moment, and plants it on the target cell.
class PlayerHoldingPreview : public Node2D {
public:
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kFadeDelay = 0.1;
    static constexpr double kShowSeconds = 0.3;
    static constexpr double kHideSeconds = 0.3;
    static constexpr double kHoldSeconds = 0.35;
    static constexpr Vector2 kOffset{0.0, -30.0};
    static constexpr const char* kIcons = "assets/items.png";
    static constexpr int kIconColumns = 32;
    static constexpr int kIconRows = 16;

    PlayerHoldingPreview();
    ~PlayerHoldingPreview() override;

    // The item row shown, or null.
    Value current_item;

    void _ready() override;
    void _on_Player_item_preview(const Value& item);
    void use_current_item();

    // A plant, a seedling or a construction.
    static bool is_holdable(const Value& item);

    Timer* get_show_timer() const { return show_timer_; }
    Timer* get_hide_timer() const { return hide_timer_; }
    Timer* get_hold_timer() const { return hold_timer_; }

private:
    Player* player() const;
    void show_item(const Value& item);
    void hide_item();

    Sprite* icon_ = nullptr;
    Timer* show_timer_ = nullptr;
    Timer* hide_timer_ = nullptr;
    Timer* hold_timer_ = nullptr;
    std::shared_ptr<Tween> fade_;
};

}  // namespace qm
