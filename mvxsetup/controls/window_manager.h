/// The program's window manager: the kit's, with two more events for buttons and windows to post.
#pragma once

#include "mvxsetup/kit/window_manager.h"

namespace mvx::mvxsetup {

namespace manager_events {
/// Every window gets an event whose type is this one's raw code, with the same data.
inline constexpr kit::EventCode broadcast = 9998;
/// Takes the window that the event carries off the screen.
inline constexpr kit::EventCode remove_window = 9999;
}  // namespace manager_events

class WindowManager : public kit::WindowManager {
public:
    /// The number of the display's font that this manager makes fixed-pitch.
    static constexpr int fixed_font = 3;

    WindowManager(kit::Display& display, kit::EventManager& event_manager);

    kit::EventCode event(const kit::Event& event) override;

private:
    void broadcast(const kit::Event& event);
};

}  // namespace mvx::mvxsetup
