/// The facet that an STL file is made of, and the comparisons of its points.
#pragma once

#include <array>

#include "core/point.h"

namespace mvx::stl2mvx {

using core::axes;
using core::Axis;
using core::Point;

/// Twelve reals, laid out as in a binary STL file and in a subfile.
struct Facet {
    Point normal;
    std::array<Point, 3> vertices;
};
static_assert(sizeof(Facet) == 48);

[[nodiscard]] constexpr float min_real(float a, float b) { return a < b ? a : b; }
[[nodiscard]] constexpr float max_real(float a, float b) { return a >= b ? a : b; }

/// True for points at most 0.01 mm apart, which the reduction takes for one.
[[nodiscard]] constexpr bool is_near(const Point& a, const Point& b) {
    constexpr float weld_distance_squared = 0.0001F;
    return squared_distance(a, b) <= weld_distance_squared;
}

}  // namespace mvx::stl2mvx
