/// The bounding box of a subfile, and the plane that halves it.
#pragma once

#include <limits>

#include "stl2mvx/facet.h"

namespace mvx::stl2mvx {

struct Box {
    Point min;
    Point max;

    bool operator==(const Box&) const = default;

    void include(const Point& p) {
        min = {min_real(p.x, min.x), min_real(p.y, min.y), min_real(p.z, min.z)};
        max = {max_real(p.x, max.x), max_real(p.y, max.y), max_real(p.z, max.z)};
    }
};

/// Holds nothing: the first point that it includes is all of it.
inline constexpr Box no_box = [] {
    constexpr float far = std::numeric_limits<float>::infinity();
    return Box{.min = {far, far, far}, .max = {-far, -far, -far}};
}();

/// The point by which a cut places a triangle, summed from the last vertex.
[[nodiscard]] constexpr Point centroid(const Facet& facet) {
    const auto& [a, b, c] = facet.vertices;
    return (c + b + a) / 3;
}

/// The plane through the middle of a box's longest side, and the two halves that it makes.
struct Cut {
    explicit Cut(const Box& box) : lower(box), upper(box) {
        const Point extent = box.max - box.min;
        for (const Axis other : axes) {
            if (extent.*other > extent.*axis) {
                axis = other;
            }
        }
        middle = (box.max.*axis + box.min.*axis) / 2;
        lower.max.*axis = middle;
        upper.min.*axis = middle;
    }

    Axis axis = axes.front();
    float middle = 0;
    Box lower;  ///< includes the plane
    Box upper;
};

}  // namespace mvx::stl2mvx
