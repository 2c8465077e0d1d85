#pragma once

namespace qm {

// The game's input actions with their default bindings: the interface actions every menu
// uses, and the player's, the backpack's, the tool wheel's, the screenshots', the console's
// and the front end's. Key maps start from these and go back to them on reset.
class InputActions {
public:
    // Stick actions count from this tilt on: targeting and the wheels read smaller tilts than
    // a press needs.
    static constexpr double kStickDeadzone = 0.2;

    // Adds the actions the input map does not have yet (a second boot in one process keeps
    // what stands) and stores the map as its defaults.
    static void declare();
};

}  // namespace qm
