#pragma once

namespace qm::vuzuzodirev {

// Registers every scene of the arena minigame: its root, the arena, the combatants and the
// weapons.
void register_scenes();

}  // namespace qm::vuzuzodirev
