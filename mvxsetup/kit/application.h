/// The application object, through which every object finds the rest of the kit. One exists at a
/// time, and objects that are on screen must not outlive it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/data/data_file.h"
#include "mvxsetup/kit/display.h"
#include "mvxsetup/kit/event_manager.h"
#include "mvxsetup/kit/window_manager.h"

namespace mvx::kit {

/// A row of the object table: how to build one kind of object from its definition.
struct ObjectKind {
    KindId id;
    std::unique_ptr<Object> (*create)(const Definition& definition);
    std::string_view class_name;
};

/// The creation function of a class.
template <typename Kind>
[[nodiscard]] std::unique_ptr<Object> create(const Definition& definition) {
    return std::make_unique<Kind>(definition);
}

class Application {
public:
    /// `command_line` starts with the program's own name.
    explicit Application(std::vector<std::string> command_line,
                         std::span<const ObjectKind> kinds = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Null while there is none.
    [[nodiscard]] static Application* instance();

    /// Null when the object table has no row for the definition's kind.
    [[nodiscard]] std::unique_ptr<Object> create_object(const Definition& definition) const;

    std::vector<std::string> arguments;
    std::span<const ObjectKind> object_table;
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
