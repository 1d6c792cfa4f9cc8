/// The application object, through which every object finds the rest of the kit. One exists at a
/// time, and objects that are on screen must not outlive it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/data/data_file.h"
#include "mvxsetup/kit/display.h"
#include "mvxsetup/kit/event_manager.h"
#include "mvxsetup/kit/program.h"
#include "mvxsetup/kit/window_manager.h"

namespace mvx::kit {

class Application {
public:
    /// `command_line` starts with the program's own name.
    Application(std::vector<std::string> command_line, const Program& tables);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Null while there is none.
    [[nodiscard]] static Application* instance();

    /// Null when the program's tables have no row for the definition's kind, or for its function.
    [[nodiscard]] std::unique_ptr<Object> create_object(const Definition& definition) const;

    std::vector<std::string> arguments;
    Program program;
    std::optional<DataFile> image_storage;         ///< where bitmaps come from, once it is open
    std::function<void(int context)> help_system;  ///< empty while there is none
    Display display;
    EventManager event_manager;
    std::unique_ptr<WindowManager> window_manager;  ///< the program may put in its own
};

// The application and its members, for code that runs while it exists.

[[nodiscard]] Application& application();
[[nodiscard]] Display& display();
[[nodiscard]] EventManager& event_manager();
[[nodiscard]] WindowManager& window_manager();

/// The bitmap of that name in the image storage; null without it, or without an application.
[[nodiscard]] const Bitmap* stored_bitmap(std::string_view name);

}  // namespace mvx::kit
