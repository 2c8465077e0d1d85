#pragma once
#include <memory>

#include "engine/core/Signal.h"

namespace qm {

// A handle on a node that tells whether the node has been freed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* node) : node_(node), life_(node ? node_lifetime(node) : std::weak_ptr<void>{}) {}  // NOLINT

    T* get() const { return (node_ && !life_.expired()) ? node_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_valid() const { return get() != nullptr; }
    // The address the handle was made from, alive or not (for identity checks only).
    const T* address() const { return node_; }
    void reset() { node_ = nullptr; life_.reset(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace qm
