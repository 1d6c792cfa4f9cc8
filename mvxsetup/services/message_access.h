/// The text and parameter stores by section index, and the formatter of messages.
/// A view lasts until the next lookup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/status.h"
#include "mvxsetup/services/column_table.h"

namespace mvx::mvxsetup {

/// `core::no_section` when there is none.
[[nodiscard]] int text_section_index(std::string_view name);
[[nodiscard]] int parameter_section_index(std::string_view name);
/// "" for an index out of range.
[[nodiscard]] std::string_view text_section_name(int section);

[[nodiscard]] std::optional<std::string_view> text_message(int section, int slot);
[[nodiscard]] std::optional<std::string_view> parameter_message(int section, int slot);
[[nodiscard]] std::optional<std::string_view> text_value(int section, std::string_view key);
[[nodiscard]] std::optional<std::string_view> parameter_value(int section, std::string_view key);

/// The "formats" section of the text store, once it is read, and the column of it that applies.
struct Formatter {
    std::optional<ColumnTable> formats;
    int column = 0;
};

/// A message of the text store, with its fields replaced from the current column of the "formats"
/// section. That section is read once, by the first call that finds it.
[[nodiscard]] std::string format_message(Formatter& formatter, int section, int slot);

/// Sets the current column in any case; fails unless the formats are read and have that column.
core::Status set_format_column(Formatter& formatter, int column);
[[nodiscard]] int format_column(const Formatter& formatter);

}  // namespace mvx::mvxsetup
