#include "mvxsetup/kit/application.h"

#include <algorithm>
#include <utility>

namespace mvx::kit {
namespace {

Application* running = nullptr;

}  // namespace

Application::Application(std::vector<std::string> command_line, std::span<const ObjectKind> kinds)
    : arguments(std::move(command_line)),
      object_table(kinds),
      display(arguments.empty() ? "" : arguments.front()),
      event_manager(display),
      window_manager(std::make_unique<WindowManager>(display, event_manager)) {
    running = this;
}

Application::~Application() {
    window_manager->clear();  // while the windows' destructors can still reach the kit
    running = nullptr;
}

Application* Application::instance() { return running; }

std::unique_ptr<Object> Application::create_object(const Definition& definition) const {
    const auto row = std::ranges::find(object_table, definition.kind, &ObjectKind::id);
    return row != object_table.end() ? row->create(definition) : nullptr;
}

Application& application() { return *running; }
Display& display() { return running->display; }
EventManager& event_manager() { return running->event_manager; }
WindowManager& window_manager() { return *running->window_manager; }

const Bitmap* stored_bitmap(std::string_view name) {
    if (running == nullptr) {
        return nullptr;
    }
    const std::optional<DataFile>& images = running->image_storage;
    return images ? images->find_bitmap(name) : nullptr;
}

}  // namespace mvx::kit
