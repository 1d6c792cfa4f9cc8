/// Planes through points.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "setmvx/entities/geometry.h"

namespace mvx::setmvx {

/// The points p for which normal . p + offset = 0.
struct Plane {
    Vector normal;
    float offset = 0;

    bool operator==(const Plane&) const = default;
};

enum class PlaneStatus {
    reversed = -1,  ///< the normal was turned over, so that it does not point down
    none = 0,       ///< two of the points coincide, or the three lie on a line
    found = 1,
};

struct PlaneFit {
    Plane plane;
    PlaneStatus status = PlaneStatus::none;
};

/// The plane through three points, with a unit normal whose z is not negative.
[[nodiscard]] PlaneFit pln3pt(const Vector& p1, const Vector& p2, const Vector& p3);

/// The plane through the first point, the next one apart from it, and the next one off their line.
[[nodiscard]] std::optional<Plane> plnpts(std::span<const Vector> points);

enum class Coordinate { x = 1, y = 2, z = 3 };

/// How far `point` must move along `axis` to reach the plane, which must not be parallel to it.
[[nodiscard]] float plncrd(Coordinate axis, const Plane& plane, const Vector& point);

/// A copy of the first `count` points, or of all when there are fewer.
[[nodiscard]] std::vector<Vector> cpypts(std::span<const Vector> points, int count);

}  // namespace mvx::setmvx
