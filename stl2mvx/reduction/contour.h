/// Simplification of a contour: dropping the points that a chord can stand for.
#pragma once

#include <cstddef>
#include <span>

#include "stl2mvx/facet.h"

namespace mvx::stl2mvx {

/// Moves the points that stay to the front, and returns their number. The first and the last point
/// always stay, and a chord spans 50 steps at most.
[[nodiscard]] std::size_t simplify_contour(std::span<Point> points, float tolerance_squared);

}  // namespace mvx::stl2mvx
