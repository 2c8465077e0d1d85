/*
 * Delivers input events and keeps the callbacks that take part in the delivery. Registrations live
 * in one process-wide state shared by the static methods, and each add returns the id that the
 * matching remove takes. route passes an event through watchers, GUI handler, nodes and last-pass
 * callbacks. Every stage works on a copy, so handlers may register, remove or free receivers while
 * an event is under way.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {

template <typename Fn>
struct TiedCallback {
    ConnectionId id = 0;
    Fn fn;
    // An empty weak_ptr also reports expired, so without this flag an entry with no owner would be
    // dropped as if its node had been freed.
    bool tied = false;
    std::weak_ptr<void> owner;
};
using LastPassCallback = TiedCallback<InputRouter::Callback>;
using WatchCallback = TiedCallback<InputRouter::Watcher>;

struct RouterState {
    InputRouter::GuiHandler gui;
    std::vector<std::shared_ptr<LastPassCallback>> callbacks;
    std::vector<std::shared_ptr<WatchCallback>> watchers;
};

template <typename Fn>
ConnectionId add_tied(std::vector<std::shared_ptr<TiedCallback<Fn>>>& list, Fn fn, const Node* owner) {
    auto entry = std::make_shared<TiedCallback<Fn>>();
    entry->id = next_connection_id();
    entry->fn = std::move(fn);
    if (owner) {
        entry->tied = true;
        entry->owner = node_lifetime(owner);
    }
    list.push_back(entry);
    return entry->id;
}

template <typename Fn>
bool remove_tied(std::vector<std::shared_ptr<TiedCallback<Fn>>>& list, ConnectionId id) {
    const size_t before = list.size();
    std::erase_if(list, [id](const std::shared_ptr<TiedCallback<Fn>>& c) { return c->id == id; });
    return list.size() != before;
}

// Calls each live entry of a snapshot of the list, skipping entries removed or orphaned
// meanwhile, while `go_on` holds.
template <typename Fn, typename Call, typename GoOn>
void call_tied(std::vector<std::shared_ptr<TiedCallback<Fn>>>& list, Call call, GoOn go_on) {
    // Entries of freed owners are purged here, when the list is next called, and not at the moment
    // the node goes.
    std::erase_if(list, [](const std::shared_ptr<TiedCallback<Fn>>& c) { return c->tied && c->owner.expired(); });
    // The copied pointers keep a callback alive even if it removes itself while running. An entry
    // added during the loop is not in the copy and first runs in a later call.
    const auto snapshot = list;
    for (const auto& c : snapshot) {
        if (!go_on()) break;
        const bool removed = std::find(list.begin(), list.end(), c) == list.end();
        if (removed || (c->tied && c->owner.expired())) continue;
        call(c->fn);
    }
}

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
    // Inherit takes the mode resolved for the parent. Children are walked even when the node
    // itself is left out, so in a paused tree a child whose own mode runs while paused is still
    // collected.
    const ProcessMode mode = node->get_process_mode() == ProcessMode::Inherit ? inherited : node->get_process_mode();
    if (Node::runs_in(mode, paused)) out.push_back({node, node->lifetime()});
    for (size_t i = 0; i < node->get_child_count(); ++i) collect(node->get_child(i), mode, paused, out);
}

}  // namespace

void InputRouter::set_gui_handler(GuiHandler handler) { router().gui = std::move(handler); }

ConnectionId InputRouter::add_unhandled_callback(Callback callback, const Node* owner) {
    return add_tied(router().callbacks, std::move(callback), owner);
}

bool InputRouter::remove_unhandled_callback(ConnectionId id) { return remove_tied(router().callbacks, id); }

ConnectionId InputRouter::add_watcher(Watcher watcher, const Node* owner) {
    return add_tied(router().watchers, std::move(watcher), owner);
}

bool InputRouter::remove_watcher(ConnectionId id) { return remove_tied(router().watchers, id); }

void InputRouter::route(InputEvent& event, SceneTree& tree) {
    RouterState& r = router();
    call_tied(r.watchers, [&event](const Watcher& fn) { fn(event); }, [] { return true; });
    if (r.gui) {
        // A copy: the handler may replace itself.
        GuiHandler gui = r.gui;
        if (gui(event)) event.set_handled();
    }
    if (event.is_handled()) return;

    std::vector<Receiver> receivers;
    collect(tree.get_root(), ProcessMode::Pausable, tree.is_paused(), receivers);
    for (auto it = receivers.rbegin(); it != receivers.rend() && !event.is_handled(); ++it) {
        // The lifetime is tested first because the pointer dangles once the node is freed. A node
        // that an earlier handler took out of the tree is skipped too.
        if (!it->life.expired() && it->node->is_inside_tree()) it->node->_input(event);
    }
    // The list is the one gathered before _input ran, so nodes added or a pause toggled there do
    // not change who is on it.
    for (auto it = receivers.rbegin(); it != receivers.rend() && !event.is_handled(); ++it) {
        if (!it->life.expired() && it->node->is_inside_tree()) it->node->_unhandled_input(event);
    }
    if (event.is_handled()) return;

    call_tied(r.callbacks, [&event](const Callback& fn) { fn(event); }, [&event] { return !event.is_handled(); });
}

void InputRouter::reset() {
    router().gui = nullptr;
    router().callbacks.clear();
    router().watchers.clear();
}

}  // namespace qm
