#pragma once
#include <string>

namespace qm::IslandScenes {

// The registered names of the world objects that generation and regrowth place on an island.
inline constexpr const char* kTree = "src/Objects/Tree";
inline constexpr const char* kBush = "src/Objects/Bush";
inline constexpr const char* kBamboo = "src/Objects/Bamboo";
inline constexpr const char* kCactus = "src/Objects/Cactus";
inline constexpr const char* kWell = "src/Objects/Well";
inline constexpr const char* kMushroom = "src/Objects/Mushroom";
inline constexpr const char* kBoat = "src/Objects/Boat";
inline constexpr const char* kWaterObject = "src/Objects/WaterObject";
// Numbered families: Stone1 to Stone9 (1 to 4 small, 5 to 9 big), Grass1 to Grass4,
// Flower1 to Flower4.
inline constexpr const char* kStone = "src/Objects/Stone";
inline constexpr const char* kGrass = "src/Objects/Grass";
inline constexpr const char* kFlower = "src/Objects/Flower";

// "src/Objects/Stone3" from (kStone, 3).
inline std::string numbered(const char* family, int n) { return std::string(family) + std::to_string(n); }

}  // namespace qm::IslandScenes
