/*
 * Parses small data files held in strings and checks the definitions that come out, or the error
 * text when parsing fails. The first test follows one file with nested objects and a bitmap
 * through `find_window` and `find_bitmap`, with mixed line ends, tabs and a quoted text. The
 * second runs a table of faulty texts and compares the line number and wording of each error.
 */
#include <string>

#include <gmock/gmock.h>

#include "mvxsetup/kit/data/data_file.h"

namespace mvx::kit {
namespace {

using testing::ElementsAre;

TEST(DataFile, ReadsWindowsAndBitmaps) {
    const DataFile file = DataFile::parse(
        "# A comment.\r\n"
        "window ASK at=0,0,40,5.5 style=modal {\r\n"
        "\tgroup kind=3501 {\n"
        "\t\tbutton GO number=3 value=-2999 text=\"Go = {on}\" bitmap=dot style=centred,radio\n"
        "\t}\n"
        "}\n"
        "bitmap dot {\n.k.\nk.k\n}");
    ASSERT_EQ(file.error(), "");
    const Definition& window = *file.find_window("ASK");
    // Measures are kept in tenths, so 40 becomes 400 and 5.5 becomes 55 without a fraction.
    EXPECT_EQ(window.region, (Region{0, 0, 400, 55, Unit::tenths}));
    EXPECT_EQ(window.advanced_flags, AdvancedFlag::modal);
    EXPECT_EQ(window.children.at(0).kind, 3501);

    const Definition& button = window.children.at(0).children.at(0);
    EXPECT_EQ(button.kind, 2);
    EXPECT_EQ(button.name, "GO");
    EXPECT_EQ(button.number, 3);
    EXPECT_EQ(button.value, -2999);
    EXPECT_EQ(button.text, "Go = {on}");
    // One `style` list feeds two sets of flags: `centred` lands here and `radio` in
    // `button_flags`.
    EXPECT_EQ(button.flags, ObjectFlag::centred);
    EXPECT_EQ(button.button_flags, ButtonFlag::radio);

    EXPECT_EQ(file.find_bitmap(button.bitmap)->width, 3);
    // Pixels run row by row from the top: `.k.` gives 0, 1, 0 and `k.k` gives 1, 0, 1.
    EXPECT_THAT(file.find_bitmap("dot")->pixels, ElementsAre(0, 1, 0, 1, 0, 1));
    EXPECT_EQ(file.find_window("dot"), nullptr);
}

TEST(DataFile, AFaultIsNamedAndLeavesNothingLoaded) {
    std::string deep = "window B {\n";
    for (int i = 0; i < 100000; ++i) {
        deep += "group {\n";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"window B {", "line 2: a '}' is missing"},
        {"}", "line 2: unknown kind '}'"},
        {"button", "line 2: an object outside a window"},
        {"window B {\nwindow C\n}", "line 3: a window inside a window"},
        {"window A", "line 2: the name 'A' is empty or taken"},
        {"window B C", "line 2: no value for 'C'"},
        {"window B size=3", "line 2: unknown attribute 'size'"},
        {"window B style=modal,bold", "line 2: unknown style 'bold'"},
        {"window B number=9999999999", "line 2: bad number '9999999999'"},
        {"window B at=1,2,3", "line 2: bad region '1,2,3'"},
        {"window B at=1,2,3,nan", "line 2: bad measure 'nan'"},
        {"window B at=1,2,3,1e9", "line 2: bad measure '1e9'"},
        {"window B text=\"a b", "line 2: no closing quote in 'text=a b'"},
        {"bitmap b {\n..\n.\n}", "line 5: the bitmap is no rectangle of colour letters"},
        {"bitmap b {\nz\n}", "line 4: the bitmap is no rectangle of colour letters"},
        {"bitmap {\n.\n}", "line 4: the name '' is empty or taken"},
        {"bitmap b {\n" + std::string(257, '.'), "line 3: the bitmap is too large"},
        {deep, "line 19: objects are nested too deeply"},
    };
    for (const auto& [text, error] : cases) {
        const DataFile file = DataFile::parse("window A\n" + text);
        EXPECT_EQ(file.error(), error);
        EXPECT_EQ(file.find_window("A"), nullptr);
    }
}

}  // namespace
}  // namespace mvx::kit
