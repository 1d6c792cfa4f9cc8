/// Directory listings by wildcard, the existence test, and the making of directories.
/// Names are taken as they are, without expansion, and may be of any length.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"

namespace mvx::core {

struct DirList {
    std::vector<std::string> names;
    std::size_t position = 0;  ///< the next name to hand out
};
using DirListPtr = std::unique_ptr<DirList>;

enum class LetterCase { ignore, exact };

/// True when `text` holds a '*' or a '?'.
[[nodiscard]] bool has_wildcard(std::string_view text);

/// '*' in the pattern matches any run of characters, '?' any one. An absent pattern or name
/// matches.
[[nodiscard]] bool wildcard_match(std::optional<std::string_view> pattern,
                                  std::optional<std::string_view> name, LetterCase letter_case);

/// The entries, "." and ".." among them, that match the pattern after the last '\' of `name`,
/// ignoring case. They are sorted, and carry the directory in front unless that is ".".
[[nodiscard]] DirListPtr dirlist_open(std::string_view name);
/// -1 for a null list.
[[nodiscard]] int dirlist_count(const DirList* list);
/// Nothing at the end, or for a null list.
[[nodiscard]] std::optional<std::string_view> dirlist_next(DirList* list);
/// Fails for a null list.
Status dirlist_free(DirListPtr& list);

/// True when `name` is a file or a directory, or a pattern that matches one.
[[nodiscard]] bool file_exists(std::string_view name);

/// Puts the current directory into `path` and returns its last component, a view of `path`.
std::optional<std::string_view> current_directory_name(std::string& path);

/// `path` with every run of '/' and '\' turned into one '\'.
[[nodiscard]] std::string normalise_separators(std::string_view path);

/// `directory`, less one trailing separator, then '\' and `file`.
[[nodiscard]] std::string file_in(std::string_view directory, std::string_view file);

// The `_exact` forms take the path as it is; the others normalise it first.

[[nodiscard]] bool is_directory(std::string_view path);
[[nodiscard]] bool is_directory_exact(std::string_view path);

/// Create one directory. They fail when it exists already.
[[nodiscard]] Status make_directory(std::string_view path);
[[nodiscard]] Status make_directory_exact(std::string_view path);

/// Creates every directory of `path` that is missing.
[[nodiscard]] Status make_directory_path(std::string_view path);

}  // namespace mvx::core
