/// 32-bit words in hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mvx::platform {

/// Eight digits, as "%08x" and "%08X" write them.
[[nodiscard]] std::string lower_hex_word(std::uint32_t word);
[[nodiscard]] std::string upper_hex_word(std::uint32_t word);

/// Takes the digits, of either case, at the very start of `text`, and leaves `text` after them.
/// Nothing when there are none, or when they do not fit a word.
[[nodiscard]] std::optional<std::uint32_t> take_hex_word(std::string_view& text);

}  // namespace mvx::platform
