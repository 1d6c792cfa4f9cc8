/*
 * Sends text to the console and remembers whether it left a line open, so that `fail` can start a
 * new one.
 */
#include "stl2mvx/messages.h"

#include "platform/console.h"

namespace mvx::stl2mvx {
namespace {

bool line_is_unfinished = false;

}  // namespace

void print_text(std::string_view text) {
    // Empty text leaves the state as it was, and has no last character to look at.
    if (!text.empty()) {
        line_is_unfinished = text.back() != '\n' && text.back() != '\r';
    }
    platform::console_write(text);
}

bool is_inside_line() { return line_is_unfinished; }

}  // namespace mvx::stl2mvx
