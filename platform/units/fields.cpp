/*
 * Converts numbers and texts to and from columns of fixed width. When writing, a number is first
 * spelled in a buffer on the stack, where its leading zero or exponent can be changed in place,
 * and then appended to the line behind blanks, or as asterisks if it is too long. When reading,
 * the field is first parsed as it stands, and only if that fails is a respelled copy made and
 * parsed again.
 */
#include "platform/units/fields.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/numbers.h"
#include "platform/text.h"

namespace mvx::platform {
namespace {

using NumberRoom = std::array<char, number_room>;

void append_right_aligned(std::string& line, std::string_view number, std::size_t width) {
    if (number.size() > width) {
        line.append(width, '*');
    } else {
        line.append(width - number.size(), ' ');
        line += number;
    }
}

/// Appends the real between `start` and `end`, without its leading zero if it fits only so.
void append_real(std::string& line, char* start, const char* end, std::size_t width) {
    const std::string_view real(start, end);
    // In four columns "-0.50" becomes "-.50": the minus sign overwrites the zero. A real that ends
    // with its point, such as "0.", keeps the zero, which may be its only digit.
    if (real.size() > width && !real.ends_with('.')) {
        if (real.starts_with("0.")) {
            ++start;
        } else if (real.starts_with("-0.")) {
            *++start = '-';
        }
    }
    append_right_aligned(line, {start, end}, width);
}

std::string_view name_of_non_finite(double value, std::size_t width) {
    // NaN has to be sorted out first, as it compares false with 0 and would pass for "Infinity"
    // below.
    if (std::isnan(value)) {
        return "NaN";
    }
    const std::string_view name = value < 0 ? "-Infinity" : "Infinity";
    // The short form ends with the 'f': "Inf" or "-Inf". If that is still too wide, the caller's
    // alignment turns it into asterisks.
    return name.size() <= width ? name : name.substr(0, name.find('f') + 1);
}

/// Writes E+dd, or +ddd for an exponent that needs the letter's column.
char* write_exponent(char* out, int exponent) {
    const int size = std::abs(exponent);
    // Both forms take four columns: -5 gives "E-05", and 123 gives "+123".
    if (size < 100) {
        *out++ = 'E';
    }
    *out++ = exponent < 0 ? '-' : '+';
    if (size >= 100) {
        *out++ = static_cast<char>('0' + size / 100);
    }
    *out++ = static_cast<char>('0' + size / 10 % 10);
    *out++ = static_cast<char>('0' + size % 10);
    return out;
}

/// The exponent between `sign` and `end`.
int read_exponent(const char* sign, const char* end) {
    int size = 0;
    for (const char* digit = sign + 1; digit != end; ++digit) {
        size = 10 * size + (*digit - '0');
    }
    return *sign == '-' ? -size : size;
}

std::string without_blanks(std::string_view field) {
    std::string text(field);
    std::erase(text, ' ');
    return text;
}

bool is_sign(char c) { return c == '+' || c == '-'; }

/// `field` as "%f" spells it: no blanks, and E in front of the exponent.
std::string standard_spelling(std::string_view field) {
    std::string text;
    for (const char c : without_blanks(field)) {
        // A sign that neither starts the number nor follows an E begins an exponent: "1.5-3"
        // becomes "1.5E-3". In "1.5D+03" the D has already been turned into E, so no second one is
        // added.
        if (is_sign(c) && !text.empty() && text.back() != 'E') {
            text += 'E';
        }
        text += to_upper(c) == 'D' ? 'E' : to_upper(c);
    }
    return text;
}

}  // namespace

void append_i_field(std::string& line, std::int64_t value, std::size_t width) {
    NumberRoom room;
    append_right_aligned(line, {room.data(), write_integer(room.data(), value)}, width);
}

void append_f_field(std::string& line, double value, std::size_t width, int decimals) {
    if (!std::isfinite(value)) {
        append_right_aligned(line, name_of_non_finite(value, width), width);
        return;
    }
    NumberRoom room;
    char* end = write_fixed(room.data(), value, decimals);
    // Without decimals the point is added here, so that 3 is written as "3.".
    if (decimals == 0) {
        *end++ = '.';
    }
    append_real(line, room.data(), end, width);
}

void append_e_field(std::string& line, double value, std::size_t width, int decimals) {
    if (!std::isfinite(value)) {
        append_right_aligned(line, name_of_non_finite(value, width), width);
        return;
    }
    // d.ddde+xx is written one column after the leading zero, and becomes 0.ddddE+xx in place.
    std::array<char, number_room + 3> room;
    // For 12.34 with four decimals, "1.234e+01" is written from `zero + 1`, so that its point lies
    // at `digits[0]`. Moving the 1 onto the point leaves 1234 in a row behind "0.", which gives
    // "0.1234E+02". With one decimal the text has no point, and its single digit is written
    // straight to `digits`.
    char* const zero = room.data() + 1;
    char* const digits = zero + 2;
    char* const first = decimals > 1 ? zero + 1 : digits;
    const char* const end = write_scientific(first, std::fabs(value), decimals - 1);
    // The exponent is taken from the rounded text, so a carry is included: 9.96 with two decimals
    // is spelled "1.0e+01" and ends as "0.10E+02". The 1 is added because the point moves one
    // place to the left; zero keeps the exponent 0.
    const int exponent = value == 0 ? 0 : read_exponent(digits + decimals + 1, end) + 1;
    // The digit must be copied before `zero[1]` receives the point, as `first` may be that same
    // place.
    digits[0] = *first;
    room[0] = '-';
    zero[0] = '0';
    zero[1] = '.';
    // `signbit` also finds the sign of a negative zero, which a comparison with 0 would miss.
    append_real(line, std::signbit(value) ? room.data() : zero,
                write_exponent(digits + decimals, exponent), width);
}

std::string i_field(std::int64_t value, std::size_t width) {
    std::string field;
    append_i_field(field, value, width);
    return field;
}

std::string f_field(double value, std::size_t width, int decimals) {
    std::string field;
    append_f_field(field, value, width, decimals);
    return field;
}

std::string a_field(std::string_view text, std::size_t width) {
    return right_aligned(text.substr(0, width), width);
}

std::optional<std::int32_t> read_i_field(std::string_view field) {
    if (const std::optional<std::int32_t> plain = parse_number<std::int32_t>(field)) {
        return plain;
    }
    const std::string text = without_blanks(field);
    // Only spaces are taken out, so "1 2" is read as 12, and a field of spaces alone gives 0.
    return text.empty() ? 0 : parse_number<std::int32_t>(text);
}

template <typename Real>
std::optional<Real> read_f_field(std::string_view field) {
    std::optional<Real> value = parse_number<Real>(field);
    if (!value) {
        const std::string text = standard_spelling(field);
        value = text.empty() ? Real{0} : parse_number<Real>(text);
    }
    // An infinity or a NaN is refused here even if it was parsed as a number.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The template's body is visible only in this source, so a further type needs its own line here to
// link.
template std::optional<float> read_f_field<float>(std::string_view);
template std::optional<double> read_f_field<double>(std::string_view);

std::string read_a_field(std::string_view line, std::size_t width) {
    std::string field(line.substr(0, width));
    field.resize(width, ' ');
    return field;
}

}  // namespace mvx::platform
