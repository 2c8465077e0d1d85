/*
 * Produces repeatable random numbers from a seed and a stream, and builds ranges, picks and
 * weighted choices on top of them. Every result comes from the same 32-bit step, so the order and
 * number of calls determine what follows. Some draws repeat until a value is accepted, so one call
 * may advance the state more than once.
 */
#include "engine/core/Random.h"

#include <sodium.h>

#include <cmath>

#include "engine/core/Log.h"

namespace qm {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr double kTwoTo32 = 4294967296.0;

Random*& installed() {
    static Random* generator = nullptr;
    return generator;
}
}  // namespace

Random::Random(uint64_t seed_value, uint64_t stream) { seed(seed_value, stream); }

Random& Random::global() {
    static Random built_in;
    Random* generator = installed();
    return generator ? *generator : built_in;
}

// The generator is not owned: it must outlive its installation, and nullptr restores the built-in
// one.
void Random::set_global(Random* generator) { installed() = generator; }

void Random::seed(uint64_t seed_value, uint64_t stream) {
    seed_ = seed_value;
    stream_ = stream;
    state_ = 0;
    // The increment has to be odd for the state to run through all 2^64 values before repeating.
    increment_ = (stream << 1u) | 1u;
    // The order matters: one step mixes in the stream, then the seed is added, and another step
    // spreads it before the first number is handed out.
    next_u32();
    state_ += seed_value;
    next_u32();
}

void Random::randomize() {
    uint64_t s = 0;
    if (sodium_init() < 0) {
        Log::error("random: the system's random source is not available; keeping the seed");
        return;
    }
    randombytes_buf(&s, sizeof s);
    // The stream is kept; only the seed is drawn anew.
    seed(s, stream_);
}

// The output is computed from the state before the step: its top five bits choose how far the
// mixed word is rotated.
uint32_t Random::next_u32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift by 32 into 0 when `rot` is 0, as shifting by the full width is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// At least 0 and below 1, since the largest draw is 2^32 - 1.
double Random::randf() { return next_u32() / kTwoTo32; }

double Random::randf_range(double from, double to) { return from + (to - from) * randf(); }

uint64_t Random::below(uint64_t bound) {
    if (bound != 0 && bound <= 0xFFFFFFFFull) {
        // Rejects the last partial copy of the range, so every result is equally likely.
        const auto b = static_cast<uint32_t>(bound);
        // Unsigned negation gives 2^32 - b, so this is 2^32 mod b. For 6 it is 4: draws 0 to 3 are
        // rejected, and the remaining 4294967292 divide evenly by 6.
        const uint32_t threshold = static_cast<uint32_t>(-b) % b;
        while (true) {
            const uint32_t r = next_u32();
            if (r >= threshold) return r % b;
        }
    }
    while (true) {
        const uint64_t r = (static_cast<uint64_t>(next_u32()) << 32) | next_u32();
        // A bound of 0 stands for the full 64-bit range and must return before the modulo below
        // divides by it.
        if (bound == 0) return r;
        const uint64_t threshold = (0 - bound) % bound;
        if (r >= threshold) return r % bound;
    }
}

int64_t Random::randi_range(int64_t from, int64_t to) {
    if (from > to) std::swap(from, to);
    // Unsigned arithmetic wraps instead of overflowing: -2 to 3 gives 6, both ends included.
    const uint64_t span = static_cast<uint64_t>(to) - static_cast<uint64_t>(from) + 1;  // 0: all of int64
    return static_cast<int64_t>(static_cast<uint64_t>(from) + below(span));
}

std::optional<size_t> Random::pick_index(size_t count) {
    if (count == 0) return std::nullopt;
    return static_cast<size_t>(below(count));
}

// The result points into `list`, so it is valid only while that list lives unchanged.
const Value* Random::pick(const Value& list) {
    if (!list.is_array()) return nullptr;
    const std::optional<size_t> i = pick_index(list.size());
    return i ? &list[*i] : nullptr;
}

std::optional<size_t> Random::pick_weighted_index(std::span<const double> weights) {
    if (weights.empty()) return std::nullopt;
    // Negative, infinite and NaN weights count as zero and are not picked while another entry has
    // a usable weight.
    const auto counted = [](double w) { return std::isfinite(w) && w > 0.0 ? w : 0.0; };
    double total = 0.0;
    for (double w : weights) total += counted(w);
    // With no usable weight, or a sum that overflows to infinity, every entry becomes equally
    // likely.
    if (!(total > 0.0) || !std::isfinite(total)) return pick_index(weights.size());
    const double target = randf() * total;
    double reached = 0.0;
    std::optional<size_t> last_counted;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double w = counted(weights[i]);
        if (w == 0.0) continue;
        reached += w;
        last_counted = i;
        // For weights 1, 0, 3 and a draw of 0.5 the target is 2: the sum reaches 1, skips the
        // zero, reaches 4, and index 2 is returned.
        if (target < reached) return i;
    }
    // Rounding can leave the target a hair past the sum; it belongs to the last counted entry.
    return last_counted;
}

std::optional<std::string> Random::pick_weighted(const Value& bag) {
    if (!bag.is_object() || bag.empty()) return std::nullopt;
    std::vector<double> weights;
    weights.reserve(bag.size());
    // Non-numeric weights are entered as zero rather than skipped, so indexes still match the
    // positions in the bag.
    for (const auto& [key, weight] : bag.items()) weights.push_back(weight.is_number() ? weight.get<double>() : 0.0);
    const std::optional<size_t> i = pick_weighted_index(weights);
    if (!i) return std::nullopt;
    auto it = bag.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(*i));
    return it.key();
}

}  // namespace qm
