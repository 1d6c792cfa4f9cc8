/*
 * Checks how numbers and strings are written to and read from columns of fixed width, in the
 * manner of Fortran's formats, and from free text divided by blanks and commas. The field writers
 * fill their width or put stars, and the field readers give nothing for a bad number. Free-form
 * reading fills its targets in order and reports a status instead.
 */
#include <array>
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "platform/units/fields.h"
#include "platform/units/free_form.h"

namespace mvx::platform {
namespace {

using testing::ElementsAre;

std::string e_field(double value, std::size_t width, int decimals) {
    std::string field;
    append_e_field(field, value, width, decimals);
    return field;
}

TEST(Fields, AreRightAlignedRoundedOrStarred) {
    // A number that does not fit becomes stars: -10000 needs six columns and has five. Before that
    // a leading zero is given up, so -0.5 fits four columns as "-.50". Rounding may add a digit or
    // raise the exponent: 99.96 becomes 0.100E+03. An exponent of three digits takes the place of
    // the E, as in 0.100+100.
    const std::pair<std::string, std::string_view> cases[] = {
        {i_field(-42, 6), "   -42"},
        {i_field(-10000, 5), "*****"},
        {f_field(0, 8, 2), "    0.00"},
        {f_field(9.996, 6, 2), " 10.00"},
        {f_field(-0.5, 4, 2), "-.50"},
        {f_field(12.6, 4, 0), " 13."},
        {f_field(123456, 8, 2), "********"},
        {e_field(1, 22, 14), "  0.10000000000000E+01"},
        {e_field(0, 22, 14), "  0.00000000000000E+00"},
        {e_field(static_cast<double>(-0.1F), 22, 14), " -0.10000000149012E+00"},
        {e_field(0.1, 26, 18), "  0.100000000000000006E+00"},
        {e_field(99.96, 10, 3), " 0.100E+03"},
        {e_field(2.5e-7, 8, 3), ".250E-06"},
        {e_field(1e99, 10, 3), " 0.100+100"},
        {e_field(70, 8, 1), " 0.7E+02"},
        {e_field(-1, 8, 3), "********"},
        {e_field(-std::numeric_limits<double>::infinity(), 10, 3), " -Infinity"},
        {a_field("abcd", 3), "abc"},
        {a_field("ab", 3), " ab"},
        {read_a_field("ab", 3), "ab "},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(Fields, AreReadWithoutTheirBlanks) {
    EXPECT_EQ(read_i_field(" -1 2 "), -12);
    EXPECT_EQ(read_i_field("   "), 0);
    for (const char* bad : {"1E3", "1.", "-", "x", "2147483648"}) {
        EXPECT_EQ(read_i_field(bad), std::nullopt) << bad;
    }
    // A sign alone may start the exponent: "1500-1" is 1500 times 10 to the power -1, thus 150.
    for (const char* spelling : {"150", "+150.", " 1 50", "1.5E2", "1.5d+2", "1.5+2", "1500-1"}) {
        EXPECT_EQ(read_f_field<float>(spelling), 150) << spelling;
    }
    EXPECT_EQ(read_f_field<double>(""), 0);
    for (const char* bad : {"1.2.3", "1.5x", "nan", "inf", "1E39"}) {
        EXPECT_EQ(read_f_field<float>(bad), std::nullopt) << bad;
    }
}

TEST(FreeForm, ReadsSeparatorsRepeatsAndEmptyPlaces) {
    struct Case {
        std::string_view text;
        IoStatus status;
        std::array<float, 3> values;
    };
    const Case cases[] = {
        {"1 , 2\t3D1 junk", IoStatus::ok, {1, 2, 30}},
        {"2*0.5,4", IoStatus::ok, {0.5, 0.5, 4}},
        {",2,,7", IoStatus::ok, {9, 2, 9}},
        {"1/ 2 3", IoStatus::ok, {1, 9, 9}},
        {"1,2,", IoStatus::end_of_file, {1, 2, 9}},
        {"1 x 3", IoStatus::bad_number, {1, 9, 9}},
        {"0*1", IoStatus::bad_number, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        // The 9s show which places were left alone. In ",2,,7" the empty first and third places
        // keep theirs, and the 7 is not reached. A slash ends the reading with success, while text
        // that runs out after "1,2," is an end of file.
        std::array<float, 3> values = {9, 9, 9};
        EXPECT_EQ(read_free_form(c.text, values), c.status) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
    std::int32_t integer = 0;
    EXPECT_EQ(read_free_form("1.5", integer), IoStatus::bad_number);
}

TEST(FreeForm, WritesRealsThatReadBackUnchanged) {
    EXPECT_EQ(free_form("a", "b", -7, 1.5F, 1e10F, "c"),
              " ab          -7   1.50000000       1.00000000E+10 c");
    // The values must survive exactly: nine significant digits are enough to tell any two floats
    // apart.
    std::array<float, 3> values{};
    ASSERT_EQ(read_free_form(free_form(1.0F / 3, -16777215.0F, 1.2345678e-30F), values),
              IoStatus::ok);
    EXPECT_THAT(values, ElementsAre(1.0F / 3, -16777215.0F, 1.2345678e-30F));
}

}  // namespace
}  // namespace mvx::platform
