/// Matrices, points and boxes in single precision.
///
/// A point is the row (x, y, z, 1) and a vector the row (x, y, z, 0), to the left of the matrix. So
/// the translation is the last row, and the product A × B applies A first.
#pragma once

#include <array>

namespace mvx::records {

/// Row by row: element (i, j) is at 4i + j.
using Matrix = std::array<float, 16>;
using Vec3 = std::array<float, 3>;
using Vec4 = std::array<float, 4>;
/// xmin, xmax, ymin, ymax, zmin, zmax.
using Box = std::array<float, 6>;

/// A transformation with its inverse.
struct MatrixPair {
    Matrix direct{};
    Matrix inverse{};
};

/// In radians, about each axis.
struct Angles {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The order in which a rotation turns about the axes.
enum class RotationOrder { zyx = 0, xyz = 1 };

[[nodiscard]] constexpr Matrix matrix_identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}
constexpr void matrix_copy(Matrix& to, const Matrix& from) { to = from; }

[[nodiscard]] Matrix matrix_multiply(const Matrix& a, const Matrix& b);

/// The inverse of an affine matrix. A singular one gives zeros.
[[nodiscard]] Matrix matrix_invert(const Matrix& matrix);

[[nodiscard]] Vec3 matrix_apply_point(const Vec3& point, const Matrix& matrix);
[[nodiscard]] Vec3 matrix_apply_vector(const Vec3& vector, const Matrix& matrix);
/// The smallest box along the axes that holds the transformed one.
[[nodiscard]] Box matrix_apply_box(const Box& box, const Matrix& matrix);

void vector_add(Vec3& a, const Vec3& b);
void vector_sub(Vec3& a, const Vec3& b);

/// `matrix`, followed by the rotations about x, y and z.
[[nodiscard]] Matrix matrix_from_angles(const Matrix& matrix, const Angles& angles);
[[nodiscard]] Angles matrix_to_angles(const Matrix& rotation, RotationOrder order);

/// True when `b` is within a millionth of `a`, relative to `a`, or both are below a millionth.
[[nodiscard]] bool real_equal_tol(double a, double b);
/// `real_equal_tol` on every element. False when either is null.
[[nodiscard]] bool matrix_equal(const Matrix* a, const Matrix* b);

/// True when every difference is below a millionth.
[[nodiscard]] bool vec4_equal(const Vec4& a, const Vec4& b);
[[nodiscard]] bool box_equal(const Box& a, const Box& b);

}  // namespace mvx::records
