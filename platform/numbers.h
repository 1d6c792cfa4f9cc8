/// Numbers to and from text: exact, fast, and the same in every locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// Writes `value` as "%*.*f" does. `width` is within `number_room`.
char* write_fixed_field(char* out, double value, int width, int decimals);

/// What `write_fixed` writes.
[[nodiscard]] std::string fixed_text(double value, int decimals);

}  // namespace mvx::platform
