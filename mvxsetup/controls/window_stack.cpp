/*
 * Keeps borrowed window pointers in a vector, with the top at the back. A window that leaves the
 * screen stays in it until a purge, which pushing and the lookups that return a window by its
 * place run first. Plain popping, index_of and dump do not purge, so an index can go stale at the
 * next call that does.
 */
#include "mvxsetup/controls/window_stack.h"

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "platform/text.h"

namespace mvx::mvxsetup {

void WindowStack::push(kit::Window* window) {
    purge();
    if (window != nullptr && index_of(window) == not_on_stack && entries_.size() < capacity) {
        entries_.push_back(window);
    }
}

kit::Window* WindowStack::pop() {
    if (entries_.empty()) {
        return nullptr;
    }
    kit::Window* const top = entries_.back();
    entries_.pop_back();
    return top;
}

kit::Window* WindowStack::top_shown() {
    while (!entries_.empty() && !entries_.back()->on_screen()) {
        entries_.pop_back();
    }
    return entries_.empty() ? nullptr : entries_.back();
}

int WindowStack::index_of(const kit::Window* window) const {
    const auto found = std::ranges::find(entries_, window);
    return found == entries_.end() ? not_on_stack : static_cast<int>(found - entries_.begin());
}

void WindowStack::remove(const kit::Window* window) { std::erase(entries_, window); }

void WindowStack::purge() {
    std::erase_if(entries_, [](const kit::Window* window) { return !window->on_screen(); });
}

kit::Window* WindowStack::at(int index) {
    // The index counts after the purge: with A, B and C stacked and B off the screen, 1 gives C.
    purge();
    return index >= 0 && index < std::ssize(entries_) ? entries_[index] : nullptr;
}

kit::Window* WindowStack::last_flagged_above(int index) {
    purge();
    // An index below -1 counts as -1, so the loop still ends at entry 0.
    for (auto above = std::ssize(entries_) - 1; above > std::max(index, not_on_stack); --above) {
        if (entries_[above]->advanced_flags.has(kit::AdvancedFlag::modal)) {
            return entries_[above];
        }
    }
    return nullptr;
}

kit::Window* WindowStack::last_flagged_above_window(const kit::Window* window) {
    // The index must be taken after a purge. With A off the screen, then B, then a modal C, B
    // would be found at 1, but the next call's purge moves C to 1 and the search would miss it.
    purge();
    return last_flagged_above(index_of(window));
}

void WindowStack::dump() const {
    constexpr std::size_t index_width = 2;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const kit::Data title = entries_[index]->information(kit::requests::get_text, {});
        platform::console_write(
            platform::concat(platform::right_aligned(std::to_string(index), index_width), ' ',
                             kit::text_of(title).value_or("NULL object"), '\n'));
    }
}

}  // namespace mvx::mvxsetup
