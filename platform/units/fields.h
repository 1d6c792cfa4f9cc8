/// The fixed-width fields of formatted lines: Iw, Fw.d, Ew.d and Aw.
///
/// A number is right-aligned and correctly rounded; one that does not fit fills its field with
/// asterisks. Reals have their leading zero where there is room for it: 0.00, 0.1000E+01.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mvx::platform {

// Writing at the end of a line. A line that is cleared and used again allocates nothing.
// `decimals` is at most `max_decimals`, and for an E field at least 1.

void append_i_field(std::string& line, std::int64_t value, std::size_t width);
void append_f_field(std::string& line, double value, std::size_t width, int decimals);
void append_e_field(std::string& line, double value, std::size_t width, int decimals);

// Fields as texts of their own, for `concat`.

[[nodiscard]] std::string i_field(std::int64_t value, std::size_t width);
[[nodiscard]] std::string f_field(double value, std::size_t width, int decimals);

/// The first `width` characters of `text`, or all of it right-aligned.
[[nodiscard]] std::string a_field(std::string_view text, std::size_t width);

// Reading. `field` is the field's columns. Blanks count for nothing, and a blank field is 0.

/// Nothing when the field is no integer or does not fit 32 bits.
[[nodiscard]] std::optional<std::int32_t> read_i_field(std::string_view field);

/// A float or a double, as Fw.0 reads it: the point may be missing, and an exponent begins with E,
/// D or its sign alone. Nothing when the field is no such number or is too large for the type.
template <typename Real>
[[nodiscard]] std::optional<Real> read_f_field(std::string_view field);

/// The first `width` columns of `line`, padded with blanks.
[[nodiscard]] std::string read_a_field(std::string_view line, std::size_t width);

}  // namespace mvx::platform
