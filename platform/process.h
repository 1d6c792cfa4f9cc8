/// Other processes: starting, watching and ending them. No shell is involved.
/// An id of 0 or less, which the host would take for a group of processes, is refused everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::platform {

/// The host's shell, which stands for the command interpreter.
inline constexpr std::string_view command_interpreter = "/bin/sh";

struct ProcessOptions {
    bool own_session = false;  ///< out of the reach of this program's terminal and its signals
    bool silent = false;       ///< nothing to read, and all output dropped
};

/// Starts the program that the first word names, which is searched on the PATH when it holds no
/// separator. The other words reach it unchanged. Returns its id.
[[nodiscard]] std::optional<int> start_process(std::vector<std::string> words,
                                               ProcessOptions options);

/// Waits for a child to end, and gives up its id. Returns its exit code, or 128 plus the number of
/// the signal that ended it.
std::optional<int> wait_process(int id);

/// Nothing when there is no such process. A child keeps its id until `wait_process`.
[[nodiscard]] std::optional<bool> is_running(int id);

/// Ends a running process at once.
bool terminate_process(int id);

}  // namespace mvx::platform
