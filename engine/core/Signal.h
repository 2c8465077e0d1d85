#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

class Node;

using ConnectionId = uint64_t;

enum ConnectFlags : int {
    CONNECT_DEFAULT = 0,
    // The connection is dropped just before its first call.
    CONNECT_ONE_SHOT = 1,
};

// The liveness token of a node: expires when the node is destroyed.
std::weak_ptr<void> node_lifetime(const Node* node);

ConnectionId next_connection_id();

// A typed signal. Handlers run synchronously in connection order. Handlers may connect,
// disconnect or free nodes while it emits; a handler whose target node has been freed
// never runs, and the signal itself may be destroyed by a handler.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { impl_->alive = false; }

    // A handler that lives until it is disconnected.
    ConnectionId connect(Handler fn, int flags = CONNECT_DEFAULT) { return add(std::move(fn), nullptr, flags); }

    // A handler tied to a node: dropped when that node is freed.
    ConnectionId connect(const Node* target, Handler fn, int flags = CONNECT_DEFAULT) {
        return add(std::move(fn), target, flags);
    }

    template <typename T>
    ConnectionId connect(T* target, void (T::*method)(Args...), int flags = CONNECT_DEFAULT) {
        return add([target, method](Args... args) { (target->*method)(args...); }, target, flags);
    }

    bool disconnect(ConnectionId id) {
        for (auto& slot : impl_->slots) {
            if (slot->id == id && slot->connected) {
                slot->connected = false;
                prune();
                return true;
            }
        }
        return false;
    }

    // Drops every connection tied to the given node.
    void disconnect_target(const Node* target) {
        for (auto& slot : impl_->slots) {
            if (slot->target_node == target) slot->connected = false;
        }
        prune();
    }

    bool is_connected(ConnectionId id) const {
        for (const auto& slot : impl_->slots) {
            if (slot->id == id) return live(*slot);
        }
        return false;
    }

    bool is_connected_to(const Node* target) const {
        for (const auto& slot : impl_->slots) {
            if (slot->target_node == target && live(*slot)) return true;
        }
        return false;
    }

    size_t connection_count() const {
        size_t n = 0;
        for (const auto& slot : impl_->slots) n += live(*slot) ? 1 : 0;
        return n;
    }

    void disconnect_all() {
        for (auto& slot : impl_->slots) slot->connected = false;
        impl_->slots.clear();
    }

    void emit(Args... args) {
        std::shared_ptr<Impl> impl = impl_;  // keeps the slots while a handler destroys the signal
        if (impl->slots.empty()) return;
        ++impl->emitting;
        const std::vector<std::shared_ptr<Slot>> snapshot = impl->slots;
        for (const auto& slot : snapshot) {
            if (!live(*slot)) continue;
            if (slot->one_shot) slot->connected = false;
            slot->fn(args...);
            if (!impl->alive) return;
        }
        --impl->emitting;
        prune();
    }

private:
    struct Slot {
        ConnectionId id = 0;
        Handler fn;
        const Node* target_node = nullptr;
        std::weak_ptr<void> target_life;
        bool one_shot = false;
        bool connected = true;
    };
    static constexpr size_t kFirstPrune = 16;

    struct Impl {
        std::vector<std::shared_ptr<Slot>> slots;
        size_t prune_at = kFirstPrune;
        bool alive = true;
        int emitting = 0;
    };

    static bool live(const Slot& slot) {
        return slot.connected && (slot.target_node == nullptr || !slot.target_life.expired());
    }

    ConnectionId add(Handler fn, const Node* target, int flags) {
        auto slot = std::make_shared<Slot>();
        slot->id = next_connection_id();
        slot->fn = std::move(fn);
        slot->target_node = target;
        if (target) slot->target_life = node_lifetime(target);
        slot->one_shot = (flags & CONNECT_ONE_SHOT) != 0;
        // Slots of freed nodes are dropped now and then, also on a signal that never emits
        // again (a wait on it holds its coroutine); the doubling threshold keeps it cheap.
        if (impl_->slots.size() >= impl_->prune_at) {
            prune();
            impl_->prune_at = std::max<size_t>(kFirstPrune, impl_->slots.size() * 2);
        }
        impl_->slots.push_back(slot);
        return slot->id;
    }

    void prune() {
        if (impl_->emitting > 0) return;
        std::erase_if(impl_->slots, [](const std::shared_ptr<Slot>& s) { return !live(*s); });
    }

    std::shared_ptr<Impl> impl_ = std::make_shared<Impl>();
};

}  // namespace qm
