/*
 * Checks a bounded stack of window pointers that has to agree with what the window manager shows.
 * Windows are put on the screen and pushed, then removed from either side, and the lookups must
 * pass over those no longer shown.
 */
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "mvxsetup/controls/window_stack.h"
#include "mvxsetup/kit/controls.h"
#include "tests/mvxsetup/driver.h"

namespace mvx::mvxsetup {
namespace {

class Stack : public ::testing::Test {
protected:
    // Pushes each window twice; the second push must change nothing.
    void push(int count) {
        for (kit::Window& window : std::span(windows).first(count)) {
            kit::window_manager().add(window);
            stack.push(&window);
            stack.push(&window);
        }
    }

    // Declared first, as the windows need the application that it creates, and so destroyed last.
    test::Driver driver;
    std::vector<kit::Window> windows = std::vector<kit::Window>(21);
    WindowStack stack;
};

TEST_F(Stack, HoldsTwentyWindowsOnceEach) {
    push(21);
    EXPECT_EQ(stack.at(20), nullptr);
    EXPECT_EQ(stack.at(-1), nullptr);
    // Those above move down: windows[4] goes from 4 to 3. The top is windows[19], as the
    // twenty-first push was refused.
    stack.remove(&windows[3]);
    EXPECT_EQ(stack.index_of(&windows[4]), 3);
    EXPECT_EQ(stack.pop(), &windows[19]);
}

TEST_F(Stack, PassesOverWindowsThatLeftTheScreen) {
    push(4);
    windows[0].advanced_flags = windows[2].advanced_flags = kit::AdvancedFlag::modal;
    EXPECT_EQ(stack.last_flagged_above(0), &windows[2]);
    kit::window_manager().remove(windows[2]);
    EXPECT_EQ(stack.last_flagged_above_window(&windows[0]), nullptr);
    // windows[9] was never pushed, so the whole stack is searched.
    EXPECT_EQ(stack.last_flagged_above_window(&windows[9]), &windows[0]);

    kit::window_manager().remove(windows[3]);
    EXPECT_EQ(stack.top_shown(), &windows[1]);
    kit::window_manager().clear();
    EXPECT_EQ(stack.top_shown(), nullptr);
    // The windows were never taken off the stack, yet pop returns none that has left the screen.
    EXPECT_EQ(stack.pop(), nullptr);
}

TEST_F(Stack, IsDumpedFromTheBottom) {
    windows[0].emplace<kit::Title>("Setup");
    windows[1].emplace<kit::Title>("Files");
    push(2);
    ::testing::internal::CaptureStdout();
    stack.dump();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " 0 Setup\n 1 Files\n");
}

}  // namespace
}  // namespace mvx::mvxsetup
