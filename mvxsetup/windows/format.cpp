#include "mvxsetup/windows/format.h"

#include "platform/utf8.h"

namespace mvx::mvxsetup {
namespace {

/// What may stand between a '%' and its letter: flags, width, precision and size. It is ignored.
constexpr std::string_view modifiers = "-+#0123456789.*$hlLzjt";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
    return std::string(platform::characters_within(text, max_report_length));
}

}  // namespace mvx::mvxsetup
