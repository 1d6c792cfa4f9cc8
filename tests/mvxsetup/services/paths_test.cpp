/*
 * Checks how paths and path lists are cut into parts, including the limits on the length of each
 * part. These are pure string operations, so no file has to exist.
 */
#include <utility>

#include <gtest/gtest.h>

#include "mvxsetup/services/paths.h"

namespace mvx::mvxsetup {
namespace {

TEST(PathPart, IsCutAtTheFirstColonTheLastSeparatorAndTheLastDot) {
    for (const auto& [part, text] : {std::pair{PathPart::drive, "E:"},
                                     {PathPart::drive_and_directory, R"(E:\a.b\)"},
                                     {PathPart::directory, R"(\a.b\)"},
                                     {PathPart::name_and_extension, "file.tar.gz"},
                                     {PathPart::name, "file.tar"},
                                     {PathPart::extension, ".gz"}}) {
        EXPECT_EQ(path_part(R"(E:\a.b\file.tar.gz)", part), text);
    }
    // The dot in the directory does not count as the start of an extension.
    EXPECT_EQ(path_part("/a.b/readme", PathPart::name), "readme");
    // The tilde replaces the first character of the name. An empty name has none to replace, so
    // the tilde is put before the dot.
    EXPECT_EQ(tilde_name(R"(E:\dir\file.txt)"), R"(E:\dir\~ile.txt)");
    EXPECT_EQ(tilde_name(R"(dir\.txt)"), R"(dir\~.txt)");
}

TEST(SplitPath, NamesTheFirstPartThatIsTooLong) {
    // These lengths just fit: 511 for the directory with its separator, 63 for the name and 31 for
    // the extension with its dot. The failing paths add one character, often to two parts at once,
    // and the earlier part is reported.
    const std::string directory = std::string(510, 'd') + '\\';
    const std::string name(63, 'n');
    const std::string extension = '.' + std::string(30, 'e');
    for (const auto& [path, status] :
         {std::pair{"c:" + directory + name + extension, FileStatus::ok},
          {"cc:d" + directory, FileStatus::bad_drive},
          {'d' + directory + name + 'n', FileStatus::bad_directory},
          {name + 'n' + extension + 'e', FileStatus::bad_name},
          {extension + 'e', FileStatus::bad_extension}}) {
        SplitPath parts{.path = path};
        EXPECT_EQ(split_path(parts), status) << path;
    }
    // The name of 64 characters is too long, so the extension comes back empty although it would
    // fit.
    EXPECT_EQ(path_part(name + "n.txt", PathPart::extension), "");
}

TEST(PathList, HandsOutEachElementOnce) {
    // Blanks, commas and semicolons all separate, and a run of them yields no empty element. The
    // second "a" is handed out again, as repeats are not removed.
    PathList walk = path_list_first(" ;a, ab;;a ");
    EXPECT_EQ(path_list_next(walk), "a");
    EXPECT_EQ(path_list_next(walk), "ab");
    EXPECT_EQ(path_list_next(walk), "a");
    EXPECT_FALSE(path_list_next(walk));
}

}  // namespace
}  // namespace mvx::mvxsetup
