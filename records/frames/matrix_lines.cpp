#include "records/frames/matrix_lines.h"

#include <cmath>
#include <optional>

#include "platform/numbers.h"
#include "platform/text.h"

namespace mvx::records {

bool MatrixLines::open(std::string_view file) {
    if (file_.open(file, platform::OpenMode::read)) {
        return false;
    }
    next_line();
    return true;
}

bool MatrixLines::read_reals(std::span<float> values) {
    std::string_view line = next_line();
    for (float& value : values) {
        line = platform::skip_white_space(line);  // as "%f" reads
        const std::optional<float> real = platform::take_number<float>(line);
        if (!real || !std::isfinite(*real)) {
            return false;
        }
        value = *real;
    }
    return !reader_.failed();
}

bool MatrixLines::read_matrices(MatrixPair& matrices, std::size_t size) {
    for (Matrix* const matrix : {&matrices.direct, &matrices.inverse}) {
        for (std::size_t column = 0; column < size; ++column) {
            Vec4 values{};
            if (!read_reals(std::span(values).first(size))) {
                return false;
            }
            for (std::size_t row = 0; row < size; ++row) {
                (*matrix)[4 * row + column] = values[row];
            }
        }
    }
    return true;
}

std::string_view MatrixLines::next_line() {
    constexpr std::size_t max_length = 127;
    if (rest_of_line_.empty()) {
        rest_of_line_ = reader_.read_line().value_or("");
    }
    const std::string_view line = rest_of_line_.substr(0, max_length);
    rest_of_line_.remove_prefix(line.size());
    return line;
}

}  // namespace mvx::records
