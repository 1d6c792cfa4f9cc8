/// Console prompts. Each shows its question and its default, and reads one line.
///
/// An empty answer, or the end of the input, gives the default. A number is taken from the start of
/// the answer, and the question is put again when there is none.
#pragma once

#include <string>
#include <string_view>

namespace mvx::stl2mvx {

[[nodiscard]] int ask_int(std::string_view question, int preset);
[[nodiscard]] float ask_float(std::string_view question, float preset, int decimals);
[[nodiscard]] double ask_double(std::string_view question, double preset, int decimals);
[[nodiscard]] char ask_char(std::string_view question, char preset);
[[nodiscard]] std::string ask_string(std::string_view question, std::string_view preset);

}  // namespace mvx::stl2mvx
