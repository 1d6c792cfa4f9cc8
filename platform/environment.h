/// The environment variables of this process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx::platform {

/// An empty variable counts as not set. Taken for a directory, it would name the root.
[[nodiscard]] std::optional<std::string> get_environment(std::string_view name);

/// Sets a variable for this process and its children. An empty value removes the variable.
/// False when the name is not valid or memory is short.
bool set_environment(std::string_view name, std::string_view value);

/// The variable `name` as a directory list of the suite. The host's own PATH, which separates its
/// directories with ':', is handed out with ';'.
[[nodiscard]] std::optional<std::string> get_environment_list(std::string_view name);

}  // namespace mvx::platform
