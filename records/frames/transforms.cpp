/*
 * Transforms points in two ways that do not touch each other. One is an optional pair of matrices
 * for the zone, held once per process: lirtrf loads it, raztrf drops it, and apptr1 and apptr2
 * apply it. The other goes through the frame table by way of ptrdir and ptrinv, and boxrep builds
 * on ptrdir.
 */
#include "records/frames/transforms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/units/free_form.h"
#include "records/frames/frame_entries.h"
#include "records/numeric/sequential.h"

namespace mvx::records {
namespace {

constexpr platform::Unit transform_unit = 33;
constexpr std::int32_t pair_is_on = 1;

std::optional<MatrixPair>& zone_transforms() {
    static std::optional<MatrixPair> pair;
    return pair;
}

Matrix read_three_rows() {
    // Only the first three elements of each row of four are read: row 1 fills elements 4 to 6, and
    // element 7 keeps its value from the identity.
    Matrix matrix = matrix_identity();
    for (std::size_t row = 0; row < 3; ++row) {
        platform::require(
            transform_unit,
            platform::read_free_form(transform_unit, std::span(matrix).subspan(4 * row, 3)));
    }
    return matrix;
}

/// True when the slot's z axis does not run along that of CALCUL.
bool is_tilted(int slot) {
    constexpr float max_lean = 0.001F;
    constexpr float height = 10;
    // Subtracting the foot takes out the translation. An axis of height 10 that leans by 0.002 is
    // tilted, one that leans by 0.0005 is not.
    const Vec3 foot = ptrdir({0, 0, 0}, slot);
    const Vec3 top = ptrdir({0, 0, height}, slot);
    return std::fabs(top[0] - foot[0]) > max_lean || std::fabs(top[1] - foot[1]) > max_lean;
}

}  // namespace

void lirtrf() {
    raztrf();
    if (opensq(transform_unit, "$MVXZONE/transfrm.dat", FileMode::read) != OpenError::none) {
        return;
    }
    std::int32_t flag = 0;
    platform::require(transform_unit, platform::read_free_form(transform_unit, flag));
    if (flag == pair_is_on) {
        // Braces make the two calls run from left to right, so the first three rows read go to
        // `direct`; as arguments in parentheses their order would be open.
        zone_transforms() = MatrixPair{read_three_rows(), read_three_rows()};
    }
    platform::require(transform_unit, platform::close_unit(transform_unit));
}

void raztrf() { zone_transforms().reset(); }

Vec3 apptr1(const Vec3& point) {
    const std::optional<MatrixPair>& pair = zone_transforms();
    return pair ? matrix_apply_vector(point, pair->direct) : point;
}

Vec3 apptr2(const Vec3& point) {
    const std::optional<MatrixPair>& pair = zone_transforms();
    return pair ? matrix_apply_vector(point, pair->inverse) : point;
}

Vec3 ptrdir(const Vec3& point, int slot) {
    Vec3 result{};
    return repptd(slot, point, result) == core::Status::ok ? result : point;
}

Vec3 ptrinv(const Vec3& point, int slot) {
    Vec3 result{};
    return reppti(slot, point, result) == core::Status::ok ? result : point;
}

void boxext(const Vec3& point, Box& box) {
    for (std::size_t axis = 0; axis < point.size(); ++axis) {
        box[2 * axis] = std::min(box[2 * axis], point[axis]);
        box[2 * axis + 1] = std::max(box[2 * axis + 1], point[axis]);
    }
}

Box boxrep(const Box& box, int slot) {
    const auto [x0, x1, y0, y1, z0, z1] = box;
    // The order matters: the upright case takes the first five, which must be the whole bottom and
    // one corner above it.
    const std::array<Vec3, 8> corners = {{{x0, y0, z0},
                                          {x1, y0, z0},
                                          {x1, y1, z0},
                                          {x0, y1, z0},
                                          {x0, y0, z1},
                                          {x1, y0, z1},
                                          {x1, y1, z1},
                                          {x0, y1, z1}}};
    // In an upright frame the bottom and one corner of the top give the whole extent.
    constexpr std::size_t upright_corners = 5;
    constexpr float far = 999999;
    // Starts inside out, so that the first corner replaces both bounds of each axis: for x = 5,
    // min(999999, 5) and max(-999999, 5) both give 5.
    Box result = {far, -far, far, -far, far, -far};
    for (const Vec3& corner :
         std::span(corners).first(is_tilted(slot) ? corners.size() : upright_corners)) {
        boxext(ptrdir(corner, slot), result);
    }
    return result;
}

}  // namespace mvx::records
