/// A stack of windows, counted from 0 at the bottom. It owns none of them: a window is taken off
/// the stack before it is deleted.
#pragma once

#include <cstddef>
#include <vector>

#include "mvxsetup/kit/window.h"

namespace mvx::mvxsetup {

class WindowStack {
public:
    static constexpr std::size_t capacity = 20;
    static constexpr int not_on_stack = -1;

    /// Purges, then adds the window unless it is null or there already, or the stack is full.
    void push(kit::Window* window);
    /// Null when the stack is empty.
    kit::Window* pop();
    /// Pops until the top window is on the screen, and returns that one; null when none is left.
    kit::Window* top_shown();

    [[nodiscard]] int index_of(const kit::Window* window) const;
    void remove(const kit::Window* window);
    /// Drops the windows that are not on the screen.
    void purge();

    // These three purge first, and give null when there is no such window.

    kit::Window* at(int index);
    /// The highest modal window above a place in the stack.
    kit::Window* last_flagged_above(int index);
    /// The whole stack is searched when `window` is not on it.
    kit::Window* last_flagged_above_window(const kit::Window* window);

    /// Prints the index and the title of each window.
    void dump() const;

private:
    std::vector<kit::Window*> entries_;
};

}  // namespace mvx::mvxsetup
