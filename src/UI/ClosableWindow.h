#pragma once

namespace qm {

// A window that `close_all_windows` of GameUtils may close before the game moves on (sleep,
// fishing, travel, a minigame, a dialogue). Each window says whether it is open and closes
// with its own operation: the settings menu, the tutorial panel, the backpack and the emote
// wheel with `ui_hide`, the tool wheel with `hide_menu`, a popup with `hide`, a chest, mailbox
// or dresser with `toggle_open(false, true)` (shut at once, skipping its cool-down).
class ClosableWindow {
public:
    virtual ~ClosableWindow() = default;

    virtual bool is_window_open() const = 0;
    virtual void close_window() = 0;
};

}  // namespace qm
