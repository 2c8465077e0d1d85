#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Rect2.h"

namespace qm {

// The broad phase: boxes filed by the square grid cells they cover, in a fixed table of
// buckets (distant cells may share one, which only adds candidates). A box covering very
// many cells is kept on a list of its own and offered to every query.
//
// Each filed box carries a set of bits (the collision layer). A bucket keeps the bits and the
// box's range of cells inline, so that a query skips what its mask does not select, and the
// strangers sharing a bucket, without leaving the bucket: in a packed crowd most neighbours
// are on layers the asker never looks at. A box moving within its cells touches no bucket.
class SpatialHash {
public:
    static constexpr double DEFAULT_CELL_SIZE = 32.0;
    static constexpr int BUCKET_BITS = 12;
    // Boxes spanning more cells than this go on the large list.
    static constexpr int MAX_CELLS_PER_BOX = 64;

    explicit SpatialHash(double cell_size = DEFAULT_CELL_SIZE);

    // Files, moves or removes the box of an id (ids are small numbers, reused freely).
    void set(int id, const Rect2& box, uint32_t bits = 0xFFFFFFFFu);
    void remove(int id);
    bool contains(int id) const { return id >= 0 && static_cast<size_t>(id) < filed_.size() && filed_[static_cast<size_t>(id)].filed; }
    void clear();

    // Appends every id whose box meets `area` (touching counts) and whose bits share one
    // with `mask`, each once.
    void query(const Rect2& area, std::vector<int>& out, uint32_t mask = 0xFFFFFFFFu);

private:
    struct Entry {
        int id;
        uint32_t bits;
        int x0, y0, x1, y1;  // the cells covered
    };
    struct Filed {
        bool filed = false;
        bool large = false;
        uint32_t bits = 0;
        Rect2 box{};
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };

    size_t bucket_of(int cx, int cy) const;
    void cell_range(const Rect2& box, int& x0, int& y0, int& x1, int& y1) const;
    void unfile(int id);
    // Rewrites the bits of `id` wherever it is filed.
    void update_bits(int id, uint32_t bits);

    double cell_size_;
    std::vector<std::vector<Entry>> buckets_;
    std::vector<Entry> large_;
    std::vector<Filed> filed_;
    std::vector<uint32_t> stamps_;
    uint32_t stamp_ = 0;
    size_t filed_count_ = 0;
};

}  // namespace qm
