/*
 * Drives a directory field and a file field, set in a listening window, through typed text, direct
 * values and pointer clicks. Values set in code are read back at once; a pick opens a browser
 * window, which the driver works until the field takes the result. The window notes each change
 * event and its answer decides whether the field keeps the new value.
 */
#include <gmock/gmock.h>

#include "mvxsetup/browser/fields.h"
#include "platform/filesystem.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;

class Fields : public test::Desk {
protected:
    static constexpr kit::EventCode changed = 77;

    Fields() {
        home.write("work/part.stl", "");
        directory.set_change_event(changed);
        file.set_change_event(changed);
    }

    DirectoryField& directory = window.emplace<DirectoryField>(
        kit::Definition{.region = {0, 0, 20}, .button_flags = kit::ButtonFlag::momentary}, state);
    FileField& file = window.emplace<FileField>(state, kit::Region{0, 1, 20},
                                                kit::ButtonFlag::momentary, kit::ObjectFlags{});
};

TEST_F(Fields, ADirectoryEndsWithASeparatorAndIsNeverAFile) {
    // Only the first text changes the value. The second is the same directory once its slash is
    // normalised, "a*" is no valid name and "part.stl" exists as a file, so one event is heard for
    // four texts.
    for (const char* same_or_refused : {R"(D:\data)", R"(D:\data/)", "a*", "part.stl"}) {
        directory.information(kit::requests::set_text, same_or_refused);
        EXPECT_EQ(driver.shown_text(directory), R"(D:\data\)") << same_or_refused;
    }
    EXPECT_THAT(window.heard, ElementsAre(changed));

    directory.set_value("");
    EXPECT_EQ(kit::text_of(directory.information(kit::requests::get_text, {})), "");
    EXPECT_EQ(driver.shown_text(directory), state.strings.text("ZDTYPES", "NODIR"));
}

TEST_F(Fields, KeepTheEndOfALongPathVisible) {
    // The value is cut to 610 characters: 609 of the 700 and the closing separator.
    directory.set_value(std::string(700, 'x'));
    EXPECT_EQ(directory.value(), std::string(609, 'x') + '\\');
    EXPECT_TRUE(directory.flags.has(kit::ObjectFlag::right_aligned));
    directory.set_value("x");
    EXPECT_FALSE(directory.flags.has(kit::ObjectFlag::right_aligned));
}

TEST_F(Fields, AFileNeedsAName) {
    // A name is set first, so that the empty value must come from the bare directory.
    file.set_value("a.dat");
    file.set_value(R"(D:\data\)");
    EXPECT_EQ(file.value(), "");
    EXPECT_TRUE(file.is_valid_name("new.dat"));
    EXPECT_FALSE(file.is_valid_name("*.dat"));
    EXPECT_FALSE(file.is_valid_name(".dat"));
    file.set_must_exist(true);
    EXPECT_FALSE(file.is_valid_name("new.dat"));
    EXPECT_TRUE(file.is_valid_name("part.stl"));
}

TEST_F(Fields, ADirectoryIsPickedWithThePointer) {
    home.make_directory("data/Parts/c++");
    directory.set_value(home.path("data"));
    driver.click(directory);
    EXPECT_EQ(driver.shown_text(driver.front()), "Choose a directory");
    driver.click("Parts");
    driver.click("c++");
    driver.click("OK");

    EXPECT_EQ(&driver.front(), &window);
    EXPECT_EQ(driver.shown_text(directory), home.normalised("data/Parts/c++/"));
    // Walking through directories in the browser must leave the current directory alone.
    EXPECT_EQ(platform::current_directory(), full("work"));
}

TEST_F(Fields, TakeTheOldValueBackWhenTheChangeIsRefused) {
    file.set_value("old.stl");
    window.answer = kit::events::refused;
    driver.click(file);
    driver.double_click(driver.showing("part.stl"));
    // The single event comes from the pick; set_value announces nothing.
    EXPECT_THAT(window.heard, ElementsAre(changed));
    EXPECT_EQ(file.value(), "old.stl");

    window.answer = kit::events::accepted;
    driver.click(file);
    driver.double_click(driver.showing("part.stl"));
    EXPECT_EQ(file.value(), full("work/part.stl"));
}

}  // namespace
}  // namespace mvx::mvxsetup
