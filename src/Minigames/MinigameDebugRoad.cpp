/*
 * Looks up the minigame named in the settings and hangs its scene under the game node, answering
 * false at whichever check fails first.
 */
#include "Minigames/MinigameDebugRoad.h"

#include <string>

#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

void MinigameDebugRoad::declare_settings() { ProjectSettings::declare(kSetting, ""); }

bool MinigameDebugRoad::take(Node* game) {
    if (!game || !ProjectSettings::is_debug_build() || !ProjectSettings::get_bool("custom/debug/skip_menus")) return false;
    const std::string name = ProjectSettings::get_string(kSetting);
    if (name.empty()) return false;
    // "VuzuZodIrevMinigame" is looked up as "src/Minigames/VuzuZodIrevMinigame".
    const std::string scene = kScenePrefix + name;
    if (!SceneRegistry::has(scene)) {
        Log::warning("minigame road: no minigame \"" + name + "\"; the game starts as usual");
        return false;
    }
    std::unique_ptr<Node> made = SceneRegistry::instance(scene);
    if (!made) return false;
    // Sound is touched only once the scene exists, so a refused road leaves the settings alone.
    if (Settings* settings = singleton<Settings>()) settings->enable_all_sound_instant();
    game->add_child(std::move(made));
    return true;
}

}  // namespace qm
