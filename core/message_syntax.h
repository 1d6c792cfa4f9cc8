/// The lines of a message file, for whatever reads or writes one; docs/settings.md shows the
/// syntax.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mvx::core {

/// A longer line is read as several.
inline constexpr std::size_t max_message_line = 254;

/// The first line of `text` with its line end, or the first piece of one that is too long.
[[nodiscard]] std::string_view first_line(std::string_view text);

struct MessageLine {
    enum class Kind { empty, section, message, if_keyword, else_keyword, endif_keyword, unknown };

    Kind kind = Kind::empty;
    std::string text;     ///< what stands before the comment, with "##" made single
    std::string comment;  ///< from its '#' on

    /// The name of a section, or the condition of an "/if".
    [[nodiscard]] std::string_view argument() const;
};

/// Takes apart what `first_line` gave. A zero byte ends the line.
[[nodiscard]] MessageLine parse_line(std::string_view line);

/// `value` with its '+' doubled, so that none refers to the value before.
[[nodiscard]] std::string plain_value(std::string_view value);
/// `text` with its '#' doubled, so that none starts a comment.
[[nodiscard]] std::string plain_line(std::string_view text);
/// True when `line`, which has no line end yet, will be read back in one piece.
[[nodiscard]] bool is_one_line(std::string_view line);

}  // namespace mvx::core
