#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace qm {

class InputEvent;
class Node;
class SceneTree;

// Hands each input event to its receivers in order, stopping as soon as one marks it handled:
//   0. the watchers: callbacks that see every event before anything else and cannot consume it
//      (a scroll area that follows a drag begun on the buttons inside it);
//   1. the GUI (the handler the GUI module registers; returning true consumes the event);
//   2. the nodes' _input, in reverse tree order: the node that comes last in a depth-first walk
//      (the most recently added, topmost window and its deepest child) hears it first;
//   3. the nodes' _unhandled_input, in the same order;
//   4. the last pass: callbacks game code registers for whatever nothing else consumed (a click
//      away from an open window that closes it).
// Only nodes that run in the tree's current pause state (by their ProcessMode) receive input,
// so pause menus set to run while paused still hear the player. Nodes freed by a handler
// are skipped for the rest of the delivery.
class InputRouter {
public:
    using GuiHandler = std::function<bool(InputEvent&)>;
    using Callback = std::function<void(InputEvent&)>;

    static void set_gui_handler(GuiHandler handler);
    // A callback of the last pass; tied to `owner` when given, dropped when that node is freed.
    static ConnectionId add_unhandled_callback(Callback callback, const Node* owner = nullptr);
    static bool remove_unhandled_callback(ConnectionId id);
    // A watcher (stage 0); tied to `owner` when given, dropped when that node is freed.
    using Watcher = std::function<void(const InputEvent&)>;
    static ConnectionId add_watcher(Watcher watcher, const Node* owner = nullptr);
    static bool remove_watcher(ConnectionId id);

    static void route(InputEvent& event, SceneTree& tree);
    // Drops the GUI handler, every callback and every watcher.
    static void reset();
};

}  // namespace qm
