/// The records of the surface data file, which docs/formats/mvx.md describes.
#pragma once

namespace mvx::setmvx {

/// Some numbers have two meanings, which the header's counts and the record's place tell apart.
enum class RecordKind : int {
    free_curve = 1,   ///< a line, or a Bezier curve, outside a face
    restriction = 2,  ///< a polyline in the parameters of a surface
    bezier_surface = 2,
    polynomial = 4,       ///< a whole segment, or a patch
    trimmed_segment = 5,  ///< a segment with its range
    bezier_restriction = 6,
    patch_grid = 8,
    b_spline = 9,
    face_normal = 10,
    revolution = 11,
    arc = 14,
    plane = 16,
    ruled_surface = 17,
    tabulated_cylinder = 18,
    patch_grid_with_breaks = 20,
    boundary = 22,
    group = 40,
};

/// The line that opens a record.
struct RecordHeader {
    int n1 = 0;
    int n2 = 0;
    RecordKind kind{};
    float spare = 0;

    bool operator==(const RecordHeader&) const = default;
};

}  // namespace mvx::setmvx
