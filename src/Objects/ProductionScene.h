#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Node;
class Node2D;
class Sprite;

// The parts the production and storage objects build their scenes from: a root that looks
// like the item's construction preview, their sounds, their drop point, and how products
// fall out beside them.
namespace production_scene {

inline constexpr const char* kConstructionSheet = "assets/constructions.png";
inline constexpr const char* kItemsSheet = "assets/items.png";
inline constexpr const char* kDropSound = "assets/sounds/actions/drop.wav";
inline constexpr const char* kLidSound = "assets/sounds/world/lid.wav";
inline constexpr const char* kSoundBus = "SFX";
inline constexpr double kSoundReach = 320.0;

// Where products land around a drop point: x within ±half_width, y from top to bottom.
struct Spread {
    double half_width;
    double top;
    double bottom;
};
inline constexpr Spread kOvenSpread{4.0, 0.0, 4.0};
inline constexpr Spread kMachineSpread{8.0, 0.0, 4.0};
inline constexpr Spread kGiftSpread{8.0, 1.0, 8.0};

// A world object in `group`, interactable, whose sprite "Sprite" is the construction sheet's
// picture of `item_id` (its preview rectangle, or its "construction_frame").
std::unique_ptr<GenericObject> make_root(const std::string& name, const std::string& group, const std::string& item_id);
// A positional sound on the effects bus.
AudioStreamPlayer2D* add_sound(Node& parent, const std::string& name, const std::string& path, bool looping = false);
// The point products fall from, `at` from the root.
Node2D* add_drop_point(Node& root, const Vector2& at);
// A point within the spread around `point`.
Vector2 spread_around(const Vector2& point, const Spread& spread);
// A sprite of the production sheet ("assets/objects/production.png") at `at` from its parent.
Sprite* add_part(Node& parent, const std::string& name, const Vector2& at, int frame);
// A sprite of the items sheet ("assets/items.png"), for an item's icon.
Sprite* add_icon(Node& parent, const std::string& name, const Vector2& at, double scale);
// The item's icon on the items sheet, or -1 for an id without a record.
int icon_frame(const std::string& id);
// One pickup of `count`, thrown in the vertical style under the level's item container.
void drop(const std::string& id, const Vector2& at, int count = 1);
// Plays a one-shot sound from its start.
void play(AudioStreamPlayer2D* sound);

}  // namespace production_scene
}  // namespace qm
