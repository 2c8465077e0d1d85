#pragma once
#include <string>
#include <string_view>

namespace qm {

// The pet scenes of src/Actor, one per pet item: which scene a worn pet's id places.
namespace pet_scenes {

inline constexpr const char* kPlainScene = "src/Actor/Pet";

// "src/Actor/<Name>" of the pet the id names; the plain pet's scene for any other id.
std::string scene_for(std::string_view pet_id);
// Registers every pet scene (not persisted: the player's record keeps only the id).
void register_scenes();

}  // namespace pet_scenes
}  // namespace qm
