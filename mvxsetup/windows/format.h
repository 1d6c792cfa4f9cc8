/// Fills in message formats. They come from the string files, so none is trusted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::mvxsetup {

/// The arguments of a format, each already a text.
using Arguments = std::vector<std::string>;

inline constexpr std::size_t max_report_length = 1023;

/// `format` with "%%" as '%', and each conversion, whatever its letter, as the next argument. A
/// conversion that has no argument left stays as it is written. The result is cut to
/// `max_report_length` bytes, between two characters.
[[nodiscard]] std::string format_report(std::string_view format, const Arguments& arguments);

}  // namespace mvx::mvxsetup
