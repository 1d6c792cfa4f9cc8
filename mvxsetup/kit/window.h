/// Top-level windows.
#pragma once

#include <string>
#include <string_view>

#include "mvxsetup/kit/container.h"

namespace mvx::kit {

class WindowManager;

class Window : public Container {
public:
    explicit Window(Region region = {}, AdvancedFlags advanced = {});
    explicit Window(const Definition& definition);
    /// Leaves the window manager, if it is still there.
    ~Window() override;

    [[nodiscard]] std::string_view class_name() const override { return "UIW_WINDOW"; }

    /// A `close_request` closes the window.
    EventCode event(const Event& event) override;

    /// The text of the window's `Title`.
    [[nodiscard]] std::string text() const override;
    void set_text(std::string_view text) override;

    /// Any window but a pop-up or a dialog has a margin around its client area. A size in pixels
    /// takes in that margin. One in cells or tenths does not, but counts a row for a title.
    [[nodiscard]] Point client_offset() const override;
    [[nodiscard]] Region pixel_region() const override;

    /// Takes the region, the flags and the objects of the window of its name in `file`. When there
    /// is none, or an object cannot be built, it marks a read error.
    void load(const DataFile& file);

    int help_context = 0;
    bool focus_pending = false;  ///< the display has yet to follow a `make_current`

private:
    friend class WindowManager;

    WindowManager* manager_ = nullptr;  ///< the one that shows the window
};

/// A window that runs its own event loop.
class ModalWindow : public Window {
public:
    explicit ModalWindow(Region region = {}, AdvancedFlags advanced = {})
        : Window(region, advanced | AdvancedFlag::modal | AdvancedFlag::kept) {}

    /// Shows the window until an event between `events::first_answer` and `events::last_answer`
    /// comes, and returns it; `events::no_answer` when the window is closed first. Other events go
    /// to the manager.
    EventCode run();
};

}  // namespace mvx::kit
