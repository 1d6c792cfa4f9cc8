/*
 * Loads a small text file and checks how names between dollar signs in a message are replaced from
 * its tables. `column_table` turns a section into rows with numbered columns, and the formatter
 * picks the column to use.
 */
#include <gtest/gtest.h>

#include "core/environ.h"
#include "mvxsetup/services/column_table.h"
#include "mvxsetup/services/message_access.h"
#include "platform/console.h"
#include "tests/support/child.h"

namespace mvx::mvxsetup {
namespace {

class Formats : public ::testing::Test {
protected:
    // The text must be loaded before a test starts, since `read` and the formatter both take it
    // from the shared text store.
    void SetUp() override {
        home.write("txt/words",
                   "[formats]\nunit mm in\nangle\tdeg\n[more]\nunit m ft\nspeed rpm\n"
                   "[messages]\nLength ($unit$)\n");
        ASSERT_EQ(core::load_text_file("words", "?TXT"), core::Status::ok);
    }

    static std::optional<ColumnTable> read(std::optional<ColumnTable> table,
                                           std::string_view section, int columns) {
        return column_table(std::move(table), core::text_store().get(), section, columns);
    }

    test::Installation home;
};

TEST_F(Formats, ReplaceTheFieldsOfAText) {
    // `unit` stands in both sections and keeps its first row, hence "in" and not "ft". `speed` has
    // one value, which also serves for column 1.
    const ColumnTable table = read(read(std::nullopt, "formats", 2), "more", 1).value();
    for (const auto& [text, result] : {std::pair{"$unit$/$speed$", "in/rpm"},
                                       {"$$5", "$5"},
                                       {"$012angle$.", "deg."},
                                       {"$0123angle$ $mass$", "? ?"},
                                       {"in $unit", "in in"},
                                       {"5$", "5$"}}) {
        // Three digits before a name are skipped, but four make it unknown and give "?". A field
        // without its closing sign is still replaced, while a lone sign at the end stays.
        EXPECT_EQ(substitute_fields(text, table, 1), result);
    }
    EXPECT_FALSE(column_lookup(table, "unit", 2));
    EXPECT_FALSE(column_lookup(table, "unit", -1));
    EXPECT_FALSE(read(table, "more", 3));
    EXPECT_FALSE(read(std::nullopt, "missing", 2));
}

TEST_F(Formats, FollowTheCurrentColumn) {
    const test::Outcome outcome = test::run_in_child([] {
        Formatter formatter;
        const int messages = text_section_index("messages");
        platform::console_write(format_message(formatter, messages, 0));
        // Column 2 is refused, yet `format_column` then reports 2. The last call selects column 1,
        // which turns "mm" into "in".
        const bool checked = set_format_column(formatter, 2) == core::Status::failed &&
                             format_column(formatter) == 2 &&
                             set_format_column(formatter, 1) == core::Status::ok;
        // The section has one message, so index 1 gives the fallback text.
        platform::console_write(format_message(formatter, messages, 0) +
                                format_message(formatter, messages, 1));
        return checked ? 0 : 1;
    });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Length (mm)Length (in)message not found\n");
}

}  // namespace
}  // namespace mvx::mvxsetup
