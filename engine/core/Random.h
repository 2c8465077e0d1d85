#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace qm {

// A random number generator of our own (PCG32, XSH-RR output), so a seed gives the same
// numbers on every platform and with every standard library. The game draws from one
// global generator that the world seed seeds; tests install a generator of their own
// (a subclass that scripts `next_u32`) with `set_global`.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x853C49E6748FEA9Bull;
    // Generators on different streams give unrelated sequences for the same seed.
    static constexpr uint64_t kDefaultStream = 0xDA3E39CB94B95BDBull;

    explicit Random(uint64_t seed = kDefaultSeed, uint64_t stream = kDefaultStream);
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // The generator the game draws from.
    static Random& global();
    // Makes `generator` the global one until called again; nullptr goes back to the built-in one.
    static void set_global(Random* generator);

    void seed(uint64_t seed, uint64_t stream = kDefaultStream);
    uint64_t get_seed() const { return seed_; }
    // A seed from the system's secure random source (the stream stays).
    void randomize();

    // The next raw 32 bits; every other draw is made of these.
    virtual uint32_t next_u32();

    // A whole number from 0 to 2^32 - 1.
    uint32_t randi() { return next_u32(); }
    // A real in [0, 1).
    double randf();
    // A real in [from, to).
    double randf_range(double from, double to);
    // A whole number from `from` to `to`, both included (the ends may come in either order).
    int64_t randi_range(int64_t from, int64_t to);
    // An index below `count`, every one equally likely; none for 0.
    std::optional<size_t> pick_index(size_t count);
    template <typename T>
    const T* pick(const std::vector<T>& items) {
        const std::optional<size_t> i = pick_index(items.size());
        return i ? &items[*i] : nullptr;
    }
    // An item of a Value list; none for an empty list or a non-list.
    const Value* pick(const Value& list);

    // Weighted picks. Each entry's chance is its weight over the sum of the weights; a
    // weight at or below 0 (or not a finite number) counts as 0. When every weight counts
    // as 0 the pick falls back to a uniform pick among all entries, so a bag that holds
    // anything always gives one of its own entries. Empty bags give none.
    std::optional<size_t> pick_weighted_index(std::span<const double> weights);
    // A key of an insertion-ordered bag {key: weight}; "" is a valid key.
    std::optional<std::string> pick_weighted(const Value& bag);
    template <typename K>
    std::optional<K> pick_weighted(const std::vector<std::pair<K, double>>& bag) {
        std::vector<double> weights;
        weights.reserve(bag.size());
        for (const auto& entry : bag) weights.push_back(entry.second);
        const std::optional<size_t> i = pick_weighted_index(weights);
        if (!i) return std::nullopt;
        return bag[*i].first;
    }

private:
    // A whole number below `bound` (0 means the full 64-bit range), without modulo bias.
    uint64_t below(uint64_t bound);

    uint64_t state_ = 0;
    uint64_t increment_ = 0;
    uint64_t seed_ = 0;
    uint64_t stream_ = kDefaultStream;
};

}  // namespace qm
