/*
 * Holds the writing and reading of numbers against the C library: printf for the text, strtof and
 * strtod for the value and for the place where reading stops. `awkward_values` feeds the writers
 * directly, and feeds the readers through text printed from it. Integers are checked against fixed
 * results instead.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers.h"

namespace mvx::platform {
namespace {

// The extra byte is for the terminating zero of snprintf. A negative `decimals` counts as no
// precision given, which `expect_read_as` uses with "%.*a" to get every bit of a value.
std::string printed(const char* format, int decimals, double value) {
    std::array<char, number_room + 1> text{};
    std::snprintf(text.data(), text.size(), format, decimals, value);
    return text.data();
}

/// Extremes, ties, the neighbours of each power of ten, and random values of every size.
std::vector<double> awkward_values() {
    using Limits = std::numeric_limits<double>;
    std::vector<double> values{0.0,           -0.0,           -1e-9,
                               Limits::max(), -Limits::max(), Limits::denorm_min(),
                               HUGE_VAL,      -HUGE_VAL,      Limits::quiet_NaN()};
    // The product just under a power of ten makes rounding carry through all digits: 0.9999996
    // with six decimals is 1.000000.
    for (int power = -30; power <= 30; ++power) {
        const double ten = std::pow(10.0, power);
        values.insert(values.end(), {ten, std::nextafter(ten, 0), std::nextafter(ten, HUGE_VAL),
                                     ten * 0.9999996, std::ldexp(1, 3 * power)});
    }
    // The seed is fixed, so each run tests the same values and a failure can be repeated.
    std::mt19937_64 random(1);
    for (int i = 0; i < 2000; ++i) {
        const int exponent = static_cast<int>(random() % 160) - 140;
        const double value =
            std::ldexp(static_cast<double>(random()), exponent) * (i % 2 == 0 ? 1 : -1);
        // The second value has only a float's precision. The third is an exact binary fraction
        // that often falls on a tie: for i = 25 it is 25 / 2 = 12.5, halfway at no decimals. The
        // last takes any bit pattern, so NaNs and infinities may occur.
        values.insert(values.end(), {value, static_cast<double>(static_cast<float>(value)),
                                     std::ldexp(i, -(i % 24)), std::bit_cast<double>(random())});
    }
    return values;
}

/// Holds `take_number` against the C library: the same bits, and the same end.
template <typename Real>
void expect_read_as(Real (*reference)(const char*, char**), const std::string& text) {
    char* end = nullptr;
    const Real expected = reference(text.c_str(), &end);
    std::string_view rest = text;
    const std::optional<Real> number = take_number<Real>(rest);
    // Compares the unread text on both sides, so stopping one character early or late fails even
    // if the value is right.
    EXPECT_EQ(rest, end) << text;
    // The C functions leave `end` at the start when they find no number, and just then the
    // optional must be empty.
    ASSERT_EQ(number.has_value(), end != text.c_str()) << text;
    if (number) {
        // Comparing hexadecimal text tells -0 from 0 and lets a NaN match a NaN, which `==` would
        // not do.
        EXPECT_EQ(printed("%.*a", -1, static_cast<double>(*number)),
                  printed("%.*a", -1, static_cast<double>(expected)))
            << text;
    }
}

void expect_read_as_in_c(const std::string& text) {
    expect_read_as(std::strtof, text);
    expect_read_as(std::strtod, text);
}

TEST(Numbers, AreWrittenAsPrintfWritesThem) {
    std::array<char, number_room> room{};
    char* const out = room.data();
    for (const double value : awkward_values()) {
        for (const int decimals : {0, 1, 3, 6, 8, 13, 16, 18, 19, 20, max_decimals}) {
            ASSERT_EQ(fixed_text(value, decimals), printed("%.*f", decimals, value));
            ASSERT_EQ(std::string(out, write_scientific(out, value, decimals)),
                      printed("%.*e", decimals, value));
        }
    }
    // The lowest value has no positive counterpart in its type, so plain negation before writing
    // would overflow.
    EXPECT_EQ(std::string(out, write_integer(out, INT64_MIN)), "-9223372036854775808");
}

TEST(Numbers, TenColumnFieldsAreWrittenAsPrintfWritesThem) {
    std::array<char, number_room> room{};
    char* const out = room.data();
    for (const double value : awkward_values()) {
        const auto single = static_cast<float>(value);
        // A double beyond the range of a float is no longer finite here and is skipped.
        if (!std::isfinite(single)) {
            continue;
        }
        // Ten columns are a minimum: as in printf, a longer number takes more room and is not
        // replaced by stars.
        ASSERT_EQ(std::string(out, write_ten_columns<2>(out, single)),
                  printed("%10.*f", 2, static_cast<double>(single)));
        ASSERT_EQ(std::string(out, write_ten_columns<6>(out, single)),
                  printed("%10.*f", 6, static_cast<double>(single)));
    }
}

TEST(Numbers, RealsOfEveryFormAreReadAsStrtodReadsThem) {
    // Some texts differ between the two types: 1e39 is too large for a float only, and 1e-46
    // vanishes only there. 1.00000005960464477539062501 lies just above the middle between 1 and
    // the next float, so it must round up. Going through a double first would lose the last
    // digits, land on the tie and give 1.
    for (const char* text : {"",
                             "+",
                             "-",
                             ".",
                             "e5",
                             "+-1",
                             "--1",
                             "-0",
                             "+1.5x",
                             "1.",
                             ".5",
                             "1.2.3",
                             "1e",
                             "1e+",
                             "1E+2,",
                             "1e00002",
                             "inf",
                             "-Infinity",
                             "+nan",
                             "in",
                             "1e39",
                             "-1e400",
                             "1e-46",
                             "1e-40",
                             "-1e-400",
                             "1e-320",
                             "1e99999999999999999999",
                             "1e-99999999999999999999",
                             "0x",
                             "0x1.8p1",
                             "0x.8",
                             "0x.",
                             "0x-1",
                             "0x1p9999",
                             "0x1p-9999",
                             "16777217",
                             "18446744073709551617",
                             "1.00000005960464477539062501",
                             "8.000000476837159"}) {
        expect_read_as_in_c(text);
    }
    // The digits and the exponent must be weighed together: these are 1e390 and 1e-391, outside
    // the range of both types.
    expect_read_as_in_c("1" + std::string(400, '0') + "e-10");
    expect_read_as_in_c("0." + std::string(400, '0') + "1e10");
}

TEST(Numbers, RealsAreRoundedAsStrtodRoundsThem) {
    for (const double value : awkward_values()) {
        const auto low = static_cast<float>(value);
        const float high = std::nextafter(low, HUGE_VALF);
        // The middle of two neighbouring floats is where the smallest error in reading decides for
        // the wrong one. Sixteen significant digits put the text on it or very close to it.
        const double halfway = (static_cast<double>(low) + static_cast<double>(high)) / 2;
        expect_read_as_in_c(printed("%.*f", 4, value));
        expect_read_as_in_c(printed("%.*e", 6, value));
        expect_read_as_in_c(printed("%.*e", 15, halfway));
    }
}

TEST(Numbers, IntegersMustBeDecimalAndFit) {
    EXPECT_EQ(parse_number<std::int32_t>("+012"), 12);
    EXPECT_EQ(parse_number<std::int32_t>("-2147483648"), INT32_MIN);
    EXPECT_EQ(parse_number<std::int64_t>("2147483648"), 2147483648);
    // The whole text must be the number, so a blank at either end or a fraction fails, as does
    // 2147483648, one above the largest 32-bit value.
    for (const char* text : {"", "+", "+-1", " 1", "1 ", "1.0", "0x1", "2147483648"}) {
        EXPECT_EQ(parse_number<std::int32_t>(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace mvx::platform
