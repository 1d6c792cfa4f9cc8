/// Expansion of the references in a text: $NAME, $(NAME) and ${NAME) for variables, ?NAME, ?(NAME)
/// and ?{NAME} for directory lists, and "$$" and "??" for the characters themselves.
///
/// An undefined name is reported and replaced (by MVXNULL, else by "Undefined_NAME"), and the
/// status is `Status::undefined`. On any other failure the text stays as it was. A result is always
/// shorter than its buffer by one character at least, else the status is `Status::too_long`, which
/// is also the end of a value that refers to itself.
///
/// The path forms also turn every run of separators, "." steps included, into one '\'.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/status.h"

namespace mvx::core {

/// Expand a blank-padded buffer in place.
[[nodiscard]] Status expchaine(std::span<char> buffer);
[[nodiscard]] Status expand_path_buffer(std::span<char> buffer);

/// Expand a text in place, as if it stood in a buffer of `size` characters. The path form refuses
/// an input of `size` - 1 characters or more with `Status::name_too_long`.
[[nodiscard]] Status expand_string(std::string& text, std::size_t size);
[[nodiscard]] Status expand_path(std::string& text, std::size_t size);

/// Copy `input` into the blank-padded `output` and expand it there. An input that does not fit
/// leaves the output blank.
[[nodiscard]] Status expand_string_fixed(std::string_view input, std::span<char> output);
[[nodiscard]] Status expand_path_fixed(std::string_view input, std::span<char> output);

/// A name that was expanded or resolved, without padding, and how that went.
struct PathResult {
    Status status;
    std::string path;
};

/// `expand_path_fixed` into an output of `width` characters.
[[nodiscard]] PathResult expanded_path(std::string_view input, std::size_t width);

[[nodiscard]] constexpr int int_min(int a, int b) { return a < b ? a : b; }

}  // namespace mvx::core
