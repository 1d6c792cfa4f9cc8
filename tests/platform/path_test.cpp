/*
 * Checks the translation between the suite's paths, with backslashes and a drive, and those of the
 * host, as well as the comparison of files and the form of directory lists. Lookups that depend on
 * existing names run in a scratch directory made for the test.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/path.h"
#include "tests/support/scratch.h"

namespace mvx::platform {
namespace {

TEST(HostPath, TakesEitherSeparatorAndTheOneDrive) {
    EXPECT_EQ(host_path("c:\\"), "/");
    EXPECT_EQ(host_path("C:\\no such\\\\dir/file"), "/no such/dir/file");
    EXPECT_EQ(host_path("no such\\dir\\"), "no such/dir/");
    // The length is given so that the string holds the zero byte; a path with one inside yields an
    // empty result, not the part before it.
    EXPECT_EQ(host_path(std::string("/tmp\0x", 6)), "");
    EXPECT_EQ(suite_path("/usr/bin"), "c:\\usr\\bin");
}

TEST(HostPath, PrefersTheSpellingThenIgnoresCase) {
    const test::ScratchDirectory scratch;
    scratch.write("Data/PART.stl", "");
    scratch.write("Data/part.stl", "");

    EXPECT_EQ(host_path(scratch.normalised("data/part.stl")), scratch.path("Data/part.stl"));
    // No file has this exact spelling, so case is ignored and the capital PART.stl is taken. In
    // the line above the exact name wins, although its directory was matched without case.
    EXPECT_EQ(host_path(scratch.normalised("DATA/Part.STL")), scratch.path("Data/PART.stl"));
    // For a missing file the directory is still corrected, and the last name stays as given.
    EXPECT_EQ(host_path(scratch.normalised("data/New.mvx")), scratch.path("Data/New.mvx"));
    EXPECT_THAT(list_directory(scratch.path("data")),
                testing::ElementsAre(".", "..", "PART.stl", "part.stl"));
}

TEST(SameFile, SeesThroughSpellingsAndLinksAlsoBeforeTheFileExists) {
    const test::ScratchDirectory scratch;
    scratch.write("dir/a", "");
    scratch.write("dir/b", "");
    std::filesystem::create_hard_link(scratch.path("dir/a"), scratch.path("hard"));
    // The link's target does not exist yet, but the link and the target must count as one file
    // even so.
    std::filesystem::create_symlink("dir/new", scratch.path("dangling"));

    EXPECT_TRUE(same_file(scratch.path("dir/a"), scratch.path("hard")));
    EXPECT_TRUE(same_file(scratch.path("dir/a"), "c:" + scratch.normalised("DIR/../dir/A")));
    EXPECT_TRUE(same_file(scratch.path("dir/new"), scratch.path("dir/./NEW")));
    EXPECT_TRUE(same_file(scratch.path("dir/new"), scratch.path("dangling")));
    EXPECT_FALSE(same_file(scratch.path("dir/a"), scratch.path("dir/b")));
    EXPECT_FALSE(same_file(scratch.path("dir/new"), scratch.path("dir/newer")));
}

TEST(Environment, HandsOutTheHostsPathAsADirectoryList) {
    const test::Installation home;
    // Colons divide the host's list and become semicolons. In a list already in the suite's form,
    // the colons belong to drives and must stay.
    set_environment("PATH", "/bin:/usr/bin");
    set_environment("TXTPATH", "c:\\a;c:\\b");

    EXPECT_EQ(get_environment_list("PATH"), "/bin;/usr/bin");
    EXPECT_EQ(get_environment_list("TXTPATH"), "c:\\a;c:\\b");
}

}  // namespace
}  // namespace mvx::platform
