/// The bridge between the suite's paths and the host's.
///
/// A path of the suite may use `\` or `/`, and may begin with the one drive, `c:`, which is the
/// host's root. Every routine of this folder takes such a path and converts it at the system call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mvx::platform {

inline constexpr char separator = '\\';
inline constexpr std::string_view separators = "/\\";
inline constexpr std::string_view fixed_drive = "c:";

/// Room for any path that the host accepts.
inline constexpr std::size_t max_host_path = 4096;

[[nodiscard]] constexpr bool is_separator(char c) { return c == '/' || c == '\\'; }

/// The host's name for `path`. Each component is looked up as spelled, then ignoring case; one
/// that matches nothing stays as spelled. A path that holds a zero byte gives "", which names
/// nothing.
[[nodiscard]] std::string host_path(std::string_view path);

/// The suite's name for a path of the host: "/usr/bin" gives "c:\usr\bin".
[[nodiscard]] std::string suite_path(std::string_view path);

/// `path` up to and including its last separator; "" when it holds none.
[[nodiscard]] std::string_view directory_prefix(std::string_view path);

/// What follows the last separator of `path`; all of it when it holds none.
[[nodiscard]] std::string_view last_component(std::string_view path);

}  // namespace mvx::platform
