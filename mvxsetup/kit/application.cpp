/*
 * Keeps a pointer to the running application, through which the free functions reach its display,
 * event queue and window manager. The constructor sets that pointer and the destructor clears it
 * last. Objects are built from definitions by looking up their kind, and then their function, in
 * the program's tables.
 */
#include "mvxsetup/kit/application.h"

#include <algorithm>
#include <utility>

namespace mvx::kit {
namespace {

Application*& running() {
    static Application* instance = nullptr;
    return instance;
}

}  // namespace

// Members are initialised in the order of their declaration, so arguments must stay declared
// before display, which reads its first entry, and display before event_manager.
Application::Application(std::vector<std::string> command_line, const Program& tables)
    : arguments(std::move(command_line)),
      program(tables),
      display(arguments.empty() ? "" : arguments.front()),
      event_manager(display) {
    // Set first, so that code run while the window manager is built can already call the free
    // functions.
    running() = this;
    window_manager = std::make_unique<WindowManager>(display, event_manager);
}

Application::~Application() {
    window_manager->clear();  // while the windows' destructors can still reach the kit
    running() = nullptr;
}

Application* Application::instance() { return running(); }

std::unique_ptr<Object> Application::create_object(const Definition& definition) const {
    const auto kind = std::ranges::find(program.object_table, definition.kind, &ObjectKind::id);
    if (kind == program.object_table.end()) {
        return nullptr;
    }
    std::unique_ptr<Object> object = kind->create(definition);
    if (definition.function) {
        const auto row =
            std::ranges::find(program.user_functions, *definition.function, &NumberedFunction::id);
        // Returning here destroys the object just built, so a caller never gets one that lacks the
        // function its definition names.
        if (row == program.user_functions.end()) {
            return nullptr;
        }
        object->user_function = row->function;
    }
    return object;
}

Application& application() { return *running(); }
Display& display() { return running()->display; }
EventManager& event_manager() { return running()->event_manager; }
WindowManager& window_manager() { return *running()->window_manager; }

const Bitmap* stored_bitmap(std::string_view name) {
    // Unlike the functions above, this one works without an application, so a button can be built
    // before there is one.
    if (running() == nullptr) {
        return nullptr;
    }
    const std::optional<DataFile>& images = running()->image_storage;
    return images ? images->find_bitmap(name) : nullptr;
}

}  // namespace mvx::kit
