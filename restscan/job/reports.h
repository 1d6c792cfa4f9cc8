/// restscan's fatal reports and debug lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"

namespace mvx::restscan {

/// The number that a fatal report shows.
enum class Error : int {
    no_rest = 11,
    table_full = 100,
    bad_job = 101,       ///< a job or frame file is missing, or holds a value that cannot be used
    damaged_file = 102,  ///< a path or section file
};

/// Reports through the error trace, and ends the program with status 1.
[[noreturn]] void fail(Error error, std::string_view message);

/// The same with the message "`problem` : `file`". The file's references are expanded.
[[noreturn]] void fail_on_file(Error error, std::string_view problem, std::string_view file);

/// What the console line of every full table says.
inline constexpr std::string_view call_support = "to many points call your support";

/// Prints the name of a table's counter and its value, then fails with `Error::table_full`.
[[noreturn]] void fail_table_full(std::string_view counter, std::size_t count,
                                  std::string_view message);

/// Prints free-form lines for a job that asks for them.
struct DebugLines {
    bool wanted = false;

    template <typename... Items>
    void print(const Items&... items) const {
        if (wanted) {
            platform::print_line(platform::free_form(items...));
        }
    }
};

}  // namespace mvx::restscan
