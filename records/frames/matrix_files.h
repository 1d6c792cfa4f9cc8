/// View files and axis-system files; docs/formats/frames.md has their layout.
///
/// Reading gives -21 for a missing file and -25 for one that cannot be opened or is malformed; the
/// values read until then stay. Any failure of writing gives -26. Nothing is reported.
#pragma once

#include <array>
#include <string_view>

#include "records/frames/geometry.h"
#include "records/status.h"

namespace mvx::records {

struct View {
    MatrixPair matrices;
    std::array<std::array<float, 2>, 3> pairs{};  ///< kept for the programs that make views
};

[[nodiscard]] Status view_file_read(std::string_view file, View& view);
[[nodiscard]] Status view_file_write(std::string_view file, const View& view);
[[nodiscard]] Status axis_file_read(std::string_view file, MatrixPair& axes);
[[nodiscard]] Status axis_file_write(std::string_view file, const MatrixPair& axes);

// The same by base name. A name that cannot be built gives the code of `file_kind_name`.

[[nodiscard]] Status view_read(std::string_view base, View& view);
[[nodiscard]] Status view_write(std::string_view base, const View& view);
[[nodiscard]] Status axis_read(std::string_view base, MatrixPair& axes);
[[nodiscard]] Status axis_write(std::string_view base, const MatrixPair& axes);

}  // namespace mvx::records
