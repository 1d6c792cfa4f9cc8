/// Small text routines of the setup tool. A view that they return is a part of their argument.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace mvx::mvxsetup {

using OptionalText = std::optional<std::string_view>;

/// True when both are absent, or both are there and equal.
[[nodiscard]] bool same_text(OptionalText a, OptionalText b);

/// As a bound of `substring`, the length of the text.
inline constexpr int text_end = -1;
/// The characters between two positions, both included, in either order. Nothing for an empty
/// text, one of more than 1023 characters, or a bound outside it.
[[nodiscard]] OptionalText substring(std::string_view text, int a, int b);

// The n-th occurrence of a character, counted from 1, and the text around it. Each gives nothing
// when there is no such occurrence.

inline constexpr int last_occurrence = 0;
[[nodiscard]] std::optional<int> find_char(std::string_view text, char c, int n);
/// These two include the occurrence.
[[nodiscard]] OptionalText text_upto(std::string_view text, char c, int n);
[[nodiscard]] OptionalText text_from(std::string_view text, char c, int n);
/// Nothing, too, when the occurrence is the first character.
[[nodiscard]] OptionalText text_before(std::string_view text, char c, int n);
[[nodiscard]] OptionalText text_after(std::string_view text, char c, int n);

/// What a field of `size` bytes keeps of `source`: at most `size` - 1 characters.
[[nodiscard]] std::string copy_bounded(OptionalText source, std::size_t size);

using platform::replace_all;

/// '\0' for an empty text.
[[nodiscard]] char last_char(std::string_view text);
/// Replaces the last character, or cuts it off for '\0'. Returns `c`; '\0' for an empty text.
char set_last_char(std::string& text, char c);

[[nodiscard]] std::string upper_case(std::string_view text);
/// Negative, 0 or positive, as the upper-case forms compare.
[[nodiscard]] int compare_nocase(std::string_view a, std::string_view b);
/// `text` from the first occurrence of `part` in any case.
[[nodiscard]] OptionalText find_nocase(std::string_view text, std::string_view part);

/// What follows the first '=' and its white space; without one, the text from the first ':'.
[[nodiscard]] OptionalText value_after_equals(std::string_view text);

/// True for an empty text, too.
[[nodiscard]] bool all_digits(std::string_view text);
/// True when the text holds white space.
[[nodiscard]] bool has_blank(std::string_view text);

}  // namespace mvx::mvxsetup
