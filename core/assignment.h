/// Texts of the form `name = value`.
#pragma once

#include <optional>
#include <string_view>

namespace mvx::core {

struct Assignment {
    std::string_view name;
    std::string_view value;
};

/// `text` without the blanks at either end.
[[nodiscard]] std::string_view trim_blanks(std::string_view text);

/// The trimmed halves on either side of the first '='; nothing without one.
[[nodiscard]] std::optional<Assignment> split_assignment(std::string_view text);

}  // namespace mvx::core
