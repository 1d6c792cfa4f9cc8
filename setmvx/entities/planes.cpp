/*
 * Fits planes to points and measures distances to them. The search over a list only chooses
 * candidates and leaves the decision to the three-point fit, so both share one tolerance.
 */
#include "setmvx/entities/planes.h"

#include <algorithm>

namespace mvx::setmvx {
namespace {

constexpr float least_length = 0.0001F;

bool coincide(const Vector& a, const Vector& b) { return distance(b, a) < least_length; }

}  // namespace

PlaneFit pln3pt(const Vector& p1, const Vector& p2, const Vector& p3) {
    if (coincide(p1, p2) || coincide(p1, p3) || coincide(p2, p3)) {
        return {};
    }
    const Vector across = vcross(p2 - p1, p3 - p1);
    // This is twice the triangle's area, so small triangles fail as well as flat ones: legs of
    // 0.005 at a right angle give 0.000025, below the limit.
    const float size = length(across);
    if (size < least_length) {
        return {};
    }
    const bool points_down = across.z < 0;
    // Dividing by the negated length normalises and turns over in one step. For (0, 0, 5), (0, 1,
    // 5), (1, 0, 5) the product is (0, 0, -1), which gives the normal (0, 0, 1), offset -5 and
    // status reversed.
    const Vector normal = across / (points_down ? -size : size);
    return {{normal, -dot(normal, p1)}, points_down ? PlaneStatus::reversed : PlaneStatus::found};
}

std::optional<Plane> plnpts(std::span<const Vector> points) {
    std::size_t second = 1;
    // The size is tested first, so an empty list never has its first point read.
    while (second < points.size() && coincide(points[0], points[second])) {
        ++second;
    }
    for (std::size_t third = second + 1; third < points.size(); ++third) {
        const PlaneFit fit = pln3pt(points[0], points[second], points[third]);
        if (fit.status != PlaneStatus::none) {
            return fit.plane;
        }
    }
    return std::nullopt;
}

float plncrd(Coordinate axis, const Plane& plane, const Vector& point) {
    const Vector& normal = plane.normal;
    const float slope = axis == Coordinate::x   ? normal.x
                        : axis == Coordinate::y ? normal.y
                                                : normal.z;
    // For the plane z = 5, with normal (0, 0, 1) and offset -5, a point at z = 2 gives -(2 - 5) /
    // 1 = 3.
    return -(dot(normal, point) + plane.offset) / slope;
}

std::vector<Vector> cpypts(std::span<const Vector> points, int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size
    // and copy everything.
    const auto taken = std::min(points.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {points.data(), points.data() + taken};
}

}  // namespace mvx::setmvx
