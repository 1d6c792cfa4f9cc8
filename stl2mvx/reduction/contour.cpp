#include "stl2mvx/reduction/contour.h"

#include <algorithm>
#include <array>

namespace mvx::stl2mvx {
namespace {

constexpr std::size_t longest_chord = 50;

/// A distance from a chord is a small difference of large squares, which single precision would
/// lose on a long edge.
using WideVector = std::array<double, 3>;

WideVector wide_difference(const Point& a, const Point& b) {
    const auto along = [&](Axis axis) {
        return static_cast<double>(a.*axis) - static_cast<double>(b.*axis);
    };
    return {along(&Point::x), along(&Point::y), along(&Point::z)};
}

double wide_dot(const WideVector& a, const WideVector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// Whether all the points lie within the tolerance of the line through the first and the last.
bool follows_chord(std::span<const Point> run, double tolerance_squared) {
    const WideVector chord = wide_difference(run.back(), run.front());
    const double chord_squared = wide_dot(chord, chord);
    return chord_squared <= tolerance_squared ||
           std::all_of(run.begin() + 1, run.end() - 1, [&](const Point& point) {
               const WideVector offset = wide_difference(point, run.front());
               const double along = wide_dot(offset, chord);
               return wide_dot(offset, offset) - along * along / chord_squared <= tolerance_squared;
           });
}

}  // namespace

std::size_t simplify_contour(std::span<Point> points, float tolerance_squared) {
    if (points.size() <= 2) {
        return points.size();
    }
    std::size_t kept = 1;
    std::size_t anchor = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const std::size_t steps = i + 1 - anchor;
        if (steps > longest_chord || !follows_chord(points.subspan(anchor, steps + 1),
                                                    static_cast<double>(tolerance_squared))) {
            points[kept++] = points[i];
            anchor = i;
        }
    }
    points[kept++] = points.back();
    return kept;
}

}  // namespace mvx::stl2mvx
