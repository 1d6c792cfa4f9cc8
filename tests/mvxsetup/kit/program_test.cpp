/*
 * Checks how a program is started and what it hands to the kit: its kinds of object, its numbered
 * functions and a start hook.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/program.h"
#include "tests/mvxsetup/driver.h"

namespace mvx::kit {
namespace {

TEST(Program, DoesNotStartBesideAPreviousInstance) {
    EXPECT_EQ(WinMain({.previous_instance = true}, {}, [](Application&) { return 0; }), 1);
}

TEST(Program, LendsTheKitItsHookAndItsFunctions) {
    const std::vector kinds_of_object{ObjectKind{kinds::button, create<Button>, "UIW_BUTTON"}};
    constexpr std::array functions{NumberedFunction{7, [](Object&, const Event&) { return 70; }}};
    const test::Driver driver({kinds_of_object, functions, [] { event_manager().put({5001}); }});
    // The hook ran while the driver was being built, so its event is already waiting.
    EXPECT_EQ(event_manager().poll().value_or(Event{}).type, 5001);

    // Number 7 is in the table and runs on a select event. Number 8 is not, so no object is
    // created for that button.
    const DataFile file = DataFile::parse("window W {\nbutton function=7\nbutton function=8\n}");
    const auto& buttons = file.find_window("W")->children;
    EXPECT_EQ(application().create_object(buttons[0])->event({events::select}), 70);
    EXPECT_EQ(application().create_object(buttons[1]), nullptr);
}

}  // namespace
}  // namespace mvx::kit
