/// Decimal digits, eight at a time. Every real that numbers.h writes in a short way is made of
/// them.
#pragma once

#include <array>
#include <cstdint>

namespace mvx::platform::detail {

/// The four decimal digits of each number below 10,000, laid out as `spread_digits` needs them.
extern const std::array<std::uint32_t, 10000> four_digits;

/// The eight decimal digits of `value`, one in each byte, with the leading digit in the lowest.
inline std::uint64_t spread_digits(std::uint32_t value) {
    constexpr std::uint32_t base = four_digits.size();
    return four_digits[value / base] | std::uint64_t{four_digits[value % base]} << 32;
}

constexpr std::uint64_t in_each_byte(char c) { return std::uint64_t{0x01010101'01010101} * c; }

constexpr double ten_to_the(int power) { return power == 0 ? 1 : 10 * ten_to_the(power - 1); }

}  // namespace mvx::platform::detail
