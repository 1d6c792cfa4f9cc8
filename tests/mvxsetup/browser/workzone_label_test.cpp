/*
 * Checks the label built from a directory's last name and the description file inside it, and the
 * bare label where there is none.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mvxsetup/browser/workzone_label.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

TEST(WorkzoneLabel, AddsTheStartOfTheDescriptionToTheName) {
    const test::ScratchDirectory scratch;
    const std::string directory = scratch.normalised("parts") + '\\';
    EXPECT_EQ(workzone_label(directory), "parts");
    EXPECT_EQ(workzone_label("\\"), "\\");
    EXPECT_EQ(workzone_label(""), "");

    const std::string filler(37, 'x');
    // A first line "Series" or "Workzone" picks the brackets and the second line is shown;
    // otherwise the first line is. The last case cuts after 38 characters, keeping the two-byte é
    // whole.
    for (const auto& [description, label] : std::vector<std::pair<std::string, std::string>>{
             {"Series\r\nMill\r\n", "parts [Mill...]"},
             {"Workzone\nMill", "parts (Mill...)"},
             {"Lathe\nunread\n", "parts {Lathe...}"},
             {filler + "été", "parts {" + filler + "é...}"}}) {
        scratch.write("parts/workzone.txt", description);
        EXPECT_EQ(workzone_label(directory), label);
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
