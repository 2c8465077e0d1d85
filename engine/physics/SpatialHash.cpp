/*
 * Finds the boxes near a rectangle by filing each box under the grid cells it covers. filed_ holds
 * the record of each id, while the buckets and the large list hold copies of its bits and cell
 * range for quick rejection. set, update_bits and unfile must keep those copies in step with the
 * record, because the recorded range is the only way back to the buckets an id sits in. query
 * gathers candidates from both places and uses stamps to report each id once.
 */
#include "engine/physics/SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace qm {

SpatialHash::SpatialHash(double cell_size)
    : cell_size_(cell_size > 0.0 ? cell_size : DEFAULT_CELL_SIZE), buckets_(size_t{1} << BUCKET_BITS) {}

// The casts through uint32_t give negative cells a defined value before mixing, and the final mask
// works because the table size is a power of two.
size_t SpatialHash::bucket_of(int cx, int cy) const {
    const uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(cx)) * 0x9E3779B1u) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(cy)) * 0x85EBCA77u);
    return static_cast<size_t>((k ^ (k >> 15)) & ((uint64_t{1} << BUCKET_BITS) - 1));
}

void SpatialHash::cell_range(const Rect2& box, int& x0, int& y0, int& x1, int& y1) const {
    // Cells far beyond any level are clamped, so huge boxes stay countable; a NaN corner (a body
    // moved by a broken velocity) is filed at the origin rather than turned into any int.
    static constexpr double kLimit = 1e8;
    auto cell = [this](double v) {
        if (std::isnan(v)) v = 0.0;
        // Rounds down rather than toward zero, so with cells of 32 a coordinate of -1 falls in
        // cell -1 and not in cell 0 beside it.
        return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit) / cell_size_));
    };
    x0 = cell(box.position.x);
    y0 = cell(box.position.y);
    x1 = cell(box.position.x + box.size.x);
    y1 = cell(box.position.y + box.size.y);
}

void SpatialHash::update_bits(int id, uint32_t bits) {
    Filed& f = filed_[static_cast<size_t>(id)];
    f.bits = bits;
    auto rewrite = [&](std::vector<Entry>& list) {
        for (Entry& e : list) {
            if (e.id == id) e.bits = bits;
        }
    };
    if (f.large) {
        rewrite(large_);
        return;
    }
    // SIZE_MAX matches no bucket, so the first cell is always handled. Only consecutive repeats
    // are skipped; rewriting a bucket twice does no harm.
    size_t last = SIZE_MAX;
    for (int y = f.y0; y <= f.y1; ++y) {
        for (int x = f.x0; x <= f.x1; ++x) {
            const size_t b = bucket_of(x, y);
            if (b != last) rewrite(buckets_[b]);
            last = b;
        }
    }
}

void SpatialHash::set(int id, const Rect2& box, uint32_t bits) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= filed_.size()) {
        filed_.resize(static_cast<size_t>(id) + 1);
        // Stamps are indexed by id and must grow along with filed_. New ones start at 0, which
        // never equals the stamp of a running query.
        stamps_.resize(filed_.size(), 0);
    }
    int x0, y0, x1, y1;
    cell_range(box, x0, y0, x1, y1);
    Filed& f = filed_[static_cast<size_t>(id)];
    // Large boxes skip this shortcut and are refiled on each call.
    if (f.filed && !f.large && x0 == f.x0 && y0 == f.y0 && x1 == f.x1 && y1 == f.y1) {
        // Same cells: nothing to refile.
        f.box = box;
        if (bits != f.bits) update_bits(id, bits);
        return;
    }
    // Must run before the record is overwritten, since it needs the old cell range to find the old
    // entries.
    unfile(id);
    Filed& g = filed_[static_cast<size_t>(id)];
    g.filed = true;
    g.bits = bits;
    g.box = box;
    g.x0 = x0;
    g.y0 = y0;
    g.x1 = x1;
    g.y1 = y1;
    ++filed_count_;
    const Entry e{id, bits, x0, y0, x1, y1};
    // Counted in 64 bits because a clamped box can span millions of cells a side. A box of 8 by 8
    // cells makes 64 and still goes into buckets; 9 by 8 makes 72 and goes on the large list.
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    if (cells > MAX_CELLS_PER_BOX) {
        g.large = true;
        large_.push_back(e);
        return;
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            std::vector<Entry>& b = buckets_[bucket_of(x, y)];
            // Neighbouring cells of one box may share a bucket; file it there once.
            if (b.empty() || b.back().id != id) b.push_back(e);
        }
    }
}

void SpatialHash::unfile(int id) {
    Filed& f = filed_[static_cast<size_t>(id)];
    if (!f.filed) return;
    auto drop = [id](std::vector<Entry>& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); };
    if (f.large) {
        drop(large_);
    } else {
        for (int y = f.y0; y <= f.y1; ++y) {
            for (int x = f.x0; x <= f.x1; ++x) drop(buckets_[bucket_of(x, y)]);
        }
    }
    // Resetting the record makes contains return false and a second unfile do nothing.
    f = Filed{};
    --filed_count_;
}

void SpatialHash::remove(int id) {
    if (contains(id)) unfile(id);
}

void SpatialHash::clear() {
    for (auto& b : buckets_) b.clear();
    large_.clear();
    // The records are emptied but not removed, so stamps_ keeps matching filed_ in size.
    for (auto& f : filed_) f = Filed{};
    filed_count_ = 0;
}

void SpatialHash::query(const Rect2& area, std::vector<int>& out, uint32_t mask) {
    // When the counter wraps to 0, old stamps could match new queries, so all are wiped and
    // counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    const double ax0 = area.position.x, ay0 = area.position.y;
    const double ax1 = ax0 + area.size.x, ay1 = ay0 + area.size.y;
    int x0, y0, x1, y1;
    cell_range(area, x0, y0, x1, y1);
    auto offer = [&](const Entry& e) {
        // Tests only what the entry carries, so strangers from distant cells in the same bucket
        // are dropped before filed_ is read.
        if ((e.bits & mask) == 0 || e.x0 > x1 || x0 > e.x1 || e.y0 > y1 || y0 > e.y1) return;
        // A box spanning several cells is met several times; the stamp lets only the first meeting
        // through, whether or not the exact test then accepts it.
        uint32_t& s = stamps_[static_cast<size_t>(e.id)];
        if (s == stamp_) return;
        s = stamp_;
        // Boxes that only touch still count: a shape may lie flat along the query's edge.
        const Rect2& b = filed_[static_cast<size_t>(e.id)].box;
        if (b.position.x > ax1 || ax0 > b.position.x + b.size.x || b.position.y > ay1 || ay0 > b.position.y + b.size.y) {
            return;
        }
        out.push_back(e.id);
    };
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    // With 100 boxes filed, the switch comes above 164 cells.
    if (cells > static_cast<int64_t>(filed_count_) + MAX_CELLS_PER_BOX) {
        // Looking through every bucket once is cheaper than visiting that many cells.
        for (const auto& b : buckets_) {
            for (const Entry& e : b) offer(e);
        }
    } else {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                for (const Entry& e : buckets_[bucket_of(x, y)]) offer(e);
            }
        }
    }
    // Large boxes are in no bucket, so they are offered separately, under the same mask and range
    // tests.
    for (const Entry& e : large_) offer(e);
}

}  // namespace qm
