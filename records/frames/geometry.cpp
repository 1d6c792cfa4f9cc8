#include "records/frames/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace mvx::records {
namespace {

constexpr double tolerance = 1e-6;

double at(const Matrix& matrix, std::size_t row, std::size_t column) {
    return static_cast<double>(matrix[4 * row + column]);
}

/// The row (x, y, z) times one column of the matrix, not yet rounded.
double times_column(const Vec3& row, const Matrix& matrix, std::size_t column) {
    return static_cast<double>(row[0]) * at(matrix, 0, column) +
           static_cast<double>(row[1]) * at(matrix, 1, column) +
           static_cast<double>(row[2]) * at(matrix, 2, column);
}

double cofactor(const Matrix& matrix, std::size_t row, std::size_t column) {
    const auto minor = [&](std::size_t i, std::size_t j) {
        return at(matrix, i < row ? i : i + 1, j < column ? j : j + 1);
    };
    const double determinant =
        minor(0, 0) * (minor(1, 1) * minor(2, 2) - minor(1, 2) * minor(2, 1)) -
        minor(0, 1) * (minor(1, 0) * minor(2, 2) - minor(1, 2) * minor(2, 0)) +
        minor(0, 2) * (minor(1, 0) * minor(2, 1) - minor(1, 1) * minor(2, 0));
    return (row + column) % 2 == 0 ? determinant : -determinant;
}

/// The rotation that turns axis `from` towards axis `to`.
Matrix rotation_by(double angle, std::size_t from, std::size_t to) {
    Matrix matrix = matrix_identity();
    matrix[4 * from + from] = matrix[4 * to + to] = static_cast<float>(std::cos(angle));
    matrix[4 * from + to] = static_cast<float>(std::sin(angle));
    matrix[4 * to + from] = -matrix[4 * from + to];
    return matrix;
}

bool nearly_same(float a, float b) {
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < tolerance;
}

}  // namespace

Matrix matrix_multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t element = 0; element < product.size(); ++element) {
        double sum = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            sum += at(a, element / 4, k) * at(b, k, element % 4);
        }
        product[element] = static_cast<float>(sum);
    }
    return product;
}

Matrix matrix_invert(const Matrix& matrix) {
    const double determinant = cofactor(matrix, 3, 3);
    Matrix inverse{};
    for (std::size_t element = 0; element < inverse.size() && determinant != 0; ++element) {
        inverse[element] =
            static_cast<float>(cofactor(matrix, element % 4, element / 4) / determinant);
    }
    return inverse;
}

Vec3 matrix_apply_point(const Vec3& point, const Matrix& matrix) {
    Vec3 result{};
    for (std::size_t axis = 0; axis < result.size(); ++axis) {
        result[axis] = static_cast<float>(times_column(point, matrix, axis) + at(matrix, 3, axis));
    }
    return result;
}

Vec3 matrix_apply_vector(const Vec3& vector, const Matrix& matrix) {
    Vec3 result{};
    for (std::size_t axis = 0; axis < result.size(); ++axis) {
        result[axis] = static_cast<float>(times_column(vector, matrix, axis));
    }
    return result;
}

Box matrix_apply_box(const Box& box, const Matrix& matrix) {
    const Vec3 corner = matrix_apply_point({box[0], box[2], box[4]}, matrix);
    Box result = {corner[0], corner[0], corner[1], corner[1], corner[2], corner[2]};
    for (const Vec3& edge :
         {Vec3{box[1] - box[0], 0, 0}, Vec3{0, box[3] - box[2], 0}, Vec3{0, 0, box[5] - box[4]}}) {
        const Vec3 turned = matrix_apply_vector(edge, matrix);
        for (std::size_t axis = 0; axis < turned.size(); ++axis) {
            result[turned[axis] < 0 ? 2 * axis : 2 * axis + 1] += turned[axis];
        }
    }
    return result;
}

void vector_add(Vec3& a, const Vec3& b) { a = {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

void vector_sub(Vec3& a, const Vec3& b) { a = {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Matrix matrix_from_angles(const Matrix& matrix, const Angles& angles) {
    const Matrix about_x = matrix_multiply(matrix, rotation_by(angles.x, 1, 2));
    const Matrix about_y = matrix_multiply(about_x, rotation_by(angles.y, 2, 0));
    return matrix_multiply(about_y, rotation_by(angles.z, 0, 1));
}

Angles matrix_to_angles(const Matrix& rotation, RotationOrder order) {
    // The opposite order holds the same terms at the transposed places, with the other sign.
    const auto term = [&](std::size_t i, std::size_t j) {
        return order == RotationOrder::zyx ? -at(rotation, j, i) : at(rotation, i, j);
    };
    const double x = std::atan2(term(1, 2), at(rotation, 2, 2));
    constexpr double eighth_turn = std::numbers::pi / 4;
    const bool cosine_is_larger = std::fabs(x) <= eighth_turn || std::fabs(x) >= 3 * eighth_turn;
    const double cos_y =
        cosine_is_larger ? at(rotation, 2, 2) / std::cos(x) : term(1, 2) / std::sin(x);
    return {x, std::atan2(-term(0, 2), cos_y), std::atan2(term(0, 1), at(rotation, 0, 0))};
}

bool real_equal_tol(double a, double b) {
    return std::fabs(a) < tolerance ? std::fabs(b) < tolerance
                                    : std::fabs(a - b) < std::fabs(a) * tolerance;
}

bool matrix_equal(const Matrix* a, const Matrix* b) {
    return a != nullptr && b != nullptr && std::ranges::equal(*a, *b, [](float x, float y) {
               return real_equal_tol(static_cast<double>(x), static_cast<double>(y));
           });
}

bool vec4_equal(const Vec4& a, const Vec4& b) { return std::ranges::equal(a, b, nearly_same); }

bool box_equal(const Box& a, const Box& b) { return std::ranges::equal(a, b, nearly_same); }

}  // namespace mvx::records
