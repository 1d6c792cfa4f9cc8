/// Tables of words, read from a section whose messages are a key and its columns: "unit mm in".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace mvx::mvxsetup {

struct ColumnTable {
    struct Row {
        std::string key;
        std::vector<std::string> texts;  ///< one for each column
    };

    int columns = 0;
    std::vector<Row> rows;
};

/// `table`, or a new one of `columns` columns, with a row added for each message of the section.
/// A missing column repeats the one before it. Nothing when the section is missing, or when
/// `table` has fewer columns than asked for.
[[nodiscard]] std::optional<ColumnTable> column_table(std::optional<ColumnTable> table,
                                                      const core::MessageStore* store,
                                                      std::string_view section, int columns);

/// The text in `column`, counted from 0, of the first row with that key.
[[nodiscard]] std::optional<std::string_view> column_lookup(const ColumnTable& table,
                                                            std::string_view key, int column);

/// `text` with each field "$key$" replaced by that row's text, or by "?", and "$$" by "$". Up to
/// three digits in front of a key are ignored.
[[nodiscard]] std::string substitute_fields(std::string_view text, const ColumnTable& table,
                                            int column);

}  // namespace mvx::mvxsetup
