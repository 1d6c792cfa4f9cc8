/*
 * Keeps eight coordinate frames in one table for the whole process and moves points and vectors
 * between them and CALCUL. A slot is first filled with its own matrix pair, from a file, the
 * identity or the caller. Composing then joins that pair with CALCUL's, and the transforming
 * functions read only the composed result. Filling alone leaves the composed pair as it was, so
 * frame_compose has to follow before the slot is used.
 */
#include "records/frames/reperes.h"

#include <array>
#include <optional>

#include "core/dirfuns.h"
#include "core/forfile.h"
#include "core/mvxerr.h"
#include "platform/path.h"
#include "platform/text.h"
#include "records/frames/file_kinds.h"
#include "records/frames/matrix_lines.h"

namespace mvx::records {
namespace {

constexpr core::Status ok = core::Status::ok;
constexpr core::Status failed = core::Status::failed;

constexpr Matrix identity = matrix_identity();
constexpr MatrixPair identities = {identity, identity};
constexpr std::string_view machine_name = "MACHINE";

using FrameTable = std::array<FrameSlot, last_slot>;

// Built at the first call. CAD is loaded from the start. MACHINE is defined but not loaded, which
// makes frame_compose fetch it when first needed. CALCUL is not loaded, so no slot can be used
// until it is filled. The other slots are neither defined nor loaded.
FrameTable& table() {
    static FrameTable slots = {
        FrameSlot{
            .name = "CAD", .defined = true, .loaded = true, .is_identity = true, .own = identities},
        FrameSlot{.name = "MACHINE", .defined = true, .is_identity = true, .own = identities},
        FrameSlot{.name = "CALCUL", .defined = true, .own = identities},
    };
    return slots;
}

FrameSlot* find_slot(int slot) {
    return slot >= cad_slot && slot <= last_slot ? &table()[slot - 1] : nullptr;
}

FrameSlot& machine() { return table()[machine_slot - 1]; }
FrameSlot& calcul() { return table()[calcul_slot - 1]; }

bool is_cad_name(std::string_view name) { return name == "CAD" || name == "CAO"; }

// Filling a slot.

void set_own_matrices(FrameSlot& frame, const MatrixPair& matrices) {
    frame.own = matrices;
    frame.is_identity = matrix_equal(&frame.own.direct, &identity);
}

void load(FrameSlot& frame, const MatrixPair& matrices) {
    set_own_matrices(frame, matrices);
    frame.loaded = true;
}

void load_identity(FrameSlot& frame, std::string_view name) {
    load(frame, identities);
    frame.name = name;
}

std::string machine_file() {
    // Room for any path of the host: a name that did not fit would pass for a missing file, and
    // MACHINE for the identity. One that is undefined does name no file.
    std::string name;
    static_cast<void>(
        file_kind_name(name, FileKind::molvex_axis_system, {}, platform::max_host_path));
    return name;
}

/// True when any line in the place of the full form's first matrix holds four reals.
bool has_full_form(std::string_view file) {
    MatrixLines lines;
    if (!lines.open(file)) {
        return false;
    }
    // One good line is enough. A full file that has lost three of the four rows is still read as 4
    // × 4 and fails there, where a stricter test would hand it to the 3 × 3 reader.
    for (std::size_t line = 0; line < full_form_size; ++line) {
        if (Vec4 values{}; lines.read_reals(values)) {
            return true;
        }
    }
    return false;
}

/// Reads a frame file whose matrices have `size` rows and columns.
core::Status read_frame(std::string_view file, int slot, std::size_t size) {
    FrameSlot* const frame = find_slot(slot);
    if (frame == nullptr) {
        return failed;
    }
    // Cleared before anything can fail, so that the old matrices, which stay in the slot, cannot
    // be used after a failed read.
    frame->loaded = false;
    if (!core::file_exists(file)) {
        return failed;
    }
    MatrixLines lines;
    if (!lines.open(file)) {
        core::error_hook(platform::concat("cannot open ", file));
        return failed;
    }
    // The short form fills only three rows and columns; the rest keeps the values of the identity.
    // Reading into a local pair keeps a half-read file out of the slot.
    MatrixPair matrices = identities;
    if (!lines.read_matrices(matrices, size)) {
        core::error_hook(platform::concat("read error ", file));
        return failed;
    }
    load(*frame, matrices);
    return ok;
}

core::PathResult searched_name(std::string_view name) {
    // These names are words to frame_read_named, not files, so they must get past the file search
    // unresolved. CAO comes out as CAD.
    if (is_cad_name(name)) {
        return {ok, "CAD"};
    }
    return name == machine_name ? core::PathResult{ok, std::string(name)}
                                : core::resolved_file(name, kind_name_size);
}

// Composing.

void compose_with_calcul(FrameSlot& frame) {
    // The left factor acts first: own.direct takes a point out of the slot, then CALCUL's inverse
    // takes it into CALCUL. With the slot shifted by 10 along x and CALCUL by 4, x = 0 becomes 10
    // and then 6; the second product leads 6 back through 10 to 0. Without CALCUL nothing is
    // changed.
    if (calcul().loaded) {
        frame.composed = {matrix_multiply(frame.own.direct, calcul().own.inverse),
                          matrix_multiply(calcul().own.direct, frame.own.inverse)};
        frame.composed_is_identity = matrix_equal(&frame.composed.direct, &identity);
    }
}

// Composes MACHINE itself, because the loop in frame_compose reaches MACHINE only when it or
// CALCUL is the slot asked for.
void load_machine() {
    const std::string file = machine_file();
    if (!core::file_exists(file)) {
        load_identity(machine(), file);
    } else if (frame_read_file(file, machine_slot) != ok) {
        return;
    }
    compose_with_calcul(machine());
}

constexpr Matrix scaling(float k) { return {k, 0, 0, 0, 0, k, 0, 0, 0, 0, k, 0, 0, 0, 0, 1}; }

// Using a slot.

using Direction = Matrix MatrixPair::*;
constexpr Direction direct = &MatrixPair::direct;
constexpr Direction inverse = &MatrixPair::inverse;

using Application = Vec3 (*)(const Vec3&, const Matrix&);

// Checks that the slot and CALCUL are loaded, not that they have been composed since they were
// filled; keeping that order is up to the caller.
const FrameSlot* usable_slot(int slot) {
    const FrameSlot* const frame = find_slot(slot);
    return frame != nullptr && frame->loaded && calcul().loaded ? frame : nullptr;
}

core::Status get_composed(int slot, Direction direction, Matrix& matrix) {
    const FrameSlot* const frame = usable_slot(slot);
    matrix = frame != nullptr ? frame->composed.*direction : identity;
    return frame != nullptr ? ok : failed;
}

core::Status transform_one(int slot, Direction direction, Application apply, Vec3& value) {
    const FrameSlot* const frame = usable_slot(slot);
    if (frame == nullptr) {
        return failed;
    }
    // An identity is skipped, which leaves the value exactly as it was, free of rounding. The
    // bound is inclusive: a single point with x = 90000 is transformed, while transform_all has
    // already passed over it with its stricter test.
    if (!frame->composed_is_identity && value[0] <= pen_up_x) {
        value = apply(value, frame->composed.*direction);
    }
    return ok;
}

core::Status transform_all(int slot, Direction direction, Application apply,
                           std::span<Vec3> values) {
    // Checked before the loop so that an empty span also fails for an unusable slot, and no span
    // is left half transformed.
    if (usable_slot(slot) == nullptr) {
        return failed;
    }
    for (Vec3& value : values) {
        if (value[0] < pen_up_x) {
            static_cast<void>(transform_one(slot, direction, apply, value));  // slot checked above
        }
    }
    return ok;
}

}  // namespace

const FrameSlot* frame_slot(int slot) { return find_slot(slot); }

core::Status frame_read_file(std::string_view file, int slot) {
    // A full file that is cut off or damaged must not pass for the short form, which has no
    // translation.
    return has_full_form(file) ? read_frame(file, slot, full_form_size)
                               : frame_read_file_3x3(file, slot);
}

core::Status frame_read_file_3x3(std::string_view file, int slot) {
    return read_frame(file, slot, short_form_size);
}

core::Status frame_read_named(int slot, std::string_view name) {
    FrameSlot* const frame = find_slot(slot);
    if (frame == nullptr) {
        return failed;
    }
    const bool is_machine = name == machine_name;
    const std::string file = is_machine ? machine_file() : std::string(name);
    // MACHINE may be read into any slot, and only for this name does a missing file mean the
    // identity; any other missing file is a failure.
    if (is_cad_name(name) || (is_machine && !core::file_exists(file))) {
        load_identity(*frame, name);
    } else if (frame_read_file(file, slot) != ok) {
        return failed;
    }
    frame->defined = true;
    return ok;
}

core::Status frame_compose(int slot) {
    FrameSlot* const frame = find_slot(slot);
    if (frame == nullptr) {
        return failed;
    }
    if (slot != machine_slot && !machine().loaded) {
        load_machine();
    }
    // The slot asked for is composed in any case. When that is CALCUL, the composed pairs of the
    // other loaded slots are out of date and are renewed as well. The result is ok even while
    // CALCUL is not loaded.
    for (FrameSlot& other : table()) {
        if (&other == frame || (slot == calcul_slot && other.defined && other.loaded)) {
            compose_with_calcul(other);
        }
    }
    return ok;
}

core::Status frame_compose_scaled(int slot, float scale) {
    if (FrameSlot* const frame = find_slot(slot)) {
        // The scale goes into the slot's own pair and stays there: a second call with 2 divides by
        // 4 in all. With a scale of 2, x = 10 becomes 5 before the frame's own matrix acts, and
        // the inverse doubles it again at the end. The scale must not be 0.
        set_own_matrices(*frame, {matrix_multiply(scaling(1 / scale), frame->own.direct),
                                  matrix_multiply(frame->own.inverse, scaling(scale))});
    }
    return frame_compose(slot);
}

core::Status frame_define(int slot, std::string_view name) {
    return frame_read_named(slot, name) == ok ? frame_compose(slot) : failed;
}

core::Status frame_define_scaled(int slot, float scale, std::string_view name) {
    return frame_read_named(slot, name) == ok ? frame_compose_scaled(slot, scale) : failed;
}

core::Status frame_define_searched(int slot, std::string_view name) {
    const core::PathResult found = searched_name(name);
    return found.status == ok ? frame_define(slot, found.path) : found.status;
}

core::Status frame_define_searched_scaled(int slot, float scale, std::string_view name) {
    const core::PathResult found = searched_name(name);
    return found.status == ok ? frame_define_scaled(slot, scale, found.path) : found.status;
}

core::Status frame_set_matrices(int slot, const MatrixPair& matrices) {
    if (FrameSlot* const frame = find_slot(slot)) {
        load(*frame, matrices);
        frame->defined = true;
    }
    return frame_compose(slot);
}

core::Status frame_get_matrix(int slot, Matrix& matrix) {
    return get_composed(slot, direct, matrix);
}

core::Status frame_get_inverse(int slot, Matrix& matrix) {
    return get_composed(slot, inverse, matrix);
}

core::Status frame_point_direct(int slot, Vec3& point) {
    return transform_one(slot, direct, matrix_apply_point, point);
}

core::Status frame_point_inverse(int slot, Vec3& point) {
    return transform_one(slot, inverse, matrix_apply_point, point);
}

core::Status frame_vector_direct(int slot, Vec3& vector) {
    return transform_one(slot, direct, matrix_apply_vector, vector);
}

core::Status frame_vector_inverse(int slot, Vec3& vector) {
    return transform_one(slot, inverse, matrix_apply_vector, vector);
}

core::Status frame_points_direct(int slot, std::span<Vec3> points) {
    return transform_all(slot, direct, matrix_apply_point, points);
}

core::Status frame_points_inverse(int slot, std::span<Vec3> points) {
    return transform_all(slot, inverse, matrix_apply_point, points);
}

core::Status frame_vectors_direct(int slot, std::span<Vec3> vectors) {
    return transform_all(slot, direct, matrix_apply_vector, vectors);
}

core::Status frame_vectors_inverse(int slot, std::span<Vec3> vectors) {
    return transform_all(slot, inverse, matrix_apply_vector, vectors);
}

}  // namespace mvx::records
