/// The status codes of the core library.
#pragma once

namespace mvx::core {

/// Every result is looked at, or dropped by a `static_cast<void>` that gives its reason.
enum class [[nodiscard]] Status : int;

enum class Status : int {
    ok = 0,
    failed = -1,
    no_such_key = -2,     ///< the key to delete is not there
    end_of_list = -12,    ///< no directory listing, or its end
    not_found = -21,      ///< no such file
    syntax_error = -31,   ///< a reference without its closing character
    too_long = -32,       ///< a text or a result does not fit its buffer
    no_memory = -41,      ///< no memory for the work copies
    name_too_long = -42,  ///< a name or a list too long to be resolved
    undefined = -43,      ///< an undefined name; the text is complete, with its replacement
    missing_file = -44,   ///< a directory list with no file name after it
};

/// The number that messages show for `status`.
[[nodiscard]] constexpr int code(Status status) { return static_cast<int>(status); }

}  // namespace mvx::core
