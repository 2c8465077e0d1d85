#pragma once

namespace qm {

class Application;

// The game's build-time switches with their defaults.
void declare_project_settings();
// Registers every scene of the game (also for tests that need the real ones).
void register_game_scenes();
// Registers every scene, makes the global singletons in their start-up order and loads
// the main scene.
void boot_game(Application& app);

}  // namespace qm
