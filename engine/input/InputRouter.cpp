#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {

struct LastPassCallback {
    ConnectionId id = 0;
    InputRouter::Callback fn;
    bool tied = false;
    std::weak_ptr<void> owner;
};

struct RouterState {
    InputRouter::GuiHandler gui;
    std::vector<std::shared_ptr<LastPassCallback>> callbacks;
};

RouterState& router() {
    static RouterState state;
    return state;
}

struct Receiver {
    Node* node;
    std::weak_ptr<int> life;
};

// The nodes that may receive input now, in tree order.
void collect(Node* node, ProcessMode inherited, bool paused, std::vector<Receiver>& out) {
    const ProcessMode mode = node->get_process_mode() == ProcessMode::Inherit ? inherited : node->get_process_mode();
    if (Node::runs_in(mode, paused)) out.push_back({node, node->lifetime()});
    for (size_t i = 0; i < node->get_child_count(); ++i) collect(node->get_child(i), mode, paused, out);
}

}  // namespace

void InputRouter::set_gui_handler(GuiHandler handler) { router().gui = std::move(handler); }

ConnectionId InputRouter::add_unhandled_callback(Callback callback, const Node* owner) {
    auto entry = std::make_shared<LastPassCallback>();
    entry->id = next_connection_id();
    entry->fn = std::move(callback);
    if (owner) {
        entry->tied = true;
        entry->owner = node_lifetime(owner);
    }
    router().callbacks.push_back(entry);
    return entry->id;
}

bool InputRouter::remove_unhandled_callback(ConnectionId id) {
    auto& list = router().callbacks;
    const size_t before = list.size();
    std::erase_if(list, [id](const std::shared_ptr<LastPassCallback>& c) { return c->id == id; });
    return list.size() != before;
}

void InputRouter::route(InputEvent& event, SceneTree& tree) {
    RouterState& r = router();
    if (r.gui) {
        // A copy: the handler may replace itself.
        GuiHandler gui = r.gui;
        if (gui(event)) event.set_handled();
    }
    if (event.is_handled()) return;

    std::vector<Receiver> receivers;
    collect(tree.get_root(), ProcessMode::Pausable, tree.is_paused(), receivers);
    for (auto it = receivers.rbegin(); it != receivers.rend() && !event.is_handled(); ++it) {
        if (!it->life.expired() && it->node->is_inside_tree()) it->node->_input(event);
    }
    for (auto it = receivers.rbegin(); it != receivers.rend() && !event.is_handled(); ++it) {
        if (!it->life.expired() && it->node->is_inside_tree()) it->node->_unhandled_input(event);
    }
    if (event.is_handled()) return;

    std::erase_if(r.callbacks, [](const std::shared_ptr<LastPassCallback>& c) { return c->tied && c->owner.expired(); });
    const auto snapshot = r.callbacks;
    for (const auto& c : snapshot) {
        if (event.is_handled()) break;
        const bool removed = std::find(r.callbacks.begin(), r.callbacks.end(), c) == r.callbacks.end();
        if (removed || (c->tied && c->owner.expired())) continue;
        c->fn(event);
    }
}

void InputRouter::reset() {
    router().gui = nullptr;
    router().callbacks.clear();
}

}  // namespace qm
