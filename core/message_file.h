/// Message files: loading them into a store, and writing a store back.
///
/// A file holds `[section]` lines, messages, `#` comments and `/if`, `/else`, `/endif` blocks on
/// variables; docs/settings.md shows the syntax.
#pragma once

#include <string_view>

#include "core/messages.h"

namespace mvx::core {

/// Loads the file at `path`. A null store is created, and keeps duplicate sections and keys; into
/// an existing one the file is merged by key, and may hold only parameters.
///
/// A missing file leaves the store as it is, with `Status::not_found`. A file that is there and
/// cannot be read, or whose syntax is wrong, is a fatal report.
Status load_messages(MessageStorePtr& store, std::string_view path);

/// The fatal report of the loader.
void load_error(std::string_view path, int line, std::string_view text);

/// Rewrites the file at `path` with the messages that came from it, and with those that the
/// program set while the parameter mode was on. Comments and conditions are not kept.
///
/// The file is replaced in one step, through a temporary file of its own in its directory:
/// messages.tmp, or another name while that is taken. Not being able to create it is a fatal
/// report. The result is `Status::failed`, and the file untouched, for a null store, a failed
/// write, or a text that would not load back as the same single line.
[[nodiscard]] Status store_messages(MessageStore* store, std::string_view path);

/// The same with every section and the current version of every message, deleted ones included.
[[nodiscard]] Status store_all_messages(MessageStore* store, std::string_view path);

}  // namespace mvx::core
