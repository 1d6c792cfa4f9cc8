/// Transforming points and boxes: by the work zone's optional pair of 3 × 3 matrices, and through
/// the frame table.
#pragma once

#include "records/frames/geometry.h"

namespace mvx::records {

/// Reads $MVXZONE/transfrm.dat, whose first value switches the pair on when it is 1. A file that
/// cannot be opened switches it off; one that is malformed is a run-time error.
void lirtrf();
/// Switches the pair off.
void raztrf();

/// `point` times the first or the second matrix; `point` itself while the pair is off.
[[nodiscard]] Vec3 apptr1(const Vec3& point);
[[nodiscard]] Vec3 apptr2(const Vec3& point);

/// `point` from `slot` into CALCUL, or back; `point` itself when either is not loaded.
[[nodiscard]] Vec3 ptrdir(const Vec3& point, int slot);
[[nodiscard]] Vec3 ptrinv(const Vec3& point, int slot);

/// Extends `box` to hold `point`.
void boxext(const Vec3& point, Box& box);

/// The box in CALCUL around a box of `slot`.
[[nodiscard]] Box boxrep(const Box& box, int slot);

}  // namespace mvx::records
