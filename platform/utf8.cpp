#include "platform/utf8.h"

namespace mvx::platform {
namespace {

// The two highest bits of a byte tell its place in a character of several bytes.
constexpr unsigned place_mask = 0xc0;
constexpr unsigned lead = 0xc0;
constexpr unsigned continuation = 0x80;

unsigned place_of(char byte) { return static_cast<unsigned char>(byte) & place_mask; }

}  // namespace

std::string_view first_characters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (place_of(text[at]) != continuation && count-- == 0) {
            return text.substr(0, at);
        }
    }
    return text;
}

std::string_view characters_within(std::string_view text, std::size_t size) {
    while (size > 0 && size < text.size() && place_of(text[size]) == continuation) {
        --size;
    }
    return text.substr(0, size);
}

std::size_t columns_of(std::string_view text) {
    // An accented letter has two bytes for its one column and a Japanese character three for its
    // two, so each is one byte longer than it is wide.
    std::size_t columns = text.size();
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (place_of(text[at - 1]) == lead && place_of(text[at]) == continuation) {
            --columns;
        }
    }
    return columns;
}

}  // namespace mvx::platform
