#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/digits.h"
#include "platform/text.h"

// Each operation has a short way for the numbers that fill our files, which uses exact arithmetic
// only, and leaves every other number to <charconv>.

namespace mvx::platform {
namespace {

template <typename Number, int count>
constexpr std::array<Number, count> powers_of(Number base) {
    std::array<Number, count> powers{1};
    for (int i = 1; i < count; ++i) {
        powers[i] = powers[i - 1] * base;
    }
    return powers;
}

/// How many decimal digits always fit 64 bits.
constexpr int max_digits = std::numeric_limits<std::uint64_t>::digits10;
constexpr auto powers_of_ten = powers_of<std::uint64_t, max_digits + 1>(10);

/// The bits that a double stores of its significand.
constexpr int fraction_bits = std::numeric_limits<double>::digits - 1;

// Reading

/// Steps over a sign. True for a minus.
bool take_sign(const char*& at, const char* end) {
    if (at == end) {
        return false;
    }
    const bool negative = *at == '-';
    at += static_cast<int>(negative || *at == '+');
    return negative;
}

/// Appends the digits at `at` to `value`, which may wrap. Returns how many there were.
std::ptrdiff_t take_digits(const char*& at, const char* end, std::uint64_t& value) {
    const char* const start = at;
    for (; at != end && is_digit(*at); ++at) {
        value = value * 10 + static_cast<unsigned>(*at - '0');
    }
    return at - start;
}

/// Whether `value` lies exactly halfway between two floats, where rounding it again could go wrong.
bool is_between_floats(double value) {
    constexpr std::uint64_t half = std::uint64_t{1}
                                   << (fraction_bits - std::numeric_limits<float>::digits);
    return (std::bit_cast<std::uint64_t>(value) & (2 * half - 1)) == half;
}

/// Reads an unsigned decimal whose digits and power of ten are both exact as doubles, so that one
/// operation rounds it correctly. Returns its end, or null for any other text.
template <typename Real>
const char* read_short_real(const char* at, const char* end, Real& result) {
    static constexpr auto exact_powers = powers_of<double, 23>(10);
    constexpr std::ptrdiff_t max_exponent_digits = 4;

    std::uint64_t digits = 0;
    std::ptrdiff_t count = take_digits(at, end, digits);
    std::ptrdiff_t power = 0;
    if (at != end && *at == '.') {
        power = -take_digits(++at, end, digits);
        count -= power;
    }
    if (count == 0 || count > max_digits || digits >> std::numeric_limits<double>::digits != 0) {
        return nullptr;
    }
    if (at != end && (*at == 'x' || *at == 'X')) {
        return nullptr;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        const bool negative = take_sign(++at, end);
        std::uint64_t exponent = 0;
        const std::ptrdiff_t length = take_digits(at, end, exponent);
        if (length == 0 || length > max_exponent_digits) {
            return nullptr;
        }
        power += static_cast<std::ptrdiff_t>(exponent) * (negative ? -1 : 1);
    }
    if (std::abs(power) >= std::ssize(exact_powers)) {
        return nullptr;
    }
    const auto whole = static_cast<double>(static_cast<std::int64_t>(digits));
    const double value = power < 0 ? whole / exact_powers[-power] : whole * exact_powers[power];
    if (std::is_same_v<Real, float> && is_between_floats(value)) {
        return nullptr;
    }
    result = static_cast<Real>(value);
    return at;
}

/// Whether a number that is out of its type's range is too large, rather than too small.
bool is_too_large(std::string_view number, std::chars_format format) {
    const bool hex = format == std::chars_format::hex;
    const std::string_view digits = number.substr(0, number.find_first_of(hex ? "pP" : "eE"));
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const auto first = static_cast<double>(digits.find_first_not_of("0."));
    const double magnitude = (point - first) * (hex ? 4 : 1);
    if (digits.size() == number.size()) {
        return magnitude > 0;
    }
    const std::string_view exponent = number.substr(digits.size() + 1);
    const std::optional<std::int64_t> power = parse_number<std::int64_t>(exponent);
    return power ? magnitude + static_cast<double>(*power) > 0 : !exponent.starts_with('-');
}

/// Reads any unsigned real. Returns its end, or null when there is none.
template <typename Real>
const char* read_any_real(const char* at, const char* end, Real& result) {
    const std::string_view text(at, end);
    if (text.starts_with('-')) {
        return nullptr;
    }
    const std::size_t first_hex_digit = text.find('.') == 2 ? 3 : 2;
    const bool hex = (text.starts_with("0x") || text.starts_with("0X")) &&
                     text.find_first_of("0123456789abcdefABCDEF", 2) == first_hex_digit;
    const std::chars_format format = hex ? std::chars_format::hex : std::chars_format::general;
    const char* const start = hex ? at + 2 : at;
    const auto [stop, error] = std::from_chars(start, end, result, format);
    if (error == std::errc::result_out_of_range) {
        result = is_too_large({start, stop}, format) ? std::numeric_limits<Real>::infinity() : 0;
    }
    return error == std::errc::invalid_argument ? nullptr : stop;
}

template <typename Real>
const char* read_real(const char* at, const char* end, Real& result) {
    const bool negative = take_sign(at, end);
    const char* stop = read_short_real(at, end, result);
    if (stop == nullptr) {
        stop = read_any_real(at, end, result);
    }
    result = negative ? -result : result;
    return stop;
}

template <typename Integer>
const char* read_integer(const char* at, const char* end, Integer& result) {
    if (end - at > 1 && *at == '+' && is_digit(at[1])) {
        ++at;
    }
    const auto [stop, error] = std::from_chars(at, end, result);
    return error == std::errc{} ? stop : nullptr;
}

// Writing

/// The power of two that is at or just below a `magnitude` of ordinary size.
int binary_exponent(double magnitude) {
    constexpr int bias = std::numeric_limits<double>::max_exponent - 1;
    return static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> fraction_bits) - bias;
}

/// `magnitude` times ten to the `power`, rounded to the nearest whole number and on a tie to the
/// even one. Nothing when that takes more than 128-bit arithmetic or does not fit 64 bits.
inline std::optional<std::uint64_t> scale_exactly(double magnitude, int power) {
    static constexpr auto powers_of_five = powers_of<std::uint64_t, 28>(5);
    constexpr std::uint64_t leading_one = std::uint64_t{1} << fraction_bits;
    constexpr int wide_bits = 128;

    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int shift = fraction_bits - binary_exponent(magnitude) - power;
    if (power < 0 || power >= std::ssize(powers_of_five) || shift <= 0) {
        return std::nullopt;
    }
    if (shift >= wide_bits) {
        return 0;
    }
    const std::uint64_t significand = (bits & (leading_one - 1)) | leading_one;
    const __uint128_t product = __uint128_t{significand} * powers_of_five[power];
    // Whole halves, and whether anything is left below them. The odd factor adds no zero bits.
    const __uint128_t halves = product >> (shift - 1);
    const bool inexact = std::countr_zero(significand) < shift - 1;
    if (halves > std::numeric_limits<std::uint64_t>::max()) {
        return std::nullopt;
    }
    const auto whole = static_cast<std::uint64_t>(halves >> 1);
    return whole + (static_cast<std::uint64_t>(halves) & (whole | std::uint64_t{inexact}) & 1);
}

constexpr int group_digits = 8;
constexpr std::uint64_t group_limit = powers_of_ten[group_digits];

/// Writes a number below `group_limit` as `count` digits, and up to eight bytes in all.
inline char* write_group(char* out, std::uint64_t value, int count) {
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t all =
        detail::spread_digits(static_cast<std::uint32_t>(value)) | detail::in_each_byte('0');
    const std::uint64_t wanted = all >> (8 * (group_digits - count));
    std::memcpy(out, &wanted, sizeof wanted);
    return out + count;
}

/// Writes `value` as `count` digits, at least one, with leading zeros.
inline char* write_digits(char* out, std::uint64_t value, int count) {
    if (count > 2 * group_digits) {
        out = write_group(out, value / (group_limit * group_limit), count - 2 * group_digits);
        value %= group_limit * group_limit;
        count = 2 * group_digits;
    }
    if (count > group_digits) {
        out = write_group(out, value / group_limit, count - group_digits);
        value %= group_limit;
        count = group_digits;
    }
    return write_group(out, value, count);
}

/// The power of ten that is at or just below the given power of two.
int decimal_exponent(int power_of_two) {
    constexpr int log10_of_2_times_4096 = 1233;
    return power_of_two * log10_of_2_times_4096 >> 12;
}

int count_digits(std::uint64_t value) {
    const int fewest =
        decimal_exponent(std::numeric_limits<std::uint64_t>::digits - std::countl_zero(value));
    return std::max(1, fewest + static_cast<int>(value >= powers_of_ten[fewest]));
}

char* write_sign(char* out, double value) {
    *out = '-';
    return out + static_cast<int>(std::signbit(value));
}

char* write_any_real(char* out, double value, std::chars_format format, int decimals) {
    return std::to_chars(out, out + number_room, value, format, decimals).ptr;
}

}  // namespace

template <typename Number>
const char* detail::read_number(const char* at, const char* end, Number& number) {
    if constexpr (std::is_floating_point_v<Number>) {
        return read_real(at, end, number);
    } else {
        return read_integer(at, end, number);
    }
}

template const char* detail::read_number(const char*, const char*, float&);
template const char* detail::read_number(const char*, const char*, double&);
template const char* detail::read_number(const char*, const char*, std::int32_t&);
template const char* detail::read_number(const char*, const char*, std::int64_t&);

char* write_integer(char* out, std::int64_t value) {
    return std::to_chars(out, out + number_room, value).ptr;
}

char* write_fixed(char* out, double value, int decimals) {
    const double magnitude = std::fabs(value);
    const std::optional<std::uint64_t> scaled = scale_exactly(magnitude, decimals);
    if (!scaled || decimals < 1 || decimals > max_digits) {
        return write_any_real(out, value, std::chars_format::fixed, decimals);
    }
    auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(magnitude));
    std::uint64_t fraction = *scaled - whole * powers_of_ten[decimals];
    if (fraction == powers_of_ten[decimals]) {
        ++whole;
        fraction = 0;
    }
    out = write_digits(write_sign(out, value), whole, count_digits(whole));
    *out++ = '.';
    return write_digits(out, fraction, decimals);
}

char* write_scientific(char* out, double value, int decimals) {
    if (decimals < 1 || decimals >= max_digits || !std::isfinite(value)) {
        return write_any_real(out, value, std::chars_format::scientific, decimals);
    }
    const double magnitude = std::fabs(value);
    int exponent = value == 0 ? 0 : decimal_exponent(binary_exponent(magnitude));
    std::optional<std::uint64_t> scaled = scale_exactly(magnitude, decimals - exponent);
    if (scaled && *scaled >= powers_of_ten[decimals + 1]) {
        ++exponent;
        scaled = scale_exactly(magnitude, decimals - exponent);
    }
    if (!scaled) {
        return write_any_real(out, value, std::chars_format::scientific, decimals);
    }
    // The digits go one place to the right, and the first steps back over the point.
    char* const first = write_sign(out, value);
    out = write_digits(first + 1, *scaled, decimals + 1);
    first[0] = first[1];
    first[1] = '.';
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + std::abs(exponent) / 10);
    *out++ = static_cast<char>('0' + std::abs(exponent) % 10);
    return out;
}

std::string fixed_text(double value, int decimals) {
    std::array<char, number_room> text{};
    return {text.data(), write_fixed(text.data(), value, decimals)};
}

}  // namespace mvx::platform
