/*
 * Checks rotations, moves, inversion and comparison of 4 by 4 matrices with small figures that can
 * be worked out by hand. Angles are in radians, and results are compared within a tolerance
 * because the elements are rounded.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "records/frames/geometry.h"

namespace mvx::records {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr double quarter_turn = std::numbers::pi / 2;

Matrix rotation(const Angles& angles) { return matrix_from_angles(matrix_identity(), angles); }

TEST(Geometry, TurnsAnticlockwiseAboutEachAxis) {
    const Vec3 point = {1, 2, 3};
    // About x, y becomes -z and z becomes y, so (1, 2, 3) goes to (1, -3, 2).
    EXPECT_THAT(matrix_apply_point(point, rotation({.x = quarter_turn})),
                Pointwise(FloatNear(1e-6F), Vec3{1, -3, 2}));
    EXPECT_THAT(matrix_apply_point(point, rotation({.y = quarter_turn})),
                Pointwise(FloatNear(1e-6F), Vec3{3, 2, -1}));
    // A box lists the low and high value of each axis in turn. The new x is -y, so 0 to 2 becomes
    // -2 to 0, with the ends swapped back into order.
    EXPECT_THAT(matrix_apply_box({0, 1, 0, 2, 0, 3}, rotation({.z = quarter_turn})),
                Pointwise(FloatNear(1e-6F), Box{-2, 0, 0, 1, 0, 3}));
}

TEST(Geometry, MovesPointsButNotVectorsAndInvertsTheMove) {
    Matrix shift = matrix_identity();
    shift[12] = 5;
    EXPECT_EQ(matrix_apply_point({1, 2, 3}, shift), (Vec3{6, 2, 3}));
    EXPECT_EQ(matrix_apply_vector({1, 2, 3}, shift), (Vec3{1, 2, 3}));

    // Stretching y makes sure that a mere transposition would not pass as the inverse.
    shift[5] = 4;
    const Matrix affine = matrix_from_angles(shift, {0.4, -1, 2});
    EXPECT_THAT(matrix_multiply(affine, matrix_invert(affine)),
                Pointwise(FloatNear(1e-5F), matrix_identity()));
}

TEST(Geometry, FindsTheAnglesOfARotationInEitherOrder) {
    // The y angles stay within a quarter turn either way, where one rotation has one set of
    // angles.
    for (const Angles& angles : {Angles{0.1, 0.2, 0.3}, Angles{1.5, -0.7, 2.9}}) {
        const Matrix backwards =
            matrix_multiply(matrix_multiply(rotation({.z = angles.z}), rotation({.y = angles.y})),
                            rotation({.x = angles.x}));
        for (const Angles& found : {matrix_to_angles(rotation(angles), RotationOrder::xyz),
                                    matrix_to_angles(backwards, RotationOrder::zyx)}) {
            EXPECT_NEAR(found.x, angles.x, 1e-6);
            EXPECT_NEAR(found.y, angles.y, 1e-6);
            EXPECT_NEAR(found.z, angles.z, 1e-6);
        }
    }
}

TEST(Geometry, ComparesWithinAMillionth) {
    EXPECT_TRUE(real_equal_tol(0, 1e-7));
    EXPECT_FALSE(real_equal_tol(1e-7, 0.5));
    // At 1000 the allowance is about 0.001, so it grows with the values.
    EXPECT_TRUE(real_equal_tol(1000, 1000.0009));
    EXPECT_FALSE(real_equal_tol(1000, 1000.0011));
    EXPECT_FALSE(matrix_equal(nullptr, nullptr));
    EXPECT_TRUE(vec4_equal({0, 1, 2, 3}, {5e-7F, 1, 2, 3}));
    // A difference of 0.0005 at 1000 would pass real_equal_tol, but boxes are compared more
    // strictly.
    EXPECT_FALSE(box_equal({0, 0, 0, 0, 0, 1000}, {0, 0, 0, 0, 0, 1000.0005F}));
}

}  // namespace
}  // namespace mvx::records
