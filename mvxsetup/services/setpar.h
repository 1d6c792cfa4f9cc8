/// Changing variables, directory lists and parameters, and writing their stores to a file.
/// In a value, '+' stands for the old value and "++" for a '+'. Each routine fails without a store.
#pragma once

#include <string_view>

#include "core/status.h"

namespace mvx::mvxsetup {

/// Sets a variable in the environment store. If the process has the variable too (MVXTMPDIR stands
/// for TMP), it gets the expanded value.
core::Status Wputenv(std::string_view name, std::string_view value);
/// `Wputenv` of a value in which every '+' stands for itself.
core::Status put_plain_variable(std::string_view name, std::string_view value);

/// Sets a directory list in the environment store, and its expansion as the variable <name>PATH.
core::Status Wputpath(std::string_view name, std::string_view value);

core::Status set_section_parameter(std::string_view section, std::string_view name,
                                   std::string_view value);

/// Expand `file_name` and rewrite that file with `core::store_messages`. A file that cannot be
/// written is a failure and an error report, never the end of the program.
[[nodiscard]] core::Status save_environment(std::string_view file_name);
[[nodiscard]] core::Status save_parameters(std::string_view file_name);

}  // namespace mvx::mvxsetup
