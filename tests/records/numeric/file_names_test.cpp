#include <gtest/gtest.h>

#include "platform/environment.h"
#include "records/numeric/crenom.h"
#include "records/numeric/wfbdel.h"
#include "tests/support/scratch.h"

namespace mvx::records {
namespace {

TEST(ToolNames, CarryTheToolAndItsSubTool) {
    const test::Installation home;
    EXPECT_EQ(tool_file_name(12, ".inf"), "outil12.inf");
    EXPECT_EQ(tool_file_path(30012, ".lck"), home.normalised("zone/outil12.3.lck"));
    EXPECT_EQ(tool_file_path(0, ".res"), home.normalised("job/outil.res"));
    EXPECT_EQ(nomout(20007, ".mul"), home.normalised("zone/outil7.2.mul"));
    EXPECT_EQ(numout(20007, "- "), "7-2");
    EXPECT_EQ(numout(10000, "- "), "10000");

    EXPECT_EQ(tool_number_from_path("C:\\zone\\outil7.2.inf"), 20007);
    EXPECT_EQ(tool_number_from_path("outil12.inf"), 12);
    EXPECT_EQ(tool_number_from_path("C:\\outil3\\x.inf"), 0);
    EXPECT_EQ(tool_number_from_path("5/x"), 5);
    EXPECT_EQ(tool_number_from_path("outil \t7.inf"), 7);
    EXPECT_EQ(tool_number_from_path("outil\0017.inf"), 0);
    EXPECT_EQ(tool_number_from_path(""), 0);
}

TEST(Wfbdel, DeletesByVariableOrAlongAList) {
    const test::Installation home;
    home.write("job/erreur.tmp", "");
    EXPECT_EQ(wfbdel("$TMP/erreur.tmp  "), Status::ok);
    EXPECT_EQ(wfbdel("$TMP/erreur.tmp"), Status::cannot_open);

    home.write("second/file", "");
    home.write("third/file", "");
    platform::set_environment("MVXLISTPATH", "$MVXHOME/first,$MVXHOME/second,$MVXHOME/third");
    EXPECT_EQ(wfbdel("?MVXLIST/file"), Status::ok);
    EXPECT_FALSE(home.exists("second/file"));
    EXPECT_TRUE(home.exists("third/file"));
}

}  // namespace
}  // namespace mvx::records
