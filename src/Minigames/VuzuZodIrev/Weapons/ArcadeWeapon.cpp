/*
 * Keeps what arena weapons have in common: a Stats child, a level and an enabled flag. The setters
 * store the value and, once in the tree, pass it on to the subclass hooks; _ready applies whatever
 * was set earlier.
 */
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"

#include <algorithm>

#include "Actor/Stats.h"
#include "engine/core/SceneTree.h"

namespace qm::vuzuzodirev {

ArcadeWeapon::ArcadeWeapon(std::string name, VuzuZodIrevGlobals::UpgradeTypes type)
    : Node2D(std::move(name)), upgrade_type(type) {
    stats_ = add_child(std::make_unique<Stats>());
}

// AngryCloud and AuraWeapon register under this same string, so a name changed here changes their
// registration too.
std::string ArcadeWeapon::scene_of(int type) {
    using G = VuzuZodIrevGlobals;
    const char* name = nullptr;
    switch (type) {
        case G::LUNAS_GUARDIAN: name = "LunasGuardian"; break;
        case G::STARFIRE: name = "Starfire"; break;
        case G::ANGRY_CLOUD: name = "AngryCloud"; break;
        case G::CRAZY_POT: name = "CazyPot"; break;
        case G::SPRINKLER_SPRAY: name = "SprinklerSpray"; break;
        case G::MOAI_TAI: name = "MoaiTai"; break;
        case G::POISON_SHROOM: name = "PoisonShroom"; break;
        case G::RANDOM_STUFF: name = "RandomStuff"; break;
        default: return {};
    }
    return std::string(kScenePrefix) + name;
}

void ArcadeWeapon::set_level(int level) {
    level_ = std::clamp(level, 0, VuzuZodIrevGlobals::max_weapon_level);
    if (is_inside_tree()) apply_row(level_);
}

void ArcadeWeapon::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (is_inside_tree()) apply_enabled();
}

void ArcadeWeapon::_ready() {
    // The row goes first, so that a timer started by apply_enabled already has the level's period.
    apply_row(level_);
    apply_enabled();
}

Node* ArcadeWeapon::pieces_container() const {
    SceneTree* tree = get_tree();
    Node* container = tree ? tree->get_first_node_in_group(kPiecesGroup) : nullptr;
    return container ? container : get_parent();
}

}  // namespace qm::vuzuzodirev
