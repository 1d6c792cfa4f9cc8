/// The console: standard input, output and error, all unbuffered. Lines end with LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx::platform {

void console_write(std::string_view text);
void console_write_error(std::string_view text);

/// The next line of input, of any length, without its LF or CR LF. Nothing at the end of input.
[[nodiscard]] std::optional<std::string> console_read_line();

/// Drops what was typed ahead on a terminal. Input from a pipe or a file is left alone.
void console_discard_input();

}  // namespace mvx::platform
