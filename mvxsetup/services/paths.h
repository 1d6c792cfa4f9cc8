/// Taking paths and directory lists apart. Either separator is accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mvxsetup/services/file_status.h"

namespace mvx::mvxsetup {

struct SplitPath {
    std::string path;
    std::string drive;      ///< up to and including the first ':'; at most 2 characters
    std::string directory;  ///< up to and including the last separator; at most 511
    std::string name;       ///< at most 63
    std::string extension;  ///< from the last '.'; at most 31
};

/// Fills the parts from the path. The status names the first part that is too long.
[[nodiscard]] FileStatus split_path(SplitPath& parts);
/// Fills the path from the parts.
FileStatus join_path(SplitPath& parts);

enum class PathPart : int {
    drive = 0,
    drive_and_directory = 1,
    directory = 2,
    name_and_extension = 3,
    name = 4,
    extension = 5,
};

/// "" for a path that is too long or does not split.
[[nodiscard]] std::string path_part(std::string_view path, PathPart part);

/// The path with '~' for the first character of its name: the name of a backup copy.
[[nodiscard]] std::string tilde_name(std::string_view path);

/// `path` ending with '\', which takes the place of a last '/'. An empty path stays empty.
[[nodiscard]] std::string with_separator(std::string_view path);
/// `path` without its trailing separator, unless it is a root.
[[nodiscard]] std::string_view without_separator(std::string_view path);

/// The one form in which the program shows a path: '\' for each separator, and no drive, since
/// the one drive is the root. "c:/data" gives "\data".
[[nodiscard]] std::string shown_path(std::string_view path);

/// A walk over a directory list, whose elements blanks, commas and semicolons separate.
struct PathList {
    std::string rest;
};

[[nodiscard]] PathList path_list_first(std::string_view list);
/// Nothing at the end.
[[nodiscard]] std::optional<std::string> path_list_next(PathList& walk);

}  // namespace mvx::mvxsetup
