/*
 * Covers the matching of wildcards, the listing and making of directories, and the resolving of
 * names along a list of directories. The fixture lays out a and b below the working directory with
 * names that overlap or differ in case, and LPATH lists the two, a first. Many names are relative,
 * so the tests depend on that working directory. The calls with a fixed buffer are also checked
 * for lengths and blank padding.
 */
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "core/dirfuns.h"
#include "core/forfile.h"
#include "platform/environment.h"
#include "platform/text.h"
#include "tests/support/child.h"
#include "tests/support/reports.h"

namespace mvx::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Wildcards, MatchRunsAndSingleCharacters) {
    EXPECT_TRUE(wildcard_match("A*.TXT", "abc.txt", LetterCase::ignore));
    EXPECT_FALSE(wildcard_match("A*.TXT", "abc.txt", LetterCase::exact));
    // The first ab leads nowhere, as a b stands where c is needed; the match has to start again
    // from the ab at index 3.
    EXPECT_TRUE(wildcard_match("*ab?c**", "aabab-c", LetterCase::exact));
    EXPECT_FALSE(wildcard_match("a?", "a", LetterCase::exact));
    EXPECT_FALSE(wildcard_match("*.*", "plain", LetterCase::exact));
    EXPECT_TRUE(wildcard_match(std::nullopt, "a", LetterCase::exact));
}

class Search : public testing::Test {
protected:
    Search() {
        for (const char* name : {"a/only_a.stl", "a/both", "b/Both", "b/sub/f.txt", "b/z.STL"}) {
            home.write(std::string("work/") + name, "");
        }
        platform::set_environment("LPATH", "a/, b/");
        platform::set_environment("EMPTYPATH", ";");
    }

    test::Installation home;
    test::CapturedReports reports;
};

TEST_F(Search, ListingsAreSortedAndKeepTheirCase) {
    EXPECT_THAT(dirlist_open(" b\\*")->names,
                ElementsAre("b\\.", "b\\..", "b\\Both", "b\\sub", "b\\z.STL"));
    EXPECT_THAT(dirlist_open("?")->names, ElementsAre(".", "a", "b"));
    EXPECT_THAT(dirlist_open("c:\\tm?")->names, ElementsAre("c:\\tmp"));
    EXPECT_THAT(dirlist_open("b/sub")->names, IsEmpty());

    for (const char* name : {"B\\*.stl", "b/SUB", "a\\both"}) {
        EXPECT_TRUE(file_exists(name)) << name;
    }
    for (const char* name : {"", "a\\*.txt", "a\\", "nowhere\\both"}) {
        EXPECT_FALSE(file_exists(name)) << name;
    }
}

TEST_F(Search, DirectoriesAreMadeWithTheirParents) {
    const std::string deep = "a/1//2/" + std::string(200, 'd');
    EXPECT_EQ(make_directory_path(deep), Status::ok);
    EXPECT_TRUE(is_directory(deep));
    // Repeating the whole path is no error, but the plain call below refuses a directory that
    // exists.
    EXPECT_EQ(make_directory_path(deep), Status::ok);
    EXPECT_EQ(make_directory(deep), Status::failed);
    EXPECT_EQ(make_directory_path("a/both/x"), Status::failed);
}

TEST_F(Search, DeniedAccessIsNoSuccess) {
    constexpr uid_t nobody = 65534;
    namespace fs = std::filesystem;
    fs::permissions("b/sub", fs::perms::owner_write, fs::perm_options::remove);
    const test::Outcome outcome = test::run_in_child([] {
        // Root is not held back by permissions, so the child gives up its rights first; if it
        // cannot, the 0 makes the test fail instead of passing for the wrong reason.
        return ::getuid() == 0 && ::setuid(nobody) != 0 ? 0 : code(make_directory("b/sub/new"));
    });
    // Makes the directory writable again, so that its contents can be removed after the test.
    fs::permissions("b/sub", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(outcome.status, 255);
}

TEST_F(Search, NamesResolveAlongTheirList) {
    const struct {
        std::string name;
        Status status;
        std::string path;
    } cases[] = {
        {"?L/both  ", Status::ok, "a\\both"},
        {"?L/sub/f.txt", Status::ok, "b\\sub\\f.txt"},
        {"?L/new.$MVXLANG", Status::not_found, "a\\\\new.ang"},
        {"?EMPTY/new", Status::not_found, "new"},
        {"?NONE/new", Status::undefined, "new"},
        {"a//both", Status::ok, "a\\both"},
        {"$TMP/new", Status::not_found, home.normalised("job/new")},
        {"$UNDEF/x", Status::undefined, "Undefined_UNDEF\\x"},
    };
    // With this file in place the resulting path exists, and undefined is still expected because
    // of the variable.
    home.write("work/Undefined_UNDEF/x", "");
    for (const auto& c : cases) {
        const PathResult fixed = resolved_file(c.name, 200);
        std::string in_place = c.name;
        EXPECT_EQ(fixed.status, c.status) << c.name;
        EXPECT_EQ(fixed.path, c.path);
        EXPECT_EQ(resolve_file(in_place, 200), c.status) << c.name;
        EXPECT_EQ(in_place, c.path);
    }

    std::string name = "a/?L";
    EXPECT_EQ(resolve_file(name, 200), Status::missing_file);
    name = "$NONE";
    // Here the two forms differ: in place the undefined variable is reported, in the returned form
    // the file counts as not found.
    EXPECT_EQ(resolve_file(name, 200), Status::undefined);
    EXPECT_EQ(resolved_file("$NONE", 200).status, Status::not_found);
}

TEST_F(Search, ANameThatDoesNotFitIsNeverCut) {
    const std::pair<std::string, Status> cases[] = {
        {"?L/only_a.stl", Status::too_long},
        {"$TMP/x", Status::not_found},
        {"a/only_a.stl.x", Status::not_found},
        {std::string(384, 'x'), Status::name_too_long},
    };
    for (const auto& [name, status] : cases) {
        // A limit of 12 is one too few for a\only_a.stl, which has exactly 12 characters; the path
        // comes back empty, not shortened.
        const PathResult result = resolved_file(name, 12);
        EXPECT_EQ(result.status, status) << name;
        EXPECT_EQ(result.path, "");
    }
    EXPECT_EQ(file_exists_fixed(std::string(128, 'x')), Status::too_long);
    EXPECT_EQ(file_exists_fixed("$MVXHOME/config "), Status::ok);
}

TEST_F(Search, AListingByHandleClosesItselfAtItsEnd) {
    DirListHandle handle{};
    int count = 0;
    std::string name(8, '-');
    ASSERT_EQ(dirlist_open_fixed(handle, "a/*o*"), Status::ok);
    EXPECT_EQ(dirlist_count_fixed(handle, count), Status::ok);
    EXPECT_EQ(count, 2);

    EXPECT_EQ(dirlist_next_fixed(handle, name), Status::ok);
    EXPECT_EQ(name, "a\\both  ");
    // a\only_a.stl has 12 characters and does not fit 8. The entry is still used up, so the next
    // call reaches the end, which also clears the handle.
    EXPECT_EQ(dirlist_next_fixed(handle, name), Status::too_long);
    EXPECT_EQ(name, "        ");
    EXPECT_EQ(dirlist_next_fixed(handle, name), Status::end_of_list);
    EXPECT_EQ(handle, DirListHandle::none);
    EXPECT_EQ(dirlist_close_fixed(handle), Status::end_of_list);
}

}  // namespace
}  // namespace mvx::core
