/// Numbers to and from text: exact, fast, and the same in every locale.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/digits.h"

namespace mvx::platform {

namespace detail {
/// Returns the end of the number that begins at `at`; null when there is none.
template <typename Number>
const char* read_number(const char* at, const char* end, Number& number);
}  // namespace detail

/// Takes the number at the very start of `text`, and leaves `text` after it. Nothing, with `text`
/// unchanged, when no number stands there.
///
/// A real (float, double) is what "%f" reads: a sign may lead, "inf" and "nan" count, a value too
/// small for the type is zero and one too large is infinite. An integer (std::int32_t,
/// std::int64_t) is decimal, may have a sign, and must fit.
template <typename Number>
[[nodiscard]] inline std::optional<Number> take_number(std::string_view& text) {
    const char* const end = text.data() + text.size();
    Number number = 0;
    const char* const stop = detail::read_number(text.data(), end, number);
    if (stop == nullptr) {
        return std::nullopt;
    }
    text = {stop, end};
    return number;
}

/// The number that is all of `text`.
template <typename Number>
[[nodiscard]] inline std::optional<Number> parse_number(std::string_view text) {
    const std::optional<Number> number = take_number<Number>(text);
    return text.empty() ? number : std::nullopt;
}

/// The room that each writer below may use at `out`, for up to `max_decimals` decimals.
inline constexpr std::size_t number_room = 352;
inline constexpr int max_decimals = 40;

/// Writes `value` as "%d" does. Returns the end of what was written, as the next ones do.
char* write_integer(char* out, std::int64_t value);

/// Writes `value` as "%.*f" does.
char* write_fixed(char* out, double value, int decimals);

/// Writes `value` as "%.*e" does.
char* write_scientific(char* out, double value, int decimals);

/// What `write_fixed` writes.
[[nodiscard]] std::string fixed_text(double value, int decimals);

/// What `write_fixed` writes for a finite `value`, right-aligned as by "%10.*f". Inline and free of
/// loops, for files that hold millions of such fields.
template <int decimals>
inline char* write_ten_columns(char* out, float value) {
    constexpr int width = 10;
    constexpr int digit_count = width - 2;  // the other two columns are the sign's and the point's
    constexpr int whole_digits = digit_count - decimals;
    static_assert(decimals > 0 && whole_digits > 0 && std::endian::native == std::endian::little);
    constexpr double scale = detail::ten_to_the(decimals);
    constexpr double limit = detail::ten_to_the(digit_count) - 0.5;
    constexpr double no_fraction = 0x1p52;

    // The product is exact, so the sum rounds once, and leaves a whole number in its low bits.
    const double scaled = static_cast<double>(std::fabs(value)) * scale;
    if (!(scaled < limit)) {
        return write_fixed(out, static_cast<double>(value), decimals);  // needs no padding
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
