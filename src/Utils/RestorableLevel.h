#pragma once

namespace qm {

// What a restore asks of the level it builds: the loading screen around the restore and the
// level's own daily step, run once after a save slot (not a snapshot) is restored.
class RestorableLevel {
public:
    virtual ~RestorableLevel() = default;
    virtual void show_loading() = 0;
    // Also rebuilds the cell registry.
    virtual void hide_loading() = 0;
    virtual void advance_cycle() = 0;
};

}  // namespace qm
