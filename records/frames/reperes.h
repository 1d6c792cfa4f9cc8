/// The frame table of the process: eight coordinate frames, each composed with the frame CALCUL in
/// which a job works. "Direct" is from a slot into CALCUL, "inverse" the way back.
///
/// Every operation gives `core::Status::failed` for a slot outside 1 to 8.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/status.h"
#include "records/frames/geometry.h"

namespace mvx::records {

inline constexpr int cad_slot = 1;
inline constexpr int machine_slot = 2;
inline constexpr int calcul_slot = 3;
inline constexpr int first_free_slot = 4;
inline constexpr int last_slot = 8;

/// An x from here up lifts the pen, and is no coordinate.
inline constexpr float pen_up_x = 90000;

struct FrameSlot {
    std::string name;
    bool defined = false;
    bool loaded = false;  ///< the matrices are valid
    bool is_identity = false;
    bool composed_is_identity = false;
    MatrixPair own;
    MatrixPair composed;  ///< into CALCUL, and from it
};

/// Null for a number that is no slot.
[[nodiscard]] const FrameSlot* frame_slot(int slot);

// Filling a slot. After a failure it is not loaded. A missing file fails without a word; any other
// failure is also an error report.

/// Reads a frame file, in the short form unless one of its lines 2 to 5 holds four reals.
[[nodiscard]] core::Status frame_read_file(std::string_view file, int slot);
[[nodiscard]] core::Status frame_read_file_3x3(std::string_view file, int slot);

/// "CAD" and "CAO" are the identity. "MACHINE" is the zone's axis-system file, or the identity
/// without one. Any other name is a frame file.
[[nodiscard]] core::Status frame_read_named(int slot, std::string_view name);

// Composing. MACHINE is loaded first if it is not yet; when its file is there and cannot be read it
// stays unloaded, which shows when it is used. Composing CALCUL brings every slot up to date.

core::Status frame_compose(int slot);
/// Points are divided by `scale` before the frame's own transformation.
core::Status frame_compose_scaled(int slot, float scale);

// Filling and composing in one. The searched forms resolve the name first, and pass on the status
// of a search that fails.

[[nodiscard]] core::Status frame_define(int slot, std::string_view name);
[[nodiscard]] core::Status frame_define_scaled(int slot, float scale, std::string_view name);
[[nodiscard]] core::Status frame_define_searched(int slot, std::string_view name);
[[nodiscard]] core::Status frame_define_searched_scaled(int slot, float scale,
                                                        std::string_view name);
core::Status frame_set_matrices(int slot, const MatrixPair& matrices);

// Using a slot. These fail unless both it and CALCUL are loaded: a matrix is then the identity, and
// points and vectors stay as they are.

[[nodiscard]] core::Status frame_get_matrix(int slot, Matrix& matrix);
[[nodiscard]] core::Status frame_get_inverse(int slot, Matrix& matrix);

/// An x above `pen_up_x` is left alone.
[[nodiscard]] core::Status frame_point_direct(int slot, Vec3& point);
[[nodiscard]] core::Status frame_point_inverse(int slot, Vec3& point);
[[nodiscard]] core::Status frame_vector_direct(int slot, Vec3& vector);
[[nodiscard]] core::Status frame_vector_inverse(int slot, Vec3& vector);

/// An x of `pen_up_x` or above is left alone.
[[nodiscard]] core::Status frame_points_direct(int slot, std::span<Vec3> points);
[[nodiscard]] core::Status frame_points_inverse(int slot, std::span<Vec3> points);
[[nodiscard]] core::Status frame_vectors_direct(int slot, std::span<Vec3> vectors);
[[nodiscard]] core::Status frame_vectors_inverse(int slot, std::span<Vec3> vectors);

}  // namespace mvx::records
