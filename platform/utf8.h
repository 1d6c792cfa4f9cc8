/// Measuring and cutting UTF-8 text. No character is ever cut in two.
#pragma once

#include <cstddef>
#include <string_view>

namespace mvx::platform {

[[nodiscard]] std::string_view first_characters(std::string_view text, std::size_t count);

/// The characters that lie wholly within the first `size` bytes.
[[nodiscard]] std::string_view characters_within(std::string_view text, std::size_t size);

/// The columns that `text` takes on the console, in the languages of the suite.
[[nodiscard]] std::size_t columns_of(std::string_view text);

}  // namespace mvx::platform
