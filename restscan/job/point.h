/// Points in the frame of the sections, and the two ways in which sections can run.
#pragma once

#include <array>
#include <cmath>

#include "core/point.h"

namespace mvx::restscan {

/// A point or a vector, in the work zone's unit.
using core::Point;

/// Copies three reals into a point.
constexpr Point cppt(const std::array<float, 3>& reals) { return {reals[0], reals[1], reals[2]}; }

constexpr float squared(float value) { return value * value; }

inline float horizontal_length(Point a) { return std::sqrt(a.x * a.x + a.y * a.y); }

/// The end of the `k`-th of `parts` equal parts of the way from `a` to `b`.
constexpr Point part_way(Point a, Point b, int k, int parts) {
    return a + static_cast<float>(k) / static_cast<float>(parts) * (b - a);
}

/// The coordinate that stands for "nowhere" in the files and for "no limit" in the tables.
inline constexpr float far_away = 99999;

/// The record that ends a polyline.
inline constexpr Point separator{far_away, far_away, far_away};

/// True for a coordinate of a section file that can only be a separator's.
constexpr bool is_far_away(float coordinate) { return coordinate > far_away - 1; }

/// Which coordinate is constant on a section. That one is the abscissa; the other horizontal one
/// is the in-plane coordinate, u.
enum class Direction { constant_x = 0, constant_y = 1 };

constexpr float abscissa(Point p, Direction direction) {
    return direction == Direction::constant_x ? p.x : p.y;
}
constexpr float in_plane(Point p, Direction direction) {
    return direction == Direction::constant_x ? p.y : p.x;
}

/// An interval of one coordinate, both ends included.
struct Range {
    float low = 0;
    float high = 0;

    [[nodiscard]] constexpr bool holds(float value) const { return low <= value && value <= high; }
    [[nodiscard]] constexpr bool meets(Range other) const {
        return low <= other.high && high >= other.low;
    }
    [[nodiscard]] constexpr Range widened(float margin) const {
        return {low - margin, high + margin};
    }
};

/// The range between two values, given in either order.
constexpr Range between(float a, float b) { return a < b ? Range{a, b} : Range{b, a}; }

}  // namespace mvx::restscan
