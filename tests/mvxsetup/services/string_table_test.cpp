#include <gtest/gtest.h>

#include "mvxsetup/services/string_table.h"
#include "tests/support/reports.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

TEST(StringTable, FallsBackToTheKey) {
    const test::Installation home;
    home.write("txt/words.ang", "[GENERIC]\nBTN_YES = Yes\nBTN_OK =\n");
    StringTable table;
    EXPECT_EQ(table.load("words.xyz"), FileStatus::bad_name);
    EXPECT_TRUE(table.missed_a_file());
    EXPECT_EQ(table.lookup("GENERIC", "BTN_YES", Fallback::none), "BTN_YES");

    ASSERT_EQ(table.load("words.ang"), FileStatus::ok);
    EXPECT_EQ(table.text("GENERIC", "BTN_YES"), "Yes");
    EXPECT_EQ(table.text("GENERIC", "BTN_OK"), "BTN_OK");
    EXPECT_EQ(table.text("OTHER", "BTN_YES"), "BTN_YES");
    EXPECT_EQ(table.lookup("GENERIC", "BTN_OK", Fallback::none), "");
    EXPECT_FALSE(table.lookup("GENERIC", "BTN_NO", Fallback::none));

    home.remove("txt/words.ang");
    EXPECT_EQ(table.load("words.ang"), FileStatus::ok);
}

TEST(StringTable, NeverTakesABrokenFileForLoaded) {
    const test::Installation home;
    const test::CapturedReports reports;
    home.write("txt/words.ang", "/endif\n");
    StringTable table("words.ang");
    EXPECT_EQ(table.load("words.ang"), FileStatus::failed);
    EXPECT_FALSE(table.is_loaded());
}

}  // namespace
}  // namespace mvx::mvxsetup
