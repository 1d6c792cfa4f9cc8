/// The work-zone directory, which holds zone.inf and the tool files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mvx::records {

/// The directory that the program has set, else the value of MVXZONE, else ".". Not expanded.
[[nodiscard]] std::string zone_directory();

/// Keeps the first 129 characters of `directory`, and returns how many it kept.
std::size_t set_zone_directory(std::string_view directory);

/// Drops a directory that was set, and returns the length of the one that applies again.
std::size_t reset_zone_directory();

[[nodiscard]] bool zone_directory_set();

}  // namespace mvx::records
