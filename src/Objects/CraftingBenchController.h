#pragma once
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class CraftsMenu;
class GenericObject;
class PopupControl;
class Random;

// The house's crafting bench: interacting opens the crafts menu over the paused game (once the
// crafting lesson has been read), and each craft's products fall in front of it, sometimes
// with magic dust, raising the crafting skill and the story's crafts count.
class CraftingBenchController : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Objects/CraftingBench";
    static constexpr const char* kGroup = "CraftingBench";
    static constexpr const char* kPopupName = "CraftingBenchPopup";
    static constexpr const char* kCannotUseTimeline = "workbench_cannot_use";
    static constexpr int kBenchFrame = 8;
    static constexpr int magic_dust_base_chance = 20;
    // Where the player stands to work, and where products fall from, from the bench.
    static constexpr Vector2 kPlayerPosition{0.0, 14.0};
    static constexpr Vector2 kDropPoint{-8.0, 4.0};
    // Products land within these offsets of the drop point; the dust a little to the right.
    static constexpr Vector2 kProductSpreadMin{-5.0, 5.0};
    static constexpr Vector2 kProductSpreadMax{20.0, 10.0};
    static constexpr Vector2 kDustSpreadMin{21.0, 5.0};
    static constexpr Vector2 kDustSpreadMax{36.0, 10.0};

    CraftingBenchController();
    static void register_scene();
    static std::unique_ptr<GenericObject> make_bench();

    void _ready() override;

    void _on_CraftingBench_interact();
    // Drops the products of a craft (and the dust), counts it and grows the skill.
    void _on_CraftsMenu_produced(const std::string& item_id, const std::string& recipe_id, int count);
    void _on_CraftsMenu_produced(const std::string& item_id, const std::string& recipe_id, int count, Random& random);

    // The per cent a batch's draw (0 to 99) must stay below for magic dust.
    static double magic_dust_chance(int tier, double crafting_level_part);

    PopupControl* get_popup() const { return popup_; }
    CraftsMenu* get_menu() const { return menu_; }
    Node2D* get_drop_point() const { return drop_point_; }
    Node2D* get_player_position() const { return player_position_; }

private:
    GenericObject* root() const;
    void drop_pickup(const std::string& item_id, const Vector2& at);

    PopupControl* popup_ = nullptr;
    CraftsMenu* menu_ = nullptr;
    Node2D* drop_point_ = nullptr;
    Node2D* player_position_ = nullptr;
};

}  // namespace qm
