#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2i.h"

namespace qm {

class PlayerHouse;

// One style of the player's house: its id (an item of the house records, empty for the
// default), its tile sheet and its plan of cells. Every style is laid out by the same rules
// from its plan: back walls along the top of each column, front walls along the bottom with
// the door in the middle column, floor between, a roof over the building, a porch where the
// bottom row is narrower than the house, and the ground row in front. Each style is a scene
// "src/Level/Houses/PlayerHouse" + id.
class HouseStyle {
public:
    static constexpr const char* kScenePrefix = "src/Level/Houses/PlayerHouse";
    static constexpr const char* kDefaultSuffix = "Default";

    std::string id;
    std::string sheet;
    Vector2i size;
    std::vector<Vector2i> empty;

    // The seven styles, the default first.
    static const std::vector<HouseStyle>& all();
    // The style of an id; the default for "" and every id without a style of its own.
    static const HouseStyle& for_id(const std::string& id);
    // "src/Level/Houses/PlayerHouse" + id, "...PlayerHouseDefault" for the default.
    std::string scene_name() const;
    static void register_scenes();

    // A new house of this style.
    std::unique_ptr<PlayerHouse> make_house() const;
    // Lays the style out into a house made empty.
    void fill(PlayerHouse& house) const;

    // The plan: a cell of the size that is not empty.
    bool in_plan(const Vector2i& cell) const;
    // The bottom row is a porch (add-ons on the ground) when it is narrower than the house.
    bool has_porch() const;
    bool is_building(const Vector2i& cell) const;
    int door_column() const { return size.x / 2; }
};

}  // namespace qm
