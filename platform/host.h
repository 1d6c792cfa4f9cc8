/// What the units of this folder share about the host's calls. Not for use outside it.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace mvx::platform {

/// A shell shows a process that a signal ended as this status plus the signal's number.
inline constexpr int signal_status_base = 128;

[[nodiscard]] inline std::error_code last_error() { return {errno, std::generic_category()}; }

/// The outcome of a call that returns 0 or sets errno.
[[nodiscard]] inline std::error_code outcome_of(int result) {
    return result == 0 ? std::error_code{} : last_error();
}

/// Repeats a call that a signal interrupted.
template <typename Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// The sorted entries of a directory, by its host path.
[[nodiscard]] std::vector<std::string> host_listing(const std::string& directory);

/// The absolute host path, free of links, that a file has or would get when created.
[[nodiscard]] std::string resolved_host_path(const std::string& path);

}  // namespace mvx::platform
