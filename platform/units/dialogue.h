/// The console as the numeric programs use it. Texts are printed as they are given: the blank in a
/// line's first column is the caller's.
#pragma once

#include <string>
#include <string_view>

namespace mvx::platform {

void print_line(std::string_view text = {});

/// Prints without ending the line, so that the answer to a question is typed behind it.
void print_text(std::string_view text);

/// The next line that is typed. The end of the input is a run-time error.
[[nodiscard]] std::string read_answer();

/// Has the host's command interpreter clear the screen.
void clear_console();

/// The stop routine: prints "Stop - Program terminated." and ends the program with `status`.
[[noreturn]] void stop_program(int status);

}  // namespace mvx::platform
