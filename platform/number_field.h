/// The ten-column number field, for files that hold millions of them. It is inline and has no
/// loop, since a call of `write_fixed` would take longer than all the work.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/numbers.h"

namespace mvx::platform {

namespace detail {

/// The four decimal digits of each number below 10,000, laid out as `spread_digits` needs them.
extern const std::array<std::uint32_t, 10000> four_digits;

/// The eight decimal digits of `value`, one in each byte, with the leading digit in the lowest.
inline std::uint64_t spread_digits(std::uint32_t value) {
    constexpr std::uint32_t base = four_digits.size();
    return four_digits[value / base] | std::uint64_t{four_digits[value % base]} << 32;
}

constexpr std::uint64_t in_each_byte(char c) { return std::uint64_t{0x01010101'01010101} * c; }

constexpr double ten_to_the(int power) { return power == 0 ? 1 : 10 * ten_to_the(power - 1); }

}  // namespace detail

/// Writes `value` as "%10.*f" does, within `number_room`. Returns the end of what was written.
template <int decimals>
inline char* write_ten_columns(char* out, float value) {
    constexpr int width = 10;
    constexpr int digit_count = width - 2;  // the other two columns are the sign's and the point's
    constexpr int whole_digits = digit_count - decimals;
    static_assert(decimals > 0 && whole_digits > 0 && std::endian::native == std::endian::little);
    constexpr double scale = detail::ten_to_the(decimals);
    constexpr double limit = detail::ten_to_the(digit_count) - 1;
    constexpr double no_fraction = 0x1p52;

    // The product is exact, so the sum rounds once, and leaves a whole number in its low bits.
    const double scaled = static_cast<double>(std::fabs(value)) * scale;
    if (!(scaled <= limit)) {
        return write_fixed_field(out, static_cast<double>(value), width, decimals);
    }
    const std::uint64_t digits = detail::spread_digits(
        static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(scaled + no_fraction)));

    constexpr std::uint64_t units_digit = std::uint64_t{1} << 8 * (whole_digits - 1);
    const int blanks = std::countr_zero(digits | units_digit) / 8;
    const std::uint64_t text =
        digits | detail::in_each_byte(' ') | detail::in_each_byte('0') << 8 * blanks;
    const std::uint64_t fraction = '.' | text >> 8 * whole_digits << 8;
    out[0] = ' ';
    std::memcpy(out + 1, &text, sizeof text);
    std::memcpy(out + 1 + whole_digits, &fraction, sizeof fraction);
    out[blanks] = static_cast<char>(' ' + ('-' - ' ') * static_cast<int>(std::signbit(value)));
    return out + width;
}

}  // namespace mvx::platform
