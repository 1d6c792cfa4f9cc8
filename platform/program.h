/// The life of this process: how a program starts, and how it ends from any depth.
#pragma once

#include <functional>

namespace mvx::platform {

inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;
/// The status of a fatal report of the core library. A shell shows it as 255.
inline constexpr int exit_fatal = -1;

/// Thrown by `exit_program` and caught by `run_program`. It is no `std::exception`, so that nothing
/// on the way takes it for an error to handle.
struct ProgramExit {
    int status;
};

/// Ends the program with `status`, unwinding the stack.
[[noreturn]] void exit_program(int status);

/// Has `handler` run once when the program ends, the last one registered first. A handler that
/// fails says why and calls `exit_program`; the others still run.
void at_exit(void (*handler)());

/// Runs the body of a program, then the exit handlers, and returns the status for `main`: that of
/// the first failure, else 0. An exception that escapes the body is printed and is a failure.
[[nodiscard]] int run_program(const std::function<int()>& body);

[[nodiscard]] int process_id();

}  // namespace mvx::platform
