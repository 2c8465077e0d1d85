#include "engine/physics/SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace qm {

SpatialHash::SpatialHash(double cell_size)
    : cell_size_(cell_size > 0.0 ? cell_size : DEFAULT_CELL_SIZE), buckets_(size_t{1} << BUCKET_BITS) {}

size_t SpatialHash::bucket_of(int cx, int cy) const {
    const uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(cx)) * 0x9E3779B1u) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(cy)) * 0x85EBCA77u);
    return static_cast<size_t>((k ^ (k >> 15)) & ((uint64_t{1} << BUCKET_BITS) - 1));
}

void SpatialHash::cell_range(const Rect2& box, int& x0, int& y0, int& x1, int& y1) const {
    // Cells far beyond any level are clamped, so huge boxes stay countable.
    static constexpr double kLimit = 1e8;
    auto cell = [this](double v) { return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit) / cell_size_)); };
    x0 = cell(box.position.x);
    y0 = cell(box.position.y);
    x1 = cell(box.position.x + box.size.x);
    y1 = cell(box.position.y + box.size.y);
}

void SpatialHash::set(int id, const Rect2& box) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= boxes_.size()) {
        boxes_.resize(static_cast<size_t>(id) + 1);
        stamps_.resize(boxes_.size(), 0);
    }
    int x0, y0, x1, y1;
    cell_range(box, x0, y0, x1, y1);
    Filed& f = boxes_[static_cast<size_t>(id)];
    if (f.filed && !f.large && x0 == f.x0 && y0 == f.y0 && x1 == f.x1 && y1 == f.y1) {
        f.box = box;  // same cells: nothing to refile
        return;
    }
    unfile(id);
    Filed& g = boxes_[static_cast<size_t>(id)];
    g.filed = true;
    g.box = box;
    ++filed_count_;
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    if (cells > MAX_CELLS_PER_BOX) {
        g.large = true;
        large_.push_back(id);
        return;
    }
    g.large = false;
    g.x0 = x0;
    g.y0 = y0;
    g.x1 = x1;
    g.y1 = y1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            std::vector<int>& b = buckets_[bucket_of(x, y)];
            // Neighbouring cells of one box may share a bucket; file it there once.
            if (b.empty() || b.back() != id) b.push_back(id);
        }
    }
}

void SpatialHash::unfile(int id) {
    Filed& f = boxes_[static_cast<size_t>(id)];
    if (!f.filed) return;
    if (f.large) {
        std::erase(large_, id);
    } else {
        for (int y = f.y0; y <= f.y1; ++y) {
            for (int x = f.x0; x <= f.x1; ++x) std::erase(buckets_[bucket_of(x, y)], id);
        }
    }
    f = Filed{};
    --filed_count_;
}

void SpatialHash::remove(int id) {
    if (contains(id)) unfile(id);
}

void SpatialHash::clear() {
    for (auto& b : buckets_) b.clear();
    large_.clear();
    for (auto& f : boxes_) f = Filed{};
    filed_count_ = 0;
}

void SpatialHash::query(const Rect2& area, std::vector<int>& out) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    auto offer = [&](int id) {
        uint32_t& s = stamps_[static_cast<size_t>(id)];
        if (s == stamp_) return;
        s = stamp_;
        const Rect2& box = boxes_[static_cast<size_t>(id)].box;
        // Boxes that only touch still count: a shape may lie flat along the query's edge.
        if (box.position.x <= area.position.x + area.size.x && area.position.x <= box.position.x + box.size.x &&
            box.position.y <= area.position.y + area.size.y && area.position.y <= box.position.y + box.size.y) {
            out.push_back(id);
        }
    };
    int x0, y0, x1, y1;
    cell_range(area, x0, y0, x1, y1);
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    if (cells > static_cast<int64_t>(filed_count_) + MAX_CELLS_PER_BOX) {
        // Looking through every box is cheaper than visiting that many cells.
        for (size_t id = 0; id < boxes_.size(); ++id) {
            if (boxes_[id].filed) offer(static_cast<int>(id));
        }
        return;
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            for (int id : buckets_[bucket_of(x, y)]) offer(id);
        }
    }
    for (int id : large_) offer(id);
}

}  // namespace qm
