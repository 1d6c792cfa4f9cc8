/// Numbers in blank-padded texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mvx::records {

enum class NumberForm { integer, real };

[[nodiscard]] bool isdigt(char c);

/// True when the first 80 characters look like a number. A real may have a point, and an exponent
/// after D or E.
[[nodiscard]] bool isnumr(std::string_view text, NumberForm form);

/// The length of `value` in decimal, as a digit from '1' to '9'.
[[nodiscard]] char ndigch(int value);

/// `value`, rounded to single precision, at the left of 10 characters.
[[nodiscard]] std::string intstr(int value);

/// `value` at the left of 30 characters.
[[nodiscard]] std::string realst(float value, int decimals);

/// Right-aligns `value`, always with its point, in all but the last character of `text`, which
/// becomes a blank; asterisks when it does not fit. Returns the value as rounded to `decimals`.
float fmtrel(float value, int decimals, std::span<char> text);

/// The value of a hexadecimal text, which is not checked.
[[nodiscard]] int hexint(std::string_view text);

}  // namespace mvx::records
