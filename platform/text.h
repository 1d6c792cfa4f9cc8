/// Small text routines that give the same result in every locale.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::platform {

/// True for a space or a control character: the bytes that trimming removes.
[[nodiscard]] constexpr bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
/// True for the white space that "%d" and "%f" pass over before a number: space, tab, line feed,
/// vertical tab, form feed and carriage return. Any other control character stops them.
[[nodiscard]] constexpr bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
[[nodiscard]] constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

[[nodiscard]] std::string_view trim_left(std::string_view text);
[[nodiscard]] std::string_view trim_right(std::string_view text);
[[nodiscard]] std::string_view trim(std::string_view text);
/// `text` without its leading white space (`is_white_space`), as a number is read after it.
[[nodiscard]] std::string_view skip_white_space(std::string_view text);

[[nodiscard]] bool equal_ignoring_case(std::string_view a, std::string_view b);

/// The non-empty runs of `text` between any of the `separators`.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text,
                                                  std::string_view separators);

/// Takes the next run of characters that are not blank off `text`; "" at its end.
[[nodiscard]] std::string_view take_word(std::string_view& text);

/// Takes what precedes the first `mark` off `text`, and the mark with it; all of it without one.
[[nodiscard]] std::string_view take_until(std::string_view& text, char mark);

/// An empty `old_part` replaces nothing.
[[nodiscard]] std::string replace_all(std::string_view text, std::string_view old_part,
                                      std::string_view new_part);

/// `text` behind as many spaces as make it `width` long. A longer text stays whole.
[[nodiscard]] std::string right_aligned(std::string_view text, std::size_t width);

/// Fills a fixed-length field with `text`, cut or padded with spaces. The two may overlap.
void assign_padded(std::span<char> field, std::string_view text);

/// The text of a fixed-length field, without its trailing blanks.
[[nodiscard]] std::string_view unpadded(std::span<const char> field);

namespace detail {
inline void append(std::string& text, std::string_view piece) { text += piece; }
inline void append(std::string& text, char piece) { text += piece; }
void append(std::string& text, std::integral auto piece) { text += std::to_string(piece); }
void append(std::string& text, std::floating_point auto piece) = delete;
}  // namespace detail

/// Joins texts, characters and integers (in decimal) into one text.
template <typename... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
    std::string text;
    (detail::append(text, pieces), ...);
    return text;
}

}  // namespace mvx::platform
