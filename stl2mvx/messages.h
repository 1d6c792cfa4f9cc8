/// Console text, and the failures that end a run. All of it goes to standard output.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/program.h"
#include "platform/text.h"

namespace mvx::stl2mvx {

/// Writes `text` to the console, noting whether it leaves its line unfinished, as a row of progress
/// stars does. A carriage return, which ends a count of progress, leaves the line as new.
void print_text(std::string_view text);

/// Whether the console's last line is unfinished.
[[nodiscard]] bool is_inside_line();

/// Prints texts and integers, joined.
template <typename... Pieces>
void print(const Pieces&... pieces) {
    print_text(platform::concat(pieces...));
}

/// Prints why the run cannot go on, on a line of its own, and ends it with status 1. On the way out
/// the subfiles and the unfinished output are removed.
template <typename... Pieces>
[[noreturn]] void fail(const Pieces&... reason) {
    print(is_inside_line() ? "\n*** " : "*** ", reason..., '\n');
    platform::exit_program(platform::exit_failure);
}

// The reasons that any file can give.

[[nodiscard]] inline std::string cannot_open(std::string_view name) {
    return platform::concat("Cannot open file ", name);
}
[[nodiscard]] inline std::string cannot_read(std::string_view name) {
    return platform::concat("Cannot read file ", name);
}

/// Ends the run when a write to the file `name` has failed.
inline void check_write(std::error_code error, std::string_view name) {
    if (error) {
        fail("Cannot write file ", name, " : ", error.message());
    }
}

}  // namespace mvx::stl2mvx
