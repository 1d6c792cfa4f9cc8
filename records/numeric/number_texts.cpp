/*
 * Checks, formats and parses numbers held in texts of fixed width. isnumr only judges the form of
 * a text and yields no value, while hexint converts without judging. realst is fmtrel on a blank
 * text, moved to the left afterwards. No function keeps state between calls.
 */
#include "records/numeric/number_texts.h"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units/fields.h"
#include "records/numeric/texts.h"

namespace mvx::records {
namespace {

bool is_exponent_letter(char c) { return c == 'D' || c == 'E'; }

}  // namespace

bool isdigt(char c) { return platform::is_digit(c); }

bool isnumr(std::string_view text, NumberForm form) {
    constexpr std::size_t width = 80;
    // The cut comes before the left shift, so leading blanks use up part of the 80 characters.
    // Upper case lets the scan accept "d" and "e" as well.
    std::string number(text.substr(0, width));
    ladjst(number);
    upcase(number);

    bool point_allowed = form == NumberForm::real;
    bool exponent_allowed = form == NumberForm::real;
    bool sign_allowed = true;
    bool in_exponent = false;
    bool has_digit = false;
    // A sign may stand first or right after the exponent letter, and a point only before that
    // letter. "-1.5E+3" passes as a real; "1-2" and "1 2" fail. Exponent digits do not set
    // has_digit, so "E5" and a blank text fail, while "1E" passes.
    for (const char c : trimmed(number)) {
        if (isdigt(c)) {
            has_digit = has_digit || !in_exponent;
        } else if (c == '.' && point_allowed) {
            point_allowed = false;
        } else if (is_exponent_letter(c) && exponent_allowed) {
            point_allowed = exponent_allowed = false;
            in_exponent = true;
        } else if (!sign_allowed || (c != '+' && c != '-')) {
            return false;
        }
        sign_allowed = is_exponent_letter(c);
    }
    return has_digit;
}

char ndigch(int value) {
    constexpr std::size_t width = 9;
    // A minus sign counts as a character, so -42 gives '3'.
    return static_cast<char>('0' + platform::trim_left(platform::i_field(value, width)).size());
}

std::string intstr(int value) {
    constexpr std::size_t width = 10;
    // A float keeps 24 significant bits, so 16777217 comes out as 16777216. The result needs 64
    // bits because the largest int rounds up to 2147483648, which no int can hold.
    const auto rounded = static_cast<std::int64_t>(static_cast<float>(value));
    return platform::read_a_field(platform::concat(rounded), width);
}

std::string realst(float value, int decimals) {
    constexpr std::size_t width = 30;
    std::string text(width, ' ');
    fmtrel(value, decimals, text);
    ladjst(text);
    return text;
}

float fmtrel(float value, int decimals, std::span<char> text) {
    const int shown = std::clamp(decimals, 0, platform::max_decimals);
    const auto exact = static_cast<double>(value);
    if (!text.empty()) {
        platform::assign_padded(text, platform::f_field(exact, text.size() - 1, shown));
    }
    // The result is read back from the value's text with the same number of decimals, so 1.26 with
    // one decimal returns about 1.3. It does not depend on the width of the field, and an empty
    // span still gives the rounded value.
    return platform::parse_number<float>(platform::fixed_text(exact, shown)).value_or(value);
}

int hexint(std::string_view text) {
    std::uint32_t value = 0;  // unsigned, so that too long a text wraps round
    for (const char c : trimmed(text)) {
        const char letter = upchar(c);
        // "1F" gives 1, then 16 × 1 + 15 = 31. Eight digits with the top bit set come out
        // negative: "FFFFFFFF" is -1.
        value = 16 * value + (letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : c - '0');
    }
    return static_cast<int>(value);
}

}  // namespace mvx::records
