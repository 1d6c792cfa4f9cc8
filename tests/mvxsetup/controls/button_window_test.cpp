/*
 * Exercises a button that pops up a list of choices and reports the pick with an event. Values
 * come as a list or as text to be split. A click that opens the list returns only after the list
 * has closed, so what is to happen in it is queued with the driver beforehand.
 */
#include <gmock/gmock.h>

#include "mvxsetup/controls/button_window.h"
#include "mvxsetup/kit/controls.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using ::testing::ElementsAre;

class ChoiceButton : public test::Desk {
protected:
    std::optional<std::string> pick(const std::string& text) {
        driver.when_waiting([&](kit::Window& list) {
            // The list must open below the button, not over it.
            EXPECT_GT(list.region().top, button.screen_region().top);
            driver.click(text);
        });
        driver.click(button);
        return button.choice_text();
    }

    ButtonWindow& button = window.emplace<ButtonWindow>(
        ChoiceButtonSpec{.text = "Recent", .event = 71, .empty_choice = "(none)"});
    kit::VerticalList& entries = button.choices().list();
};

TEST_F(ChoiceButton, ReportsTheEntryThatWasPicked) {
    // The comma and blank between b and c count as one break and give no empty entry; "(none)"
    // comes first from the empty choice.
    button.set_values_from_text("a;b, c", ";, ");
    EXPECT_THAT(texts_in(entries), ElementsAre("(none)", "a", "b", "c"));
    EXPECT_EQ(pick("(none)"), std::nullopt);
    EXPECT_EQ(pick("b"), "b");

    // Escape drops the earlier choice "b" and still sends the event, the third 71.
    driver.when_waiting([&](kit::Window&) { driver.press(test::KeyName::escape); });
    driver.click(button);
    EXPECT_EQ(button.choice_text(), std::nullopt);
    EXPECT_THAT(window.heard, ElementsAre(71, 71, 71));
}

TEST_F(ChoiceButton, DoesNotPopUpForASingleValue) {
    // Values end at the first empty one, which leaves a single choice. No step is queued, so a
    // list that opened would fail the test.
    button.set_values({"only", "", "beyond the end"});
    driver.click(button);
    EXPECT_EQ(button.choice_text(), "only");
    EXPECT_THAT(window.heard, ElementsAre(71));
}

TEST_F(ChoiceButton, ScrollsBeyondFiveRowsAndLimitsItsEntries) {
    button.reconfigure({.values = {"a", "b", "c", "d", std::string(200, 'e')}});
    const int five_rows = button.choices().region().height;
    EXPECT_EQ(entries.frame_part<kit::ScrollBar>(), nullptr);
    EXPECT_EQ(entries.first()->region().width, 128);

    std::string names;
    for (int name = 1; name <= 120; ++name) {
        names += std::to_string(name) + ' ';
    }
    button.set_values_from_text(names, " ");
    // No text at all leaves the entries as they are: still the first 99 of the 120 names.
    button.set_values_from_text(std::nullopt, " ");
    EXPECT_EQ(entries.last()->text(), "99");
    EXPECT_NE(entries.frame_part<kit::ScrollBar>(), nullptr);
    EXPECT_EQ(button.choices().region().height, five_rows);
}

}  // namespace
}  // namespace mvx::mvxsetup
