#pragma once
#include <string>

#include "Objects/SelectModePick.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class GenericObject;
class Sprite;

// The display case: shows the icon of the item last clicked in the backpack (select mode),
// taking nothing; each further click replaces it. It keeps the id even when the item is gone.
class DisplayCaseController : public Node {
public:
    static constexpr const char* kSceneName = "src/Objects/DisplayCase";
    static constexpr const char* kGroup = "DisplayCase";
    static constexpr const char* kDisplayItemId = "display_item_id";
    // The item sits on the case's shelf, under its glass.
    static constexpr Vector2 kIconAt{0.0, -13.0};
    // Small enough to stand behind the glass.
    static constexpr double kIconScale = 0.625;

    DisplayCaseController() : Node("DisplayCaseController") {}
    static void register_scene();

    void _ready() override;

    std::string display_item_id;

    Sprite* get_icon() const { return icon_; }
    const SelectModePick& get_pick() const { return pick_; }

private:
    GenericObject* root() const;
    void show_item();
    void on_click(const Value& item);

    SelectModePick pick_{*this};
    Sprite* icon_ = nullptr;
};

}  // namespace qm
