/*
 * Builds tables of words from message sections and uses them to fill in the fields of a text. Rows
 * are padded to the table's width as they are read, so a lookup can index any column in range
 * without a further test. Substitution goes through the same lookup and turns a failed one into a
 * question mark.
 */
#include "mvxsetup/services/column_table.h"

#include <algorithm>

#include "platform/text.h"

namespace mvx::mvxsetup {
namespace {

constexpr char field_mark = '$';
constexpr std::size_t max_field_digits = 3;

void add_row(ColumnTable& table, std::string_view message) {
    const std::string_view key = platform::take_word(message);
    if (key.empty()) {
        return;
    }
    ColumnTable::Row& row = table.rows.emplace_back(ColumnTable::Row{.key = std::string(key)});
    // Holds the last word seen, which fills the columns that have none: "unit mm" with three
    // columns gives mm three times. A key alone gives empty texts, and surplus words are dropped.
    std::string_view text;
    while (std::ssize(row.texts) < table.columns) {
        if (const std::string_view word = platform::take_word(message); !word.empty()) {
            text = word;
        }
        row.texts.emplace_back(text);
    }
}

// Skips leading digits, but at most three: "12unit" gives "unit", and "0012ab" gives "2ab". A
// field that is all digits and no longer than that gives an empty key.
std::string_view key_of(std::string_view field) {
    return field.substr(
        std::min({field.find_first_not_of("0123456789"), field.size(), max_field_digits}));
}

}  // namespace

std::optional<ColumnTable> column_table(std::optional<ColumnTable> table,
                                        const core::MessageStore* store, std::string_view section,
                                        int columns) {
    const int index = core::section_index(store, section);
    // A wider table is accepted and keeps its own width, to which the new rows are filled as well.
    if (index == core::no_section || (table && table->columns < columns)) {
        return std::nullopt;
    }
    ColumnTable result = std::move(table).value_or(ColumnTable{.columns = columns});
    // Slots are read from 0 up to the first one without a message, so messages after a gap are not
    // reached.
    for (int slot = 0; const auto message = core::message_text(store, index, slot); ++slot) {
        add_row(result, *message);
    }
    return result;
}

std::optional<std::string_view> column_lookup(const ColumnTable& table, std::string_view key,
                                              int column) {
    // When a key occurs twice the earlier row wins, so a section added later cannot override it.
    const auto row = std::ranges::find(table.rows, key, &ColumnTable::Row::key);
    if (column < 0 || column >= table.columns || row == table.rows.end()) {
        return std::nullopt;
    }
    return row->texts[column];
}

std::string substitute_fields(std::string_view text, const ColumnTable& table, int column) {
    std::string result;
    while (!text.empty()) {
        // A mark that is the last character opens no field and is copied as it stands.
        if (!text.starts_with(field_mark) || text.size() == 1) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(1);
        const std::string_view field = platform::take_until(text, field_mark);
        result += field.empty() ? "$" : column_lookup(table, key_of(field), column).value_or("?");
    }
    return result;
}

}  // namespace mvx::mvxsetup
