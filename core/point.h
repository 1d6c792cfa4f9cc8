/// Points and vectors in single precision, as the three console programs compute with them.
///
/// The order of the operations in each formula is part of the programs' output: another order
/// rounds differently.
#pragma once

#include <array>
#include <cmath>

namespace mvx::core {

/// A point or a vector. Files hold it as it lies in memory.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Point&) const = default;
};
static_assert(sizeof(Point) == 3 * sizeof(float));

/// The axes in their order, for code that treats them alike: `point.*axis`.
using Axis = float Point::*;
inline constexpr std::array<Axis, 3> axes{&Point::x, &Point::y, &Point::z};

[[nodiscard]] constexpr Point operator+(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Point operator*(const Point& p, float factor) {
    return {p.x * factor, p.y * factor, p.z * factor};
}
[[nodiscard]] constexpr Point operator*(float factor, const Point& p) { return p * factor; }
[[nodiscard]] constexpr Point operator/(const Point& p, float divisor) {
    return {p.x / divisor, p.y / divisor, p.z / divisor};
}

[[nodiscard]] constexpr float dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
[[nodiscard]] constexpr Point cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] inline float length(const Point& p) { return std::sqrt(dot(p, p)); }
[[nodiscard]] inline float distance(const Point& a, const Point& b) { return length(a - b); }
[[nodiscard]] constexpr float squared_distance(const Point& a, const Point& b) {
    return dot(a - b, a - b);
}

[[nodiscard]] inline bool is_finite(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace mvx::core
