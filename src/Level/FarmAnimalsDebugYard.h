#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Vector2i.h"

namespace qm {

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
    static constexpr int kSearchReach = 6;

    // Builds both when the switch is on in a debug build; false when nothing was built.
    static bool build(LevelGenerator& level);

private:
    static bool build_one(LevelGenerator& level, std::string_view item_id, const Vector2i& from);
    static std::optional<Vector2i> free_cell_near(LevelGenerator& level, std::string_view item_id, const Vector2i& from);
};

}  // namespace qm
