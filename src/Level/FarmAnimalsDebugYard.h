#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class GenericObject;
class LevelGenerator;

// The developer's farm yard (debug builds, "custom/debug/farm_animals"): a new home island
// gets a coop and a barn built through the construction catalogue on free land beside the
// house, before its first save, so their animals can be watched from the first morning.
class FarmAnimalsDebugYard {
public:
    static constexpr const char* kSetting = "custom/debug/farm_animals";
    // Where each is looked for first, in cells from the house's own cell, and how far round.
    static constexpr Vector2i kCoopFrom{-4, 2};
    static constexpr Vector2i kBarnFrom{4, 3};
    static constexpr int kSearchReach = 10;

    // Builds both when the switch is on in a debug build; false when nothing was built.
    static bool build(LevelGenerator& level);

private:
    // `yard` is the house's walk area from its foot: its ground must be free land too.
    // `taken` holds the cells of what was built before (house and yard), and gains these.
    static bool build_one(LevelGenerator& level, std::string_view item_id, const Vector2i& from, const Rect2& yard,
                          std::vector<Vector2i>& taken);
    static std::optional<Vector2i> free_cell_near(LevelGenerator& level, std::string_view item_id, const Vector2i& from,
                                                  const Rect2& yard, const std::vector<Vector2i>& taken);
    // The level's world objects standing on those cells.
    static std::vector<GenericObject*> objects_on(LevelGenerator& level, const std::vector<Vector2i>& cells);
    // The house's cells and its yard's, for a house standing on `cell`.
    static std::vector<Vector2i> cells_of(std::string_view item_id, const Vector2i& cell, const Rect2& yard);
};

}  // namespace qm
