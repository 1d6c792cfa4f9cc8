/// The names of a tool's files. A tool number is main + 10000 × sub, and reads "12" or "12.3".
#pragma once

#include <string>
#include <string_view>

namespace mvx::records {

/// "" for tool 0.
[[nodiscard]] std::string tool_number_text(int tool);

/// Such as "outil12.3.inf".
[[nodiscard]] std::string tool_file_name(int tool, std::string_view suffix = {});

/// The expanded path of that file: in $MVXZONE, or for tool 0 in $TMP.
[[nodiscard]] std::string tool_file_path(int tool, std::string_view suffix = {});

/// The same path for the numeric programs, resolved into at most 200 characters.
[[nodiscard]] std::string nomout(int tool, std::string_view suffix);

/// The number after the last "outil" of the path's file part, else at the path's start, else 0.
[[nodiscard]] int tool_number_from_path(std::string_view path);

/// The number with `separator`, of two characters, in front of its sub-tool, and no blanks.
[[nodiscard]] std::string numout(int tool, std::string_view separator);

}  // namespace mvx::records
