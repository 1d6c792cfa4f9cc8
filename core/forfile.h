/// Resolution of file names such as $VAR/?LIST/file: references are expanded, and the file is
/// looked for in each directory of the list in turn.
///
/// A file that is not there gives `Status::not_found` and the name under which it would be created:
/// in the list's first directory. The `_fixed` forms ignore trailing blanks in their inputs and pad
/// their outputs with blanks.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/expand.h"
#include "core/status.h"

namespace mvx::core {

/// Resolves `name`, of at most 381 characters, in place, as if in a buffer of `size` characters.
[[nodiscard]] Status resolve_file(std::string& name, std::size_t size);

/// Resolves `name`, of at most 383 characters. A result that does not fit is never cut: the output
/// is then blank.
Status resolve_file_fixed(std::string_view name, std::span<char> output);

/// `resolve_file_fixed` into an output of `width` characters.
[[nodiscard]] PathResult resolved_file(std::string_view name, std::size_t width);

/// Looks along `list` for the file named in `file`, which receives the result.
[[nodiscard]] Status search_file(std::string_view list, std::span<char> file);

/// Expands `name`, of at most 127 characters, and tests it.
[[nodiscard]] Status file_exists_fixed(std::string_view name);

/// Stands for a `DirList`.
enum class DirListHandle : int { none = 0 };

/// Expands `name`, to at most 127 characters, and lists what matches it.
[[nodiscard]] Status dirlist_open_fixed(DirListHandle& handle, std::string_view name);
[[nodiscard]] Status dirlist_count_fixed(DirListHandle handle, int& count);
/// After the last name this closes the list and gives `Status::end_of_list`.
[[nodiscard]] Status dirlist_next_fixed(DirListHandle& handle, std::span<char> name);
Status dirlist_close_fixed(DirListHandle& handle);

}  // namespace mvx::core
