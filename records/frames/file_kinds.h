/// File kinds: numbers that stand for the files of the work zone and the data directory.
///
/// Each has a path pattern, in which a '*' stands for the base name. A site replaces a pattern
/// under the kind's keyword, in the section "Molvex files names" of its parameter files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/status.h"

namespace mvx::records {

/// Any other number is a kind whose pattern is "*".
enum class FileKind : int {
    view = 101,
    points = 102,
    curves = 103,
    limits = 104,
    axis_system = 105,
    levels = 106,
    toolpath = 1010,
    edited_toolpath = 1011,
    tool_parameters = 1012,
    tool_limits_name = 1013,
    tool_z_max = 1014,
    tool_limits = 1015,
    tool_view = 1016,
    tool_drill_points = 1017,
    tool_levels = 1018,
    tool_machined_curve = 1019,
    part = 1020,
    surfaces = 1021,
    molvex_axis_system = 1022,
    restmat_contour = 1023,
    restmat_grid = 1024,
    stock = 1025,
    holder = 1026,
};

/// The size of the buffer that the name of a frame or matrix file has to fit.
inline constexpr std::size_t kind_name_size = 128;

[[nodiscard]] std::string file_kind_pattern(FileKind kind);

/// What follows the pattern's last '.'; the whole pattern when it has none.
[[nodiscard]] std::string file_kind_extension(FileKind kind);

/// Puts the expanded file name into `name`, as into a buffer of `size` characters, and returns the
/// code of the expansion. It is -42 when the pattern does not fit, with `name` unchanged, and when
/// it does not with the base name in it, with `name` the base name.
[[nodiscard]] Status file_kind_name(std::string& name, FileKind kind, std::string_view base,
                                    std::size_t size = kind_name_size);

}  // namespace mvx::records
