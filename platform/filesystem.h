/// Files and directories by name. An error code is false on success.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mvx::platform {

struct FileInfo {
    bool is_directory = false;
    bool is_regular = false;   ///< no directory, device or pipe
    bool is_writable = false;  ///< the owner's write permission is set
    std::int64_t size = 0;
    std::time_t modified = 0;  ///< in whole seconds
};

/// Nothing when `path` names nothing. Links are followed.
[[nodiscard]] std::optional<FileInfo> file_info(std::string_view path);
[[nodiscard]] bool exists(std::string_view path);
[[nodiscard]] bool is_directory(std::string_view path);

/// True when both paths lead to one file, by whatever spelling or link, or would once it is made.
[[nodiscard]] bool same_file(std::string_view a, std::string_view b);

/// The names in a directory, "." and ".." among them, sorted. Empty when it cannot be read.
[[nodiscard]] std::vector<std::string> list_directory(std::string_view path);

[[nodiscard]] std::error_code create_directory(std::string_view path);
[[nodiscard]] std::error_code remove_directory(std::string_view path);
[[nodiscard]] std::error_code remove_file(std::string_view path);
/// Removes the file as `remove_file` does: true when `path` named a file and it is gone.
[[nodiscard]] inline bool try_remove_file(std::string_view path) { return !remove_file(path); }

/// Renames in one step, replacing `to` when it exists.
[[nodiscard]] std::error_code rename_file(std::string_view from, std::string_view to);
[[nodiscard]] std::error_code set_writable(std::string_view path, bool writable);

/// The current directory as the suite names it, drive included; "" when it is gone.
[[nodiscard]] std::string current_directory();
[[nodiscard]] std::error_code change_directory(std::string_view path);

}  // namespace mvx::platform
