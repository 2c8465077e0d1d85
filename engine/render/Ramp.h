#pragma once
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtils.h"

namespace qm {

// Values at offsets from 0 to 1, blended linearly between them: a particle's colour or size
// over its life, a line's colour or width along its length. Before the first and after the
// last point the end value holds; without points it gives the neutral value (white, or 1).
template <typename T>
class Ramp {
public:
    struct Point {
        double offset;
        T value;
    };

    Ramp() = default;
    Ramp(std::initializer_list<Point> points) {
        for (const Point& p : points) add_point(p.offset, p.value);
    }

    void add_point(double offset, const T& value) {
        points_.insert(after(offset), {offset, value});
    }
    const std::vector<Point>& get_points() const { return points_; }
    bool is_empty() const { return points_.empty(); }

    T sample(double offset) const {
        if (points_.empty()) return neutral();
        if (offset <= points_.front().offset) return points_.front().value;
        if (offset >= points_.back().offset) return points_.back().value;
        auto hi = after(offset);
        auto lo = hi - 1;
        const double span = hi->offset - lo->offset;
        return span <= 0.0 ? hi->value : blend(lo->value, hi->value, (offset - lo->offset) / span);
    }

private:
    typename std::vector<Point>::const_iterator after(double offset) const {
        return std::upper_bound(points_.begin(), points_.end(), offset,
                                [](double o, const Point& p) { return o < p.offset; });
    }
    static Color blend(const Color& a, const Color& b, double t) { return a.lerp(b, t); }
    static double blend(double a, double b, double t) { return math::lerp(a, b, t); }
    static T neutral() {
        if constexpr (std::is_same_v<T, double>) {
            return 1.0;
        } else {
            return T{};
        }
    }

    std::vector<Point> points_;
};

using Gradient = Ramp<Color>;
using Curve = Ramp<double>;

}  // namespace qm
