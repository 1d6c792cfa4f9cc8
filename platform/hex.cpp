#include "platform/hex.h"

#include <charconv>

namespace mvx::platform {
namespace {

constexpr int radix = 16;

std::string hex_word(std::uint32_t word, std::string_view digits) {
    std::string text(2 * sizeof word, '0');
    for (auto place = text.rbegin(); word != 0; word /= radix) {
        *place++ = digits[word % radix];
    }
    return text;
}

}  // namespace

std::string lower_hex_word(std::uint32_t word) { return hex_word(word, "0123456789abcdef"); }

std::string upper_hex_word(std::uint32_t word) { return hex_word(word, "0123456789ABCDEF"); }

std::optional<std::uint32_t> take_hex_word(std::string_view& text) {
    std::uint32_t word = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word, radix);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    text.remove_prefix(end - text.data());
    return word;
}

}  // namespace mvx::platform
