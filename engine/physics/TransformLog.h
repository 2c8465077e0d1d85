#pragma once
#include <cstdint>
#include <functional>

namespace qm {

class Node2D;

// The record of which watched 2D nodes moved, shared by every collision world: each world
// reads on from where it last stopped and refreshes only the entries hanging from those
// nodes. The record is a ring, so a world that fell too far behind refreshes everything.
class TransformLog {
public:
    static constexpr uint64_t CAPACITY = 1u << 14;

    // Makes Node2D report watched moves here (done by the first collision world).
    static void install();
    // How many moves were ever recorded.
    static uint64_t head();
    // Calls `fn` with every node recorded from the count `from` on. False, calling nothing,
    // when some of them were overwritten already.
    static bool read_since(uint64_t from, const std::function<void(const Node2D*)>& fn);
};

}  // namespace qm
