/// Points and vectors in single precision, and the facet that an STL file is made of.
#pragma once

#include <array>
#include <cmath>

namespace mvx::stl2mvx {

struct Point {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Point&) const = default;
};

/// The axes in their order, for code that treats them alike: `point.*axis`.
using Axis = float Point::*;
inline constexpr std::array<Axis, 3> axes{&Point::x, &Point::y, &Point::z};

/// Twelve reals, laid out as in a binary STL file and in a subfile.
struct Facet {
    Point normal;
    std::array<Point, 3> vertices;
};
static_assert(sizeof(Facet) == 48);

[[nodiscard]] constexpr float min_real(float a, float b) { return a < b ? a : b; }
[[nodiscard]] constexpr float max_real(float a, float b) { return a >= b ? a : b; }

[[nodiscard]] constexpr Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Point operator*(const Point& p, float factor) {
    return {p.x * factor, p.y * factor, p.z * factor};
}
[[nodiscard]] constexpr Point operator/(const Point& p, float divisor) {
    return {p.x / divisor, p.y / divisor, p.z / divisor};
}

[[nodiscard]] constexpr float dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
[[nodiscard]] constexpr Point cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] constexpr float squared_length(const Point& p) { return dot(p, p); }
[[nodiscard]] inline float length(const Point& p) { return std::sqrt(squared_length(p)); }
[[nodiscard]] constexpr float squared_distance(const Point& a, const Point& b) {
    return squared_length(a - b);
}
[[nodiscard]] inline float distance(const Point& a, const Point& b) { return length(a - b); }

/// True for points at most 0.01 mm apart, which the reduction takes for one.
[[nodiscard]] constexpr bool is_near(const Point& a, const Point& b) {
    return squared_distance(a, b) <= 0.0001F;
}

[[nodiscard]] inline bool is_finite(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace mvx::stl2mvx
