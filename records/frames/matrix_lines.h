/// Reading the lines that frame files and matrix files have in common.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/file.h"
#include "platform/stream.h"
#include "records/frames/geometry.h"

namespace mvx::records {

// The rows and columns of the matrices in a file.
inline constexpr std::size_t full_form_size = 4;
inline constexpr std::size_t short_form_size = 3;

/// A line of 128 characters or more counts as several. Only finite reals are taken.
class MatrixLines {
public:
    MatrixLines() = default;
    MatrixLines(const MatrixLines&) = delete;
    MatrixLines& operator=(const MatrixLines&) = delete;

    /// Opens the file, and passes over its first line.
    [[nodiscard]] bool open(std::string_view file);

    /// Fills `values` from the start of the next line. False when that gives too few.
    [[nodiscard]] bool read_reals(std::span<float> values);

    /// Fills the first `size` rows and columns of both matrices. Each line holds a column.
    [[nodiscard]] bool read_matrices(MatrixPair& matrices, std::size_t size);

private:
    std::string_view next_line();

    platform::File file_;
    platform::Reader reader_{file_};
    std::string_view rest_of_line_;
};

}  // namespace mvx::records
