/*
 * Gathers the scene registrations of the arena minigame behind one call, so that its root,
 * combatants and weapons can later be built by name. The call has to run before the first lookup
 * of these names, and a new scene class needs its own line here.
 */
#include "Minigames/VuzuZodIrev/VuzuZodIrevScenes.h"

#include "Minigames/VuzuZodIrev/Bush.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/RewardMaterial.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevMinigame.h"
#include "Minigames/VuzuZodIrev/Weapons/AngryCloud.h"
#include "Minigames/VuzuZodIrev/Weapons/AuraWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/CazyPot.h"
#include "Minigames/VuzuZodIrev/Weapons/MoaiTai.h"
#include "Minigames/VuzuZodIrev/Weapons/PoisonShroom.h"
#include "Minigames/VuzuZodIrev/Weapons/RandomStuff.h"
#include "Minigames/VuzuZodIrev/Weapons/Starfire.h"

namespace qm::vuzuzodirev {

void register_scenes() {
    VuzuZodIrevMinigame::register_scene();
    Player::register_scene();
    Enemy::register_scenes();
    RewardMaterial::register_scene();
    Bush::register_scene();
    Level::register_scene();
    // One class serves two weapons here, the guardian's aura and the sprinkler's, hence the
    // plural.
    AuraWeapon::register_scenes();
    CazyPot::register_scene();
    Starfire::register_scene();
    AngryCloud::register_scene();
    MoaiTai::register_scene();
    PoisonShroom::register_scene();
    RandomStuff::register_scene();
}

}  // namespace qm::vuzuzodirev
