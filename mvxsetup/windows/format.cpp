#include "mvxsetup/windows/format.h"

#include <algorithm>

namespace mvx::mvxsetup {
namespace {

/// What may stand between a '%' and its letter: flags, width, precision and size. It is ignored.
constexpr std::string_view modifiers = "-+#0123456789.*$hlLzjt";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

void cut_to_limit(std::string& text) {
    std::size_t length = std::min(text.size(), max_report_length);
    while (length > 0 && continues_character(text[length])) {
        --length;
    }
    text.resize(length);
}

}  // namespace

std::string format_report(std::string_view format, const Arguments& arguments) {
    std::string text;
    auto argument = arguments.begin();
    while (!format.empty()) {
        const std::size_t letter = format.find_first_not_of(modifiers, 1);
        std::size_t taken = 1;
        if (format.starts_with("%%")) {
            text += '%';
            taken = 2;
        } else if (format.front() == '%' && letter != std::string_view::npos &&
                   is_letter(format[letter]) && argument != arguments.end()) {
            text += *argument++;
            taken = letter + 1;
        } else {
            text += format.front();
        }
        format.remove_prefix(taken);
    }
    cut_to_limit(text);
    return text;
}

}  // namespace mvx::mvxsetup
