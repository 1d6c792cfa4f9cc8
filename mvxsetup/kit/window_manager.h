/// The windows on the screen, and the loop that hands them their events.
#pragma once

#include <memory>
#include <vector>

#include "mvxsetup/kit/display.h"
#include "mvxsetup/kit/event_manager.h"
#include "mvxsetup/kit/window.h"

namespace mvx::kit {

class WindowManager {
public:
    WindowManager(Display& display, EventManager& event_manager);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    virtual ~WindowManager();

    /// Handles `remove`, `close` and `exit`. What the user did goes to its object, unless a modal
    /// window is in front of that; any other event goes to the front window. The result is
    /// `events::no_window` once none is left.
    virtual EventCode event(const Event& event);

    /// Handles events until no window is left, or the result is `events::exit`.
    void run();

    /// Shows a window, which stays the caller's, or brings it to the front.
    void add(Window& window);
    /// The same for a window that the manager deletes: after it is closed, or at its own end for a
    /// window that is `AdvancedFlag::kept` or was only removed.
    void adopt(std::unique_ptr<Window> window);
    /// Takes a window off the screen, if it is there, and sends it `events::removed`.
    void remove(Window& window);
    void close(Window& window);
    /// Removes every window, and deletes the adopted ones.
    void clear();

    /// Moves a window to the middle of `Display::screen`. Its region is in pixels afterwards.
    void centre(Window& window) const;

    /// The front one first.
    [[nodiscard]] const std::vector<Window*>& windows() const { return windows_; }

private:
    EventCode dispatch(const Event& event);
    EventCode deliver_input(const Event& event);
    [[nodiscard]] bool takes_input(const Object& window) const;

    Display& display_;
    EventManager& event_manager_;
    std::vector<Window*> windows_;
    std::vector<std::unique_ptr<Window>> adopted_;
    std::vector<std::unique_ptr<Window>> closed_;  ///< deleted once no handler is running
};

}  // namespace mvx::kit
