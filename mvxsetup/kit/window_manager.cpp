/*
 * Keeps the shown windows in a list, front one first, and routes events by that order. The loop
 * waits for an event, dispatches it and afterwards deletes the windows that were closed meanwhile.
 * Showing and removing a window update the list, the window's manager pointer and its on-screen
 * state together. Ownership is kept apart from the list, so a window may be shown without
 * belonging to the manager.
 */
#include "mvxsetup/kit/window_manager.h"

#include <algorithm>
#include <utility>

#include "mvxsetup/kit/application.h"

namespace mvx::kit {

WindowManager::WindowManager(Display& display, EventManager& event_manager)
    : display_(display), event_manager_(event_manager) {
    application().program.initialise();
}

WindowManager::~WindowManager() { clear(); }

EventCode WindowManager::event(const Event& event) {
    const EventCode result = dispatch(event);
    // An exit is passed on even when no window is left, so that the loops further out still see
    // it.
    return windows_.empty() && result != events::exit ? events::no_window : result;
}

EventCode WindowManager::dispatch(const Event& event) {
    // Null when the event carries no object or one that is not a window; remove and close then do
    // nothing.
    auto* const carried = dynamic_cast<Window*>(object_of(event.data));
    switch (event.type) {
    case events::remove:
        if (carried != nullptr) {
            remove(*carried);
        }
        return event.type;
    case events::close:
        if (carried != nullptr) {
            close(*carried);
        }
        return event.type;
    case events::exit:
        return event.type;
    case events::select:
    case events::double_click:
    case events::close_request:
        return deliver_input(event);
    default:
        return windows_.empty() ? events::none : windows_.front()->event(event);
    }
}

EventCode WindowManager::deliver_input(const Event& event) {
    Object* const object = object_of(event.data);
    // Drops input for a window that has been removed or is blocked by a modal one. Passing this
    // test also shows that the root is in the list of windows, which makes the cast below valid.
    if (object == nullptr || !takes_input(object->root())) {
        return events::none;
    }
    add(static_cast<Window&>(object->root()));
    // A window has no parent in which it could be made current.
    if (object->parent() != nullptr) {
        object->make_current();
    }
    return object->event(event);
}

// Searches from the front and stops at the first modal window. With A, modal M and B in that
// order, A and M take input and B does not.
bool WindowManager::takes_input(const Object& window) const {
    for (const Window* const shown : windows_) {
        if (shown == &window) {
            return true;
        }
        if (shown->advanced_flags.has(AdvancedFlag::modal)) {
            return false;
        }
    }
    return false;
}

void WindowManager::run() {
    // Not by `events::no_window` alone: a subclass answers its own events with their own codes.
    for (EventCode result = events::none; !windows_.empty() && result != events::exit;) {
        result = event(event_manager_.wait());
        // The handlers have returned by now, so no window is deleted under its own code. A nested
        // ModalWindow::run does not clear this list, so windows closed inside it live until
        // control is back here.
        closed_.clear();
    }
}

void WindowManager::add(Window& window) {
    // Erasing first turns the insertion into a move to the front, so no window is listed twice.
    // One that already has a manager is merely raised and gets no second shown event.
    std::erase(windows_, &window);
    windows_.insert(windows_.begin(), &window);
    if (window.manager_ == nullptr) {
        window.manager_ = this;
        window.focus_pending = true;
        window.set_on_screen(true);
        window.event({.type = events::shown});
    }
}

void WindowManager::adopt(std::unique_ptr<Window> window) {
    add(*adopted_.emplace_back(std::move(window)));
}

void WindowManager::remove(Window& window) {
    // The count makes a repeated call harmless, and the removed event is sent once for each
    // showing.
    if (std::erase(windows_, &window) > 0) {
        window.manager_ = nullptr;
        window.set_on_screen(false);
        window.event({.type = events::removed});
    }
}

void WindowManager::close(Window& window) {
    remove(window);
    const auto owned = std::ranges::find(adopted_, &window, &std::unique_ptr<Window>::get);
    if (owned != adopted_.end() && !window.advanced_flags.has(AdvancedFlag::kept)) {
        // Moving the pointer keeps the window alive at the same address, since its own handler may
        // have led here. Windows that are kept or not adopted are only taken off the screen.
        closed_.push_back(std::move(*owned));
        adopted_.erase(owned);
    }
}

void WindowManager::clear() {
    // Reads the front afresh each time, because a handler of the removed event may change the
    // list.
    while (!windows_.empty()) {
        remove(*windows_.front());
    }
    adopted_.clear();
    closed_.clear();
}

void WindowManager::centre(Window& window) const {
    Region region = window.pixel_region();
    const Region screen = display_.screen();
    // A screen 1000 wide and a window 400 wide give an indent of 300. A window larger than the
    // screen starts at the screen's edge, so its top left corner stays visible.
    region.left = screen.left + std::max(0, (screen.width - region.width) / 2);
    region.top = screen.top + std::max(0, (screen.height - region.height) / 2);
    window.set_region(region);
}

}  // namespace mvx::kit
