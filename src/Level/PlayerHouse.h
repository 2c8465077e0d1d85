#pragma once
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"

namespace qm {

class TileMap;

// The player's house as the level needs it until the walk-in house lands: its footprint on
// the grid (the building and the ground in front of it), its style id with the outside look
// of that style, the doors switch the loading lock turns off and on, and the hidden spots of
// the five lost tools.
class PlayerHouse : public Node2D {
public:
    static constexpr const char* kGroup = "House";
    // Footprint ids: the building, the ground around it, add-ons standing on the ground.
    static constexpr int kHouseArea = 0;
    static constexpr int kAroundArea = 1;
    static constexpr int kAddonsArea = 2;
    // The style every new home island gets, and its outside look.
    static constexpr const char* kVorelleId = "Vorelle";
    static constexpr const char* kVorelleTiles = "assets/houses/house_vorelle";
    static constexpr const char* kDefaultTiles = "assets/houses/house_default";

    PlayerHouse();

    void _ready() override;

    Vector2i house_size{3, 3};
    Vector2i base_offset{0, -2};
    bool doors_enabled = false;

    const std::string& get_house_id() const { return house_id_; }
    // Takes the style's look at once.
    void set_house_id(const std::string& id);

    // The footprint cells with ids 0 and then 2, moved to the house's cell plus base_offset,
    // row by row from the top.
    std::vector<Vector2i> get_occupied_cells() const;
    // Every footprint cell (ids 0, 1 and 2), the same way.
    std::vector<Vector2i> get_ground_cells() const;
    // The house's cell: its position divided by 16, rounded down.
    Vector2i get_cell() const;
    // The spots of the lost tools (PickableTool children).
    Node2D* get_hidden_tools() const { return hidden_tools_; }

    Signal<> player_indoors;
    Signal<> player_outdoors;

private:
    std::vector<Vector2i> footprint_cells(std::initializer_list<int> ids) const;
    void apply_look();

    TileMap* footprint_ = nullptr;
    TileMap* outside_ = nullptr;
    Node2D* hidden_tools_ = nullptr;
    std::string house_id_;
};

}  // namespace qm
