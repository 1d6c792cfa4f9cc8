#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/stream.h"

namespace mvx::platform {
namespace {

/// There is nowhere left to report a console that fails, so the rest of the text is dropped.
void write_to(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count =
            uninterrupted([&] { return ::write(descriptor, text.data(), text.size()); });
        if (count <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace

void console_write(std::string_view text) { write_to(STDOUT_FILENO, text); }

void console_write_error(std::string_view text) { write_to(STDERR_FILENO, text); }

std::optional<std::string> console_read_line() {
    // Byte by byte, so that the answers meant for the next program of a script stay in the input.
    std::string line;
    char c = 0;
    while (c != '\n' && uninterrupted([&] { return ::read(STDIN_FILENO, &c, 1); }) == 1) {
        line += c;
    }
    if (line.empty()) {
        return std::nullopt;
    }
    return std::string(without_line_end(line));
}

void console_discard_input() {
    if (::isatty(STDIN_FILENO) != 0) {
        ::tcflush(STDIN_FILENO, TCIFLUSH);
    }
}

}  // namespace mvx::platform
