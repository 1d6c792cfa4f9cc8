/// Points, vectors, matrices and frames, all in single precision.
#pragma once

#include <array>
#include <cstddef>

#include "core/point.h"

namespace mvx::setmvx {

/// A point or a vector.
using Vector = core::Point;

/// A 3 x 3 matrix, stored column by column. Rows and columns count from 0.
struct Matrix {
    std::array<Vector, 3> columns;

    [[nodiscard]] Vector row(std::size_t index) const;

    bool operator==(const Matrix&) const = default;
};

/// The zero vector, the sum a + b and the cross product a x b.
[[nodiscard]] constexpr Vector vczero() { return {}; }
[[nodiscard]] constexpr Vector vcadd(const Vector& a, const Vector& b) { return a + b; }
[[nodiscard]] constexpr Vector vcross(const Vector& a, const Vector& b) { return cross(a, b); }

/// The identity matrix.
[[nodiscard]] constexpr Matrix mxiden() { return {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}; }

[[nodiscard]] constexpr Matrix mxcopy(const Matrix& matrix) { return matrix; }

/// The product of a matrix and a column vector.
[[nodiscard]] constexpr Vector mxvec(const Matrix& matrix, const Vector& v) {
    const auto& [a, b, c] = matrix.columns;
    return {a.x * v.x + b.x * v.y + c.x * v.z, a.y * v.x + b.y * v.y + c.y * v.z,
            a.z * v.x + b.z * v.y + c.z * v.z};
}

/// The matrix product a b.
[[nodiscard]] Matrix mxmul(const Matrix& a, const Matrix& b);

/// Where an entity's own coordinates lie in the world.
struct Frame {
    Matrix matrix = mxiden();
    Vector translation;

    [[nodiscard]] const Vector& z_axis() const { return matrix.columns[2]; }
};

/// The world coordinates of a point given in `frame`.
[[nodiscard]] constexpr Vector apprep(const Vector& point, const Frame& frame) {
    return vcadd(mxvec(frame.matrix, point), frame.translation);
}

}  // namespace mvx::setmvx
