/// Testing, making, copying and removing files and directories. Names are not expanded, and
/// nothing here shows a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/services/file_status.h"
#include "platform/file.h"

namespace mvx::mvxsetup {

// Directories. A trailing separator is ignored. An empty path gives `failed`, and one of more than
// `max_path` characters `bad_name`.

/// `ok` for an existing directory, else `failed`.
[[nodiscard]] FileStatus directory_test(std::string_view path);
/// Creates one directory, not its parents; `not_created` when it cannot.
[[nodiscard]] FileStatus make_directory_checked(std::string_view path);
/// Finds out whether the directory can be created, and leaves nothing behind.
[[nodiscard]] FileStatus test_create_directory(std::string_view path);
/// Deletes the files that match "*.*" in the directory (by default the current one), then removes
/// the directory itself.
FileStatus remove_directory(std::optional<std::string_view> path);

struct EntriesResult {
    FileStatus status;  ///< of `directory_test`
    bool has_entries;
};
/// Whether the directory (by default the current one) holds anything but "." and "..".
[[nodiscard]] EntriesResult directory_has_entries(std::optional<std::string_view> path);

FileStatus change_directory(std::string_view path);
/// The current directory, ending with '\'.
[[nodiscard]] std::string current_directory_slash();

// Files by name.

/// `ok` for an existing file that is no directory, else `failed`.
[[nodiscard]] FileStatus file_test(std::string_view path);
/// Deletes a file, or every file that matches a name with '?' or '*'. Always `ok`.
FileStatus delete_files(std::string_view name);

/// The bit of a file mode that lets the owner write.
inline constexpr unsigned owner_may_write = 0x80;
/// Makes the file writable when `mode` has `owner_may_write`, else read-only.
[[nodiscard]] FileStatus set_file_writable(std::string_view name, unsigned mode);

/// A copy that fails leaves the target as it was. A copy onto the source itself is `bad_target`.
[[nodiscard]] FileStatus copy_file(std::string_view source, std::string_view target);
/// Renames; between two devices it copies, and deletes the source once the copy is on the disk.
[[nodiscard]] FileStatus move_or_copy(std::string_view source, std::string_view target);

// Open files. Each routine accepts a null stream, and fails.

[[nodiscard]] std::optional<platform::File> open_stream(std::string_view name,
                                                        platform::OpenMode mode);

inline constexpr std::int64_t end_of_file = -1;
/// Copies the bytes `from` to `to` inclusive, or as many of them as the input holds.
[[nodiscard]] FileStatus copy_range(platform::File* input, platform::File* output,
                                    std::int64_t from, std::int64_t to);

[[nodiscard]] FileStatus write_text(platform::File* stream, std::optional<std::string_view> text);
[[nodiscard]] FileStatus write_newline(platform::File* stream);

}  // namespace mvx::mvxsetup
