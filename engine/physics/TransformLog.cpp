/*
 * Keeps the most recently moved nodes in one ring shared by the whole process, filled by the
 * listener that install() hands to Node2D and replayed by running count.
 */
#include "engine/physics/TransformLog.h"

#include <array>

#include "engine/core/Node2D.h"

namespace qm {

namespace {

struct Ring {
    std::array<const Node2D*, TransformLog::CAPACITY> nodes{};
    uint64_t head = 0;
};

Ring& ring() {
    static Ring r;
    return r;
}

void record(const Node2D* moved) {
    Ring& r = ring();
    r.nodes[r.head % TransformLog::CAPACITY] = moved;
    ++r.head;
}

}  // namespace

void TransformLog::install() { Node2D::set_transform_listener(&record); }

uint64_t TransformLog::head() { return ring().head; }

bool TransformLog::read_since(uint64_t from, const std::function<void(const Node2D*)>& fn) {
    const Ring& r = ring();
    // The subtraction is unsigned, so a `from` ahead of the head wraps to a huge value and is
    // refused too.
    if (r.head - from > CAPACITY) return false;
    for (uint64_t i = from; i < r.head; ++i) fn(r.nodes[i % CAPACITY]);
    return true;
}

}  // namespace qm
