/// Blank-padded texts of a fixed length. Only the space counts as a blank here, and positions count
/// from 1. A `std::string` serves as such a text, and keeps its length.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::records {

/// The position of the last character that is no blank; 0 for a blank text.
[[nodiscard]] constexpr std::size_t lentrm(std::string_view text) {
    return text.find_last_not_of(' ') + 1;
}

/// The first `width` characters of `text`, without trailing blanks.
[[nodiscard]] constexpr std::string_view trimmed(std::string_view text,
                                                 std::size_t width = std::string_view::npos) {
    return text.substr(0, lentrm(text.substr(0, width)));
}

[[nodiscard]] char upchar(char c);
void upcase(std::span<char> text);

/// Deletes `count` characters at `position`.
void delchr(std::span<char> text, int position, int count);

/// Removes the leading blanks.
void ladjst(std::span<char> text);

/// Removes every blank. Returns how many characters are left, of which it keeps at most 200.
std::size_t rmblnk(std::span<char> text);

/// The first `max_words` words between blanks, each cut to `width`.
[[nodiscard]] std::vector<std::string> splitw(std::string_view text, std::size_t max_words,
                                              std::size_t width = std::string_view::npos);

}  // namespace mvx::records
