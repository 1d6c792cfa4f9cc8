/// Console text, and the failures that end a run. All of it goes to standard output.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::stl2mvx {

/// Prints texts and integers, joined.
template <typename... Pieces>
void print(const Pieces&... pieces) {
    platform::console_write(platform::concat(pieces...));
}

/// Prints why the run cannot go on, and ends it with status 1. On the way out the subfiles and the
/// unfinished output are removed.
template <typename... Pieces>
[[noreturn]] void fail(const Pieces&... reason) {
    print("*** ", reason..., '\n');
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
