/*
 * Two event types are handled here, and the rest go to the kit's manager. A broadcast is repacked
 * before it goes out: raw code 500 reaches the open windows as an event of type 500.
 */
#include "mvxsetup/controls/window_manager.h"

#include <algorithm>
#include <vector>

namespace mvx::mvxsetup {

WindowManager::WindowManager(kit::Display& display, kit::EventManager& event_manager)
    : kit::WindowManager(display, event_manager) {
    display.fonts[fixed_font] = kit::Font::fixed_pitch;
}

kit::EventCode WindowManager::event(const kit::Event& event) {
    switch (event.type) {
    case manager_events::broadcast:
        broadcast({event.raw_code, event.data});
        return event.type;
    case manager_events::remove_window:
        if (auto* const window = dynamic_cast<kit::Window*>(kit::object_of(event.data))) {
            remove(*window);
        }
        return event.type;
    default:
        return kit::WindowManager::event(event);
    }
}

void WindowManager::broadcast(const kit::Event& event) {
    // A handler may open or close windows.
    for (kit::Window* const window : std::vector(windows())) {
        // The copy may still hold a window that an earlier handler closed, so the pointer is
        // looked up in the live list before it is used.
        if (std::ranges::find(windows(), window) != windows().end()) {
            window->event(event);
        }
    }
}

}  // namespace mvx::mvxsetup
